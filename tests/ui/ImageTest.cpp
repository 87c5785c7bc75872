/*
 * Exercises the picture control that loads files by path, shares them through a cache, fades them
 * in and reports completion. Reading and retrying happen on the loop, while completions wait in a
 * queue until Image::enterFrameImage() delivers them and moves the fades on. A test thus creates
 * an image, drives its load with loadInto(), advances the clock and runs the frame step. Cache,
 * error picture, placeholder class and queue are reached through static functions, so what one
 * image loads or fails to load decides how the next one starts.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/RunContext.h"
#include "launcher/File.h"
#include "launcher/NativeOperator.h"
#include "launcher/URI.h"
#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/render/PngFile.h"
#include "platform/storage/FileStorage.h"
#include "support/ExpectContainedFaults.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"
#include "ui/Image.h"

namespace {

using ui::Image;

// Pictures in the package folder of a temporary root, a resource server on loopback that
// has none of them.
class ImageTest : public ::testing::Test {
 protected:
  ImageTest() : storage(loop, platform::StorageRoots{dir / "package", dir / "storage"}) {
    std::filesystem::create_directories(dir / "package");
    std::filesystem::create_directories(dir / "storage");
    launcher::URI::setClientUrl(server.url("/mclient/"));
    launcher::NativeOperator::setup(loop, storage);
  }

  // A one-colour PNG in the package.
  void picture(const std::string& path, std::uint32_t argb, int w = 4, int h = 3) {
    std::filesystem::create_directories((dir / "package" / path).parent_path());
    ASSERT_EQ(platform::writePng(platform::BitmapData(w, h, true, argb),
                                 (dir / "package" / path).string()),
              "");
  }
  void packageFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories((dir / "package" / path).parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are written before a
    // test asks for them.
    std::ofstream(dir / "package" / path, std::ios::binary) << bytes;
  }

  // Delivers I/O until the image's load has ended, stepping the clock over the loader's
  // retries.
  void loadInto(const std::shared_ptr<Image>& image) {
    // An image without a file counts as not ended. One served from the cache has none, so
    // loadInto() may be called only for an image that has started a load.
    const auto ended = [&] {
      const auto& file = image->file();
      return file && (file->complete() || !file->errorText().empty());
    };
    // The clock is manual, so a retry that is waiting fires only when it is advanced. Each round
    // waits for real I/O until the load ends or a timeout is pending, then steps over the delay;
    // five rounds bound the whole wait.
    for (int step = 0; step < 5 && !ended(); ++step) {
      loop.runUntil([&] { return ended() || loop.pendingTimeouts() > 0; },
                    std::chrono::seconds(10));
      if (!ended() && loop.pendingTimeouts() > 0) loop.advance(launcher::File::RETRY_DELAY_MS);
    }
    ASSERT_TRUE(ended()) << "the load never ended";
  }

  static platform::BitmapPtr shown(const Image& image) {
    // Demands exactly one child, and a bitmap at that. A placeholder left beside the picture
    // therefore gives null, which is how the tests see that it is gone.
    return image.numChildren() == 1
               ? std::dynamic_pointer_cast<platform::Bitmap>(image.getChildAt(0))
               : nullptr;
  }
  static std::uint32_t colourOf(const Image& image) {
    auto bitmap = shown(image);
    // Returns 0 when no picture is shown. The test pictures are all opaque, so their colours
    // cannot be mistaken for it.
    return bitmap && bitmap->bitmapData() ? bitmap->bitmapData()->getPixel32(0, 0) : 0;
  }
  static bool cachedBitmap(const std::string& path) {
    // A cache entry holds either pixels or a class that makes a picture; only pixels count here.
    auto it = Image::cache().find(path);
    return it != Image::cache().end() &&
           std::holds_alternative<platform::BitmapDataPtr>(it->second);
  }

  // The order matters: members are built as declared, and storage is made from dir and loop, so
  // both must come before it.
  support::TempDir dir;
  support::HttpTestServer server;
  platform::Loop loop{platform::Loop::Clock::Manual};
  platform::FileStorage storage;
  // The run's state, which goes before the loop.
  core::RunContext context;
};

TEST_F(ImageTest, LoadedPictureCompletesOnTheNextFrameAndFadesInOverFadeTime) {
  picture("icons/a.png", 0xFFFF0000);
  auto image = Image::create(std::string("icons/a.png"), false, 100);
  Image* seen = nullptr;
  image->onComplete = [&](Image& done) { seen = &done; };
  loadInto(image);
  EXPECT_EQ(seen, nullptr) << "completion waits for the frame step";
  ASSERT_TRUE(shown(*image));
  EXPECT_EQ(colourOf(*image), 0xFFFF0000u);
  EXPECT_TRUE(shown(*image)->smoothing());
  EXPECT_EQ(image->alpha(), 0);

  // The cache keeps its own copy of the pixels.
  ASSERT_TRUE(cachedBitmap("icons/a.png"));
  EXPECT_NE(std::get<platform::BitmapDataPtr>(Image::cache()["icons/a.png"]),
            shown(*image)->bitmapData());

  // The steps add up to 0, 40, 80 and 120 ms of a 100 ms fade, which gives 0, 0.4 and 0.8; the
  // last one is capped at 1.
  const std::pair<int, double> steps[] = {{0, 0.0}, {40, 0.4}, {40, 0.8}, {40, 1.0}};
  for (const auto& [ms, alpha] : steps) {
    loop.advance(ms);
    Image::enterFrameImage();
    EXPECT_DOUBLE_EQ(image->alpha(), alpha) << "after " << ms;
  }
  EXPECT_EQ(seen, image.get());
  EXPECT_EQ(Image::fading(), 0u);
  seen = nullptr;
  Image::enterFrameImage();
  EXPECT_EQ(seen, nullptr) << "one completion per picture";
}

TEST_F(ImageTest, CacheHitShowsAtOnceAndClearingEmptiesTheEntry) {
  picture("icons/a.png", 0xFF00FF00);
  auto first = Image::create(std::string("icons/a.png"));
  loadInto(first);
  // Delivers the first image's completion but leaves its fade running, which is the one counted
  // below.
  Image::enterFrameImage();

  auto second = Image::create(std::string("icons/a.png"));
  int completions = 0;
  second->onComplete = [&] { ++completions; };
  EXPECT_EQ(second->file(), nullptr) << "served from the cache";
  EXPECT_EQ(colourOf(*second), 0xFF00FF00u);
  EXPECT_EQ(second->alpha(), 1);
  EXPECT_EQ(Image::fading(), 1u) << "only the first image fades";
  {
    // The only owner ends with this block, in the middle of the fade. The fade list must not keep
    // the image alive, nor may the next frame step reach for it.
    auto dropped = Image::create(std::string("icons/a.png"));
    dropped->fadeIn(120);
    EXPECT_EQ(Image::fading(), 2u);
  }
  Image::enterFrameImage();
  EXPECT_EQ(completions, 1) << "the handler assigned after construction runs";
  EXPECT_EQ(Image::fading(), 1u) << "a picture dropped while fading leaves the count";

  // Clearing the first image empties the entry; the second one keeps its picture.
  first->clearThis();
  EXPECT_EQ(first->numChildren(), 0);
  EXPECT_FALSE(cachedBitmap("icons/a.png"));
  EXPECT_EQ(colourOf(*second), 0xFF00FF00u);

  auto third = Image::create(std::string("icons/a.png"));
  ASSERT_NE(third->file(), nullptr) << "loads the file again";
  loadInto(third);
  EXPECT_EQ(third->alpha(), 0);
  EXPECT_TRUE(cachedBitmap("icons/a.png"));
}

TEST_F(ImageTest, AnImageThatHasLoadedFadesLaterCachedPicturesToo) {
  picture("icons/a.png", 0xFF0000FF);
  picture("icons/b.png", 0xFFFFFF00);
  // Puts b.png into the cache beforehand, so the later switch is a cache hit and not a load.
  auto warm = Image::create(std::string("icons/b.png"));
  loadInto(warm);
  auto image = Image::create(std::string("icons/a.png"), false, 60);
  loadInto(image);
  Image::enterFrameImage();
  loop.advance(60);
  Image::enterFrameImage();
  ASSERT_EQ(image->alpha(), 1);

  image->initUrl("icons/b.png");
  EXPECT_EQ(colourOf(*image), 0xFFFFFF00u);
  // A new image shows a cached picture at alpha 1, but this one has loaded a file before, so it
  // starts from 0 and is at 30 / 60 = 0.5 after half its fade time.
  EXPECT_EQ(image->alpha(), 0);
  loop.advance(30);
  Image::enterFrameImage();
  EXPECT_DOUBLE_EQ(image->alpha(), 0.5);
}

TEST_F(ImageTest, NoPathShowsNothingAndTheSamePathIsNeverReloaded) {
  auto image = Image::create();
  EXPECT_EQ(image->numChildren(), 0);
  EXPECT_EQ(Image::queuedCompletions(), 0u);
  EXPECT_EQ(image->file(), nullptr);

  picture("icons/a.png", 0xFF112233);
  image->initUrl("icons/a.png");
  loadInto(image);
  const auto file = image->file();
  image->clearThis();
  // The path equals the one already set, so nothing starts: the file object stays the same and the
  // cleared image is not filled again. No frame step runs in this test, so the empty queue also
  // shows that clearThis() leaves no completion waiting.
  image->initUrl("icons/a.png");
  EXPECT_EQ(image->file(), file);
  EXPECT_EQ(image->numChildren(), 0) << "stays empty";
  EXPECT_EQ(Image::queuedCompletions(), 0u);
}

TEST_F(ImageTest, ZeroFadeTimeShowsALoadedPictureOpaque) {
  picture("icons/a.png", 0xFF445566);
  auto image = Image::create(std::string("icons/a.png"), false, 0);
  loadInto(image);
  // With a fade time of 0 the picture is opaque as soon as the load ends, before any frame step,
  // and never joins the fades.
  EXPECT_EQ(image->alpha(), 1);
  EXPECT_EQ(Image::fading(), 0u);
}

TEST_F(ImageTest, SwitchingWhileLoadingShowsOnlyTheSecondPictureOnce) {
  picture("icons/a.png", 0xFFAA0000);
  picture("icons/b.png", 0xFF00AA00);
  auto image = Image::create(std::string("icons/a.png"));
  // Keeps the first file object, which the image lets go of when it switches, so that its state
  // can be checked at the end.
  const auto abandoned = image->file();
  int completions = 0;
  image->onComplete = [&] { ++completions; };
  // Switches before the loop has run, while the first load is still open.
  image->initUrl("icons/b.png");
  loadInto(image);
  // Waits for the abandoned read as well, so that a late a.png has had its chance to replace the
  // second picture.
  loop.runUntil([] { return launcher::NativeOperator::readsInFlight() == 0; },
                std::chrono::seconds(10));
  EXPECT_FALSE(abandoned->complete());
  Image::enterFrameImage();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(colourOf(*image), 0xFF00AA00u);
}

TEST_F(ImageTest, FailedLoadShowsTheErrorPictureAndStillCompletes) {
  Image::errorImage() = std::make_shared<platform::BitmapData>(2, 2, true, 0xFFFF00FF);
  auto placeholder = std::make_shared<platform::Sprite>();
  // Hands out the same sprite at each call, so the tests can recognise the placeholder by its
  // pointer.
  Image::loadClass() = [&] { return placeholder; };
  packageFile("icons/bad.png", "not a picture");
  struct Case {
    const char* path;
    const char* why;
  } cases[] = {{"icons/bad.png", "bytes that do not decode, after the retries"},
               {"icons/missing.png", "a file no source has"}};
  for (const auto& c : cases) {
    auto image = Image::create(std::string(c.path), true);
    int completions = 0;
    image->onComplete = [&] { ++completions; };
    // The placeholder is on top as soon as the image exists, before the loop has done any work.
    EXPECT_EQ(image->getChildAt(image->numChildren() - 1), placeholder) << c.why;
    loadInto(image);
    Image::enterFrameImage();
    EXPECT_EQ(completions, 1) << c.why;
    ASSERT_TRUE(shown(*image)) << c.why << ": the placeholder is gone";
    EXPECT_EQ(shown(*image)->bitmapData(), Image::errorImage()) << c.why;
    // Loaded pictures are smoothed; the error picture is not.
    EXPECT_FALSE(shown(*image)->smoothing()) << c.why;
    // A failure leaves no cache entry, so the error picture cannot pass for the content of that
    // path.
    EXPECT_EQ(Image::cache().count(c.path), 0u) << c.why;
  }
}

TEST_F(ImageTest, AClassThatMakesNothingAddsNothing) {
  // A class may return null. The image must then add no child, and its load and completion must go
  // on as usual.
  const Image::PictureClass nothing = [] { return platform::DisplayObjectPtr(); };
  Image::loadClass() = nothing;
  auto loading = Image::create(std::string("icons/missing.png"), true);
  EXPECT_EQ(loading->numChildren(), 0) << "no placeholder";
  loadInto(loading);
  // This test sets no error picture of its own, so it checks only that some bitmap is shown.
  EXPECT_TRUE(shown(*loading)) << "the error picture still shows";

  // Placed in the cache by hand, in the form that a farm movie would leave there.
  Image::cache()["icons/farm/empty.vmv"] = nothing;
  auto cached = Image::create(std::string("icons/farm/empty.vmv"));
  int completions = 0;
  cached->onComplete = [&] { ++completions; };
  EXPECT_EQ(cached->numChildren(), 0);
  Image::enterFrameImage();
  EXPECT_EQ(completions, 1);
}

TEST_F(ImageTest, AFailedPathIsRememberedForTheRunAndNotAskedAgain) {
  Image::errorImage() = std::make_shared<platform::BitmapData>(2, 2, true, 0xFFFF00FF);
  picture("icons/a.png", 0xFF00AA00);
  // Counts the requests that reached the server for the missing path; each comparison adds 0 or 1.
  const auto asked = [&] {
    int count = 0;
    for (const auto& target : server.requests())
      count += target.find("icons/missing.png") != std::string::npos;
    return count;
  };
  auto first = Image::create(std::string("icons/missing.png"));
  loadInto(first);
  Image::enterFrameImage();
  ASSERT_EQ(asked(), 1);

  // A new image and one switched to the path both show the error picture at once and still
  // complete on the next frame; the server hears nothing more.
  auto again = Image::create(std::string("icons/missing.png"));
  auto switched = Image::create(std::string("icons/a.png"));
  loadInto(switched);
  // The image has loaded a.png, but no frame step has run since. The total of 2 below shows that
  // each image completes once, so the switch does not leave a second completion behind.
  switched->initUrl("icons/missing.png");
  int completions = 0;
  again->onComplete = [&] { ++completions; };
  switched->onComplete = [&] { ++completions; };
  for (const auto& image : {again, switched}) {
    // Without a file object no load was begun; the remembered failure alone gave the error
    // picture.
    EXPECT_FALSE(image->file());
    ASSERT_TRUE(shown(*image));
    EXPECT_EQ(shown(*image)->bitmapData(), Image::errorImage());
  }
  Image::enterFrameImage();
  EXPECT_EQ(completions, 2);
  // Lets any read still open finish first, so that a late request would show up in the count.
  loop.runUntil([] { return launcher::NativeOperator::readsInFlight() == 0; },
                std::chrono::seconds(1));
  EXPECT_EQ(asked(), 1);
}

TEST_F(ImageTest, CompletionPassSurvivesErrorsAndRunsCompletionsQueuedDuringIt) {
  picture("icons/a.png", 0xFF808080);
  picture("icons/b.png", 0xFF404040);
  // Fills the cache with both pictures, so the images below are served at once and their
  // completions are queued in the order of creation. The images made here are dropped as soon as
  // they have loaded.
  for (const char* path : {"icons/a.png", "icons/b.png"})
    loadInto(Image::create(std::string(path)));
  Image::enterFrameImage();

  auto throwing = Image::create(std::string("icons/a.png"));
  throwing->onComplete = [] { throw std::runtime_error("callback fault"); };
  // Switching its own image re-queues it; the step after it must not be skipped.
  auto switching = Image::create(std::string("icons/a.png"));
  int switchingCalls = 0;
  switching->onComplete = [&] {
    // Only the first call switches; the second comes from b.png and is reached within the same
    // pass.
    if (++switchingCalls == 1) switching->initUrl("icons/b.png");
  };
  // Has no path yet and so nothing in the queue. It gets one only from the handler of chaining,
  // while the pass is already running.
  auto later = Image::create();
  int laterCalls = 0;
  later->onComplete = [&] { ++laterCalls; };
  auto chaining = Image::create(std::string("icons/a.png"));
  int chainingCalls = 0;
  chaining->onComplete = [&] {
    ++chainingCalls;
    later->initUrl("icons/b.png");
  };
  {
    // Collects the faults reported in this block, so the thrown error is expected here and can be
    // compared as text. The pass has to go on to the images behind the throwing one.
    support::ExpectContainedFaults faults;
    EXPECT_NO_THROW(Image::enterFrameImage());
    EXPECT_EQ(faults.lines(),
              std::vector<std::string>{"contained fault in image completion: callback fault"});
  }
  EXPECT_EQ(switchingCalls, 2);
  EXPECT_EQ(chainingCalls, 1);
  EXPECT_EQ(laterCalls, 1);
  EXPECT_EQ(Image::queuedCompletions(), 0u);
  Image::enterFrameImage();
  // Two calls for switching, one for chaining and one for later make 4; a further frame step must
  // add none.
  EXPECT_EQ(switchingCalls + chainingCalls + laterCalls, 4);
}

TEST_F(ImageTest, FarmMoviesAreCachedAsClassesOtherMoviesNot) {
  std::ifstream in(VORN_UI_TEST_MOVIE, std::ios::binary);
  const std::string movie{std::istreambuf_iterator<char>(in), {}};
  // Stops here if the movie could not be read, since empty files would make the checks below fail
  // for the wrong reason.
  ASSERT_FALSE(movie.empty());
  packageFile("icons/farm/crop.vmv", movie);
  packageFile("effects/spark.vmv", movie);
  // Both paths hold the same bytes and show the same 30 px wide root; only the folder decides
  // whether a class is cached.
  for (const char* path : {"icons/farm/crop.vmv", "effects/spark.vmv"}) {
    auto image = Image::create(std::string(path));
    loadInto(image);
    ASSERT_EQ(image->numChildren(), 1) << path;
    EXPECT_EQ(image->getChildAt(0)->width(), 30) << path;
  }
  ASSERT_EQ(Image::cache().count("icons/farm/crop.vmv"), 1u);
  EXPECT_EQ(Image::cache().count("effects/spark.vmv"), 0u);

  auto again = Image::create(std::string("icons/farm/crop.vmv"));
  // The cached class makes a new instance without touching the file.
  EXPECT_EQ(again->file(), nullptr);
  ASSERT_EQ(again->numChildren(), 1);
  EXPECT_EQ(again->getChildAt(0)->width(), 30);
  // Unlike the bitmap entry that clearThis() removed in an earlier test, a class entry outlives
  // the image that used it.
  again->destroy();
  EXPECT_EQ(Image::cache().count("icons/farm/crop.vmv"), 1u) << "class entries stay";

  // A movie without a root shows nothing and leaves no class that would make nothing.
  std::ifstream plain(VORN_UI_TEST_PLAIN_MOVIE, std::ios::binary);
  packageFile("icons/farm/plain.vmv", {std::istreambuf_iterator<char>(plain), {}});
  auto rootless = Image::create(std::string("icons/farm/plain.vmv"));
  loadInto(rootless);
  // The load itself counts as a success even though there is nothing to show, so an empty image
  // here does not mean an error.
  EXPECT_TRUE(rootless->file()->complete());
  EXPECT_EQ(rootless->numChildren(), 0);
  EXPECT_EQ(Image::cache().count("icons/farm/plain.vmv"), 0u);
}

}  // namespace
