/*
 * Loads movies through MovieLoader and checks the events, display objects, sounds, texts, fonts
 * and errors that come out. The fixture holds a Loop, a game domain with two registered classes, a
 * log and a temporary directory. Its load method hands bytes to a loader and runs the loop until a
 * COMPLETE or IO_ERROR event arrives, after which a test reads the loader's movie, content and
 * domain. The bytes come from a prebuilt movie, from the pack tool run on a folder, or from a zip
 * written directly.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zip.h>

#include "platform/core/ErrorEvent.h"
#include "platform/core/Loop.h"
#include "platform/core/ProgressEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/ClassNotFoundError.h"
#include "platform/movie/DesignerParameters.h"
#include "platform/movie/Movie.h"
#include "platform/movie/MovieLoader.h"
#include "platform/movie/PlacedInstance.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/text/FontTable.h"
#include "platform/text/TextField.h"
#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // The stream is a temporary, so the file is flushed and closed by the end of this statement and
  // can be read or packed at once.
  std::ofstream(path, std::ios::binary) << text;
}

// A zip made directly, for containers the packer would refuse to make.
std::vector<std::uint8_t> zipOf(const support::TempDir& dir,
                                const std::map<std::string, std::string>& files) {
  // Calls with the same directory reuse this file. ZIP_TRUNCATE discards the earlier archive, so
  // entries of one case do not turn up in the next.
  const fs::path path = dir / "raw.zip";
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const auto& [name, content] : files) {
    // The final 1 passed to zip_source_buffer makes libzip free the buffer, so it must come from
    // malloc. It also has to stay alive until zip_close, which is when the data is read. The extra
    // byte avoids malloc(0), which may return null for empty content.
    char* copy = static_cast<char*>(std::malloc(content.size() + 1));
    content.copy(copy, content.size());
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, copy, content.size(), 1), 0);
  }
  // The archive is written to disk only here, so reading it back must come after.
  zip_close(archive);
  return readFile(path);
}

// A placed control of the game: records its two phases.
class TestButton : public Sprite, public DesignerParameters {
 public:
  // The button keeps a reference, so the log must outlive it. The fixture owns the log, and a
  // test's local variables are destroyed before the fixture.
  explicit TestButton(std::vector<std::string>& log) : m_log(log) {}
  // Called by the factory once the children and scale have been adopted. The line it logs
  // therefore shows what a control can rely on during construction.
  void construct() {
    m_log.push_back("construct children=" + std::to_string(numChildren()) +
                    " width=" + std::to_string(static_cast<int>(width())) +
                    " scaleX=" + std::to_string(static_cast<int>(scaleX())));
  }
  // Writes to the same log as construct, so the order of the entries proves which phase came
  // first.
  void setDesignerParameter(const std::string& name, const std::string& value) override {
    m_log.push_back(name + "=" + value);
  }

 private:
  std::vector<std::string>& m_log;
};

// Adds nothing to Sprite. Its type alone lets a dynamic cast tell the game's class from a movie
// symbol of the same name.
class GameShadowed : public Sprite {};

class MovieLoaderTest : public ::testing::Test {
 protected:
  // Runs once before the first test, so the setting is in place before a sound is created or
  // played.
  static void SetUpTestSuite() { AudioDevice::setHeadless(true); }

  MovieLoaderTest() {
    // The factory captures the fixture to reach its log, so it must not run after the test has
    // ended.
    game->registerClass("TestButton", [this](const PlacedInstance& placed) {
      auto button = std::make_shared<TestButton>(log);
      // Must come before construct, which reads the number of children, the width and the scale
      // that this call sets.
      placed.adoptInto(*button);
      button->construct();
      return button;
    });
    game->registerClass("Shadowed",
                        [](const PlacedInstance&) { return std::make_shared<GameShadowed>(); });
  }

  struct Outcome {
    std::vector<std::string> events;
    std::vector<std::string> errors;
  };

  // Runs one load to its end and returns what it reported. Progress and completion go to one list
  // and errors to the other, so a test can show that a failed load gave no progress. Either ending
  // stops the wait.
  Outcome load(const MovieLoaderPtr& loader, std::vector<std::uint8_t> bytes,
               ApplicationDomainPtr parent, const std::string& name = "demo") {
    Outcome outcome;
    bool done = false;
    const auto a = loader->addEventListener(ProgressEvent::PROGRESS, [&](Event& e) {
      auto& p = dynamic_cast<ProgressEvent&>(e);
      outcome.events.push_back("progress " + std::to_string(p.bytesLoaded) + "/" +
                               std::to_string(p.bytesTotal));
    });
    const auto b = loader->addEventListener(Event::COMPLETE, [&](Event&) {
      outcome.events.push_back("complete");
      done = true;
    });
    const auto c = loader->addEventListener(ErrorEvent::IO_ERROR, [&](Event& e) {
      outcome.errors.push_back(dynamic_cast<ErrorEvent&>(e).text);
      done = true;
    });
    loader->loadBytes(std::move(bytes), name, std::move(parent));
    // The time limit turns a load that never reports into a failed check. ASSERT_TRUE cannot be
    // used here, since it returns without a value and this function returns an Outcome.
    EXPECT_TRUE(loop.runUntil([&] { return done; }, std::chrono::seconds(10)));
    loop.poll();  // nothing more may arrive
    // The listeners refer to local variables of this function. Left in place, they would write to
    // dead memory if the loader sent another event later.
    loader->removeEventListener(a);
    loader->removeEventListener(b);
    loader->removeEventListener(c);
    return outcome;
  }

  MovieLoaderPtr loadDemo() {
    MovieLoaderPtr loader = MovieLoader::create(loop);
    const Outcome outcome = load(loader, readFile(VORN_TEST_MOVIE), game, "");
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(outcome.errors.empty()) << outcome.errors.front();
    return loader;
  }

  // Packs a source folder with the built tool.
  std::vector<std::uint8_t> pack(const fs::path& source) {
    // The result goes beside the source folder: dir/extra becomes dir/extra.vmv. It is not written
    // inside, where it would mix with the files being packed.
    const fs::path out = source.parent_path() / (source.filename().string() + ".vmv");
    const std::string command =
        std::string(VORN_MOVIE_PACK) + " " + source.string() + " " + out.string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return readFile(out);
  }

  Loop loop{Loop::Clock::Manual};
  ApplicationDomainPtr game = ApplicationDomain::create("game");
  std::vector<std::string> log;
  support::TempDir dir;
};

TEST_F(MovieLoaderTest, LoadsAPackedMovieAndBuildsItsRootWithNamedChildren) {
  MovieLoaderPtr loader = MovieLoader::create(loop);
  const std::vector<std::uint8_t> bytes = readFile(VORN_TEST_MOVIE);
  const Outcome outcome = load(loader, bytes, game, "");
  const std::string size = std::to_string(bytes.size());
  // One progress event with the full size on both sides, then one complete, and nothing after it.
  EXPECT_EQ(outcome.events,
            (std::vector<std::string>{"progress " + size + "/" + size, "complete"}));
  ASSERT_TRUE(loader->movie());
  EXPECT_EQ(loader->movie()->name(), "demo");  // from the manifest
  // The movie gets a domain of its own below the one passed in, so its classes do not end up in
  // the game's domain.
  EXPECT_EQ(loader->domain()->parentDomain(), game);

  auto window = std::dynamic_pointer_cast<Sprite>(loader->content());
  ASSERT_TRUE(window);
  std::vector<std::string> names;
  for (const auto& child : window->children()) names.push_back(child->name());
  // Compared as an ordered list, so a child that is missing, added or moved fails the check.
  EXPECT_EQ(names, (std::vector<std::string>{"_bg", "_badge", "_icon", "_title", "_input", "_ok",
                                             "_spin", "_close", "_shadowed"}));

  auto badge = std::dynamic_pointer_cast<Sprite>(window->getChildByName("_badge"));
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->x(), 12);
  EXPECT_EQ(badge->y(), 8);
  EXPECT_EQ(badge->scaleX(), 2);
  auto label = std::dynamic_pointer_cast<TextField>(badge->getChildByName("_label"));
  ASSERT_TRUE(label);
  // The text sits inside the Badge symbol, one level below the window, so nested symbols were
  // built too.
  EXPECT_EQ(label->text(), "Lv 3");

  auto title = std::dynamic_pointer_cast<TextField>(window->getChildByName("_title"));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text(), "Settings");
  EXPECT_EQ(title->x(), 4);
  EXPECT_EQ(title->boxWidth(), 120);
  EXPECT_EQ(title->defaultTextFormat().size, 14);
  EXPECT_EQ(title->defaultTextFormat().bold, true);
  EXPECT_EQ(title->defaultTextFormat().align, TextFormatAlign::Center);
  auto input = std::dynamic_pointer_cast<TextField>(window->getChildByName("_input"));
  ASSERT_TRUE(input);
  EXPECT_EQ(input->type(), TextFieldType::Input);
  EXPECT_EQ(input->restrict(), "0-9");

  auto icon = std::dynamic_pointer_cast<Bitmap>(window->getChildByName("_icon"));
  ASSERT_TRUE(icon && icon->bitmapData());
  EXPECT_EQ(icon->bitmapData(), loader->movie()->getBitmapData("Icon"));  // decoded once, shared
  EXPECT_EQ(icon->bitmapData()->getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_DOUBLE_EQ(icon->width(), 8);

  auto close = std::dynamic_pointer_cast<SimpleButton>(window->getChildByName("_close"));
  ASSERT_TRUE(close);
  EXPECT_FALSE(close->visible());
  // Without this check, the next one would also pass for a button that shows a single object in
  // all its states.
  EXPECT_NE(close->upState(), close->overState());
  EXPECT_EQ(close->downState(), close->overState());  // a missing state shows the one before
}

TEST_F(MovieLoaderTest, PlacedControlIsBuiltByTheGameThenGetsItsDesignerParameters) {
  MovieLoaderPtr loader = loadDemo();
  auto window = std::dynamic_pointer_cast<Sprite>(loader->content());
  ASSERT_TRUE(window);
  // TestButton is known only to the factory registered by the fixture, so a successful cast proves
  // that the game built this control.
  auto ok = std::dynamic_pointer_cast<TestButton>(window->getChildByName("_ok"));
  ASSERT_TRUE(ok);
  // Its _floor child and the placed scale (100 wide over a 50 wide child) came first.
  EXPECT_EQ(log, (std::vector<std::string>{"construct children=1 width=100 scaleX=2", "text=OK",
                                           "style=red"}));
  EXPECT_EQ(ok->x(), 20);
  EXPECT_EQ(ok->y(), 60);
  EXPECT_TRUE(ok->getChildByName("_floor"));
}

TEST_F(MovieLoaderTest, ClipsKeepTheirTimelineFramesAndLabels) {
  MovieLoaderPtr loader = loadDemo();
  auto clip = std::dynamic_pointer_cast<MovieClip>(loader->movie()->createDisplayObject("Spinner"));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->totalFrames(), 3);
  // The clip has three frames but only two labels, so labels are a separate list and not one entry
  // a frame.
  ASSERT_EQ(clip->labels().size(), 2u);
  EXPECT_EQ(clip->labels()[0].name, "idle");
  // Frame numbers start at 1, so 3 is the last frame.
  EXPECT_EQ(clip->labels()[1].frame, 3);

  clip->gotoAndStop(1);
  DisplayObjectPtr badge = clip->getChildByName("_badge");
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->x(), 0);
  clip->gotoAndStop(2);
  EXPECT_EQ(clip->getChildByName("_badge"), badge);  // one object across its frames
  EXPECT_EQ(badge->x(), 10);
  EXPECT_EQ(badge->alpha(), 0.5);
  // Moves by label to a frame where the badge is gone and the icon is present.
  clip->gotoAndStop("done");
  EXPECT_FALSE(clip->getChildByName("_badge"));
  EXPECT_TRUE(std::dynamic_pointer_cast<Bitmap>(clip->getChildByName("_icon")));
  clip->gotoAndStop(1);
  // Frame 2 moved the badge to x 10. Going back must apply the placement of frame 1 again and not
  // leave the last position.
  EXPECT_EQ(clip->getChildByName("_badge")->x(), 0);
}

TEST_F(MovieLoaderTest, SymbolsAreBuiltFreshPerInstanceAndOtherKindsComeByClass) {
  MovieLoaderPtr loader = loadDemo();
  const MoviePtr& movie = loader->movie();
  auto a = std::dynamic_pointer_cast<Sprite>(movie->createDisplayObject("Window"));
  auto b = std::dynamic_pointer_cast<Sprite>(movie->createDisplayObject("Window"));
  ASSERT_TRUE(a && b);
  // Each window has its own children, so changing one instance leaves the other as it was.
  EXPECT_NE(a->getChildByName("_badge"), b->getChildByName("_badge"));

  EXPECT_NE(movie->getText("Lang").find("<item id=\"1\">Settings</item>"), std::string::npos);
  SoundPtr beep = movie->getSound("Beep");
  ASSERT_TRUE(beep);
  EXPECT_NEAR(beep->length(), 50, 1);
  // Unlike display objects, a sound is created once and the same one is returned to every caller
  // here.
  EXPECT_EQ(movie->getSound("Beep"), beep);
  // Beep exists but is a sound, so this is a wrong kind and not a missing class.
  EXPECT_THROW(movie->getBitmapData("Beep"), std::invalid_argument);
  // This name is found in the game's domain, where it stands for a display class.
  EXPECT_THROW(movie->getSound("TestButton"), std::invalid_argument);
}

TEST_F(MovieLoaderTest, TheGamesClassWinsAndAMissingClassNamesTheMovie) {
  MovieLoaderPtr loader = loadDemo();
  auto window = std::dynamic_pointer_cast<Sprite>(loader->content());
  // The game's class is used both for a child placed in the movie and, below, for an object
  // requested directly.
  EXPECT_TRUE(std::dynamic_pointer_cast<GameShadowed>(window->getChildByName("_shadowed")));
  EXPECT_TRUE(
      std::dynamic_pointer_cast<GameShadowed>(loader->movie()->createDisplayObject("Shadowed")));
  try {
    loader->movie()->createDisplayObject("Nope");
    FAIL() << "no error";
  } catch (const ClassNotFoundError& e) {
    // The lookup also covers the game's domain, but the message names the movie, which is where
    // the wrong name was used.
    EXPECT_STREQ(e.what(), "Class Nope not found in demo");
  }
}

TEST_F(MovieLoaderTest, AMovieInAChildDomainUsesItsParentsClasses) {
  MovieLoaderPtr parent = loadDemo();
  // This manifest uses Badge without defining it, so the class has to come from a domain above.
  writeFile(dir / "extra" / "manifest.xml",
            "<movie name='extra'><sprite class='Extra'><symbol name='_b' class='Badge' x='3'/>"
            "</sprite></movie>");
  const std::vector<std::uint8_t> extra = pack(dir / "extra");

  MovieLoaderPtr child = MovieLoader::create(loop);
  // The chain is now extra, demo, game. Badge is found one step up and TestButton two steps up.
  EXPECT_TRUE(load(child, extra, parent->domain(), "extra").errors.empty());
  EXPECT_EQ(child->content(), nullptr);  // no root named
  auto sprite = std::dynamic_pointer_cast<Sprite>(child->movie()->createDisplayObject("Extra"));
  ASSERT_TRUE(sprite);
  auto badge = std::dynamic_pointer_cast<Sprite>(sprite->getChildByName("_b"));
  ASSERT_TRUE(badge && badge->getChildByName("_label"));
  EXPECT_TRUE(child->domain()->hasDefinition("TestButton"));

  // Under the game's domain alone the same movie lacks Badge.
  MovieLoaderPtr orphan = MovieLoader::create(loop);
  // The missing class is reported during the load, before anyone tries to build Extra, and the
  // message names both the class and the symbol that uses it.
  const Outcome outcome = load(orphan, extra, game, "extra");
  ASSERT_EQ(outcome.errors.size(), 1u);
  EXPECT_EQ(outcome.errors[0],
            "Movie extra: class \"Badge\" used in symbol \"Extra\" is not defined");
}

TEST_F(MovieLoaderTest, AMalformedMovieGivesOneIoErrorNamingIt) {
  std::vector<std::uint8_t> truncated = readFile(VORN_TEST_MOVIE);
  // A zip keeps its directory at the end of the file. Cutting off the second half removes it, so
  // the rest is no longer recognised as a zip.
  truncated.resize(truncated.size() / 2);
  // Shared by two cases below: one leaves i.png out, the other supplies bytes that are not an
  // image.
  const std::string manifest = "<movie><bitmap class='I' file='i.png'/></movie>";
  // The entries are evaluated in order, and zipOf returns its bytes before the next call
  // overwrites the file, so each case keeps its own archive.
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"truncated zip", truncated, "not a zip container"},
      {"no zip", {'h', 'e', 'l', 'l', 'o'}, "not a zip container"},
      {"empty", {}, "not a zip container"},
      {"no manifest", zipOf(dir, {{"i.png", "x"}}), "no manifest.xml"},
      {"bad manifest", zipOf(dir, {{"manifest.xml", "<movie><sprite/></movie>"}}),
       "without a class"},
      {"not xml", zipOf(dir, {{"manifest.xml", "\x01\x02"}}), "manifest"},
      {"missing file", zipOf(dir, {{"manifest.xml", manifest}}),
       "file \"i.png\" of class \"I\" is missing"},
      {"bad image", zipOf(dir, {{"manifest.xml", manifest}, {"i.png", "garbage"}}),
       "image \"i.png\""},
      {"bad sound",
       zipOf(dir, {{"manifest.xml", "<movie><sound class='S' file='s.mp3'/></movie>"},
                   {"s.mp3", "xyz"}}),
       "sound \"S\""},
  };
  for (const auto& c : cases) {
    // A fresh loader for each case, so nothing left from one failure can affect the next.
    MovieLoaderPtr loader = MovieLoader::create(loop);
    const Outcome outcome = load(loader, c.bytes, game);
    EXPECT_TRUE(outcome.events.empty()) << c.what;
    // Has to stop the test on a mismatch, because errors[0] is read next.
    ASSERT_EQ(outcome.errors.size(), 1u) << c.what;
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the movie's name.
    EXPECT_EQ(outcome.errors[0].rfind("Movie demo: ", 0), 0u) << outcome.errors[0];
    EXPECT_NE(outcome.errors[0].find(c.reason), std::string::npos)
        << c.what << ": " << outcome.errors[0];
    EXPECT_FALSE(loader->movie());
    // A failed load must leave the loader idle, not waiting for a result that has already been
    // reported.
    EXPECT_FALSE(loader->isLoading());
  }
}

TEST_F(MovieLoaderTest, UnloadForgetsTheClassesAndUnloadAndStopStopsWhatPlays) {
  MovieLoaderPtr loader = loadDemo();
  // These pointers are taken before the unload because the loader gives back no movie or content
  // afterwards. They also keep the objects alive for the checks below.
  ApplicationDomainPtr domain = loader->domain();
  DisplayObjectPtr content = loader->content();
  MoviePtr movie = loader->movie();
  SoundChannelPtr channel = movie->getSound("Beep")->play();
  auto spin = std::dynamic_pointer_cast<MovieClip>(
      std::dynamic_pointer_cast<Sprite>(content)->getChildByName("_spin"));
  // The clip must be playing at this point, or the later check that it stopped would prove
  // nothing.
  ASSERT_TRUE(spin && spin->isPlaying());

  loader->unloadAndStop();
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_FALSE(spin->isPlaying());
  EXPECT_FALSE(loader->movie());
  EXPECT_FALSE(loader->content());
  // The domain still exists, held by the local pointer, but the movie's own classes are gone from
  // it.
  EXPECT_FALSE(domain->hasDefinition("Window"));
  EXPECT_TRUE(domain->hasDefinition("TestButton"));  // the game's own
  EXPECT_EQ(content->name(), "");                    // what was made stays usable
}

TEST_F(MovieLoaderTest, ANewLoadOrAnUnloadAbandonsTheOneInFlight) {
  MovieLoaderPtr loader = MovieLoader::create(loop);
  int completes = 0;
  loader->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
  // The three calls follow each other without running the loop in between, so the first load is
  // dropped before its result can be handled.
  loader->loadBytes(readFile(VORN_TEST_MOVIE), "first", game);
  loader->unload();
  loader->loadBytes(readFile(VORN_TEST_MOVIE), "second", game);
  EXPECT_TRUE(loop.runUntil([&] { return completes > 0; }, std::chrono::seconds(10)));
  // The condition never becomes true, so this waits for the whole period and gives a late result
  // of the first load the chance to show up.
  loop.runUntil([] { return false; }, std::chrono::milliseconds(50));
  EXPECT_EQ(completes, 1);
  // The manifest calls this movie demo, so a name passed to loadBytes takes precedence. It also
  // shows that the second load is the one that finished.
  EXPECT_EQ(loader->movie()->name(), "second");

  // A loader dropped while its worker runs delivers nothing.
  MovieLoaderPtr dropped = MovieLoader::create(loop);
  dropped->loadBytes(readFile(VORN_TEST_MOVIE), "dropped", game);
  // Releases the last reference while the load may still be running. No check follows: the step
  // passes if running the loop afterwards does not touch the destroyed loader.
  dropped.reset();
  loop.runUntil([] { return false; }, std::chrono::milliseconds(50));
}

TEST_F(MovieLoaderTest, FontsAreRegisteredUnderTheirFamily) {
  const fs::path source = dir / "font";
  fs::create_directories(source);
  // Uses a font installed on the system. copy_file throws if it is missing, and the test then
  // fails here.
  fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf", source / "f.ttf");
  writeFile(
      source / "manifest.xml",
      "<movie name='font'><font class='GameFont' file='f.ttf' family='Movie Test Face'/></movie>");
  MovieLoaderPtr loader = MovieLoader::create(loop);
  EXPECT_TRUE(load(loader, pack(source), game, "font").errors.empty());
  // The table is shared by the whole process, so this family name must not be registered by
  // another test, or the check could pass without this load.
  EXPECT_TRUE(FontTable::shared().isRegistered("Movie Test Face"));
}

}  // namespace
}  // namespace platform
