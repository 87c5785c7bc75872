/*
 * Checks how a movie clip is turned into bitmaps and played on an effect's canvas while the effect
 * moves along a path. An effect gets its clip in one of two ways: handed over at creation, so that
 * it can play at once, or loaded from the package folder that the fixture fills. Time passes as a
 * test advances the fixture's loop, which drives one timer for all playing effects. That timer and
 * the count of playing effects are reached through static functions, so an effect left playing
 * would show up in another test's counts.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "core/ViewTestSupport.h"
#include "launcher/NativeOperator.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/storage/FileStorage.h"
#include "shell/effects/MovieEffect.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// A clip of `count` frames, each a 20 × 10 box of the colour 0x10 × its frame number.
platform::MovieClipPtr clip(int count) {
  auto movie = std::make_shared<platform::MovieClip>();
  std::vector<platform::TimelineFrame> frames;
  for (int i = 1; i <= count; ++i) {
    auto box = std::make_shared<platform::Shape>();
    box->graphics().beginFill(0x10 * i, 1);
    box->graphics().drawRect(0, 0, 20, 10);
    box->graphics().endFill();
    frames.push_back({{box, std::nullopt, std::nullopt}});
  }
  movie->setTimeline(std::move(frames));
  return movie;
}

// The view root over a package folder that holds the built "upgrade" effect movie.
class MovieEffectTest : public core::testing::ViewFixture {
 protected:
  MovieEffectTest() : files(loop, platform::StorageRoots{dir / "package", dir / "storage"}) {
    // The copy keeps the layout of the asset folder, since the loaded effect is found under
    // assets/FOLDER in the package root. The folders come first because copy_file does not create
    // missing ones.
    const fs::path folder = dir / "package" / "assets" / MovieEffect::FOLDER;
    fs::create_directories(folder);
    fs::create_directories(dir / "storage");
    fs::copy_file(fs::path(VORN_ASSET_DIR) / "assets" / MovieEffect::FOLDER / "upgrade.vmv",
                  folder / "upgrade.vmv");
    launcher::NativeOperator::setup(loop, files);
    makeView();
  }
  // Takes things down in the reverse order of the constructor: the display objects go first, and
  // the operator is shut down once no view is left.
  ~MovieEffectTest() override {
    parent.reset();
    view.reset();
    launcher::NativeOperator::shutdown();
  }

  // Hands the clip over at creation, so frames exist when this returns and no loading is involved.
  // Each finished play adds one to `ends`, which the effects of one test share.
  std::shared_ptr<MovieEffect> placed(int frames) {
    auto effect = MovieEffect::create(MovieEffect::EFFECT_UPGRADE, {}, {}, clip(frames));
    effect->onPlayCom = [this] { ++ends; };
    parent->addChild(effect);
    return effect;
  }
  // The frame on the canvas (1-based), 0 for none.
  static int shownFrame(const MovieEffect& effect) {
    const auto& frames = effect.frames();
    for (std::size_t i = 0; i < frames.size(); ++i) {
      // Compares the bitmap pointers, not the pixels: the canvas shows one of the effect's own
      // frames, so identity is enough to tell which.
      if (effect.canvas() && effect.canvas()->bitmapData() == frames[i]) return int(i) + 1;
    }
    return 0;
  }
  // One tick of the shared timer: at 30 frames a second its ticks fall 33 or 34 ms apart.
  void tick() { loop.advance(34); }

  // Must stay above `files`, whose initializer reads this path: members are built in the order of
  // declaration.
  support::TempDir dir;
  platform::FileStorage files;
  platform::SpritePtr parent = std::make_shared<platform::Sprite>();
  int ends = 0;
};

TEST_F(MovieEffectTest, EveryFrameOfTheClipIsDrawnOnceIntoABitmapOfItsSize) {
  const auto effect = placed(4);
  EXPECT_EQ(effect->totalFrames(), 4);
  ASSERT_EQ(effect->frames().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const auto& frame = *effect->frames()[i];
    EXPECT_EQ(frame.width(), 20);
    EXPECT_EQ(frame.height(), 10);
    // Bitmap i carries the colour of clip frame i + 1 at full alpha, 0xFF000010 for the first and
    // 0xFF000040 for the fourth, so a skipped or repeated frame would show here.
    EXPECT_EQ(frame.getPixel32(5, 5), 0xFF000000u | (0x10u * (i + 1)));
  }
  // x 25 lies past the 20-pixel width, where a read gives 0.
  EXPECT_EQ(effect->frames()[0]->getPixel32(25, 5), 0u);
  EXPECT_FALSE(effect->mouseEnabled());
  EXPECT_TRUE(effect->cacheAsBitmap());
}

// A finite play lasts frames × passes ticks: 4 frames twice show 1 to 4 two times, and the eighth
// tick ends it. An endless play shows frame 1 just at its start; later rounds go 4, 4, 2, so a
// round still takes four ticks.
TEST_F(MovieEffectTest, PassesShowEveryFrameThenAFinitePlayLeavesItsParent) {
  struct Case {
    int loop;
    std::vector<int> shown;  // at play, then after each tick
    int ends;
  };
  const Case cases[] = {
      {1, {1, 2, 3, 4}, 1},
      {2, {1, 2, 3, 4, 1, 2, 3, 4}, 1},
      {-1, {1, 2, 3, 4, 4, 2, 3, 4, 4, 2}, 0},  // endless: the last frame held two steps
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loop);
    ends = 0;
    const auto effect = placed(4);
    effect->play(platform::Point{0, 0}, platform::Point{40, 20}, c.loop);
    std::vector<int> shown{shownFrame(*effect)};
    for (std::size_t i = 1; i < c.shown.size(); ++i) {
      tick();
      shown.push_back(shownFrame(*effect));
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->parent(), parent);
    tick();
    EXPECT_EQ(ends, c.ends);
    EXPECT_EQ(effect->isPlaying(), c.loop == -1);
    EXPECT_EQ(effect->parent() == nullptr, c.loop != -1);
    // Stopping takes the endless effect off its parent but does not count as a completed play, so
    // `ends` stays 0 for it. For the finite plays, already over, it changes nothing.
    effect->stop();
    EXPECT_EQ(effect->parent(), nullptr);
    EXPECT_EQ(ends, c.ends);
  }
}

// 100 pixels over 10 frames give 10 per tick. The tenth tick both reaches the end point and
// completes the play. Called without arguments, play() uses the two points set before it.
TEST_F(MovieEffectTest, AMovingEffectStepsAnEqualShareOfThePathPerTick) {
  const auto effect = placed(10);
  effect->setFormXY({0, 0});
  effect->setToXY({100, 0});
  effect->play();
  EXPECT_EQ(effect->x(), 0);
  for (int i = 1; i <= 10; ++i) {
    tick();
    EXPECT_DOUBLE_EQ(effect->x(), 10.0 * i);
  }
  EXPECT_EQ(ends, 1);
}

TEST_F(MovieEffectTest, TicksFallOnTheFrameTimesWithoutDrift) {
  const auto effect = placed(1000);
  // 1000 pixels over 1000 frames make one pixel a tick, so x counts the ticks. The 300th is due at
  // exactly 10000 ms; a fixed 33 ms step would have reached 303 by 9999 ms, a 34 ms step just 294.
  effect->play(platform::Point{0, 0}, platform::Point{1000, 0});
  loop.advance(9999);
  EXPECT_DOUBLE_EQ(effect->x(), 299);
  loop.advance(1);
  EXPECT_DOUBLE_EQ(effect->x(), 300);
}

TEST_F(MovieEffectTest, AllEffectsShareOneTimerThatStopsWhenNoneIsLeft) {
  const auto first = placed(3);
  const auto second = placed(3);
  first->play({}, {}, -1);
  second->play({}, {}, -1);
  EXPECT_EQ(MovieEffect::playingCount(), 2u);
  EXPECT_TRUE(MovieEffect::hasSharedTimer());
  // Clearing a playing effect drops its frames and canvas and takes it off the shared timer, while
  // the other plays on: two ticks bring it from frame 1 to frame 3.
  first->clear();
  EXPECT_TRUE(first->frames().empty());
  EXPECT_EQ(first->totalFrames(), 0);
  EXPECT_EQ(first->canvas(), nullptr);
  tick();
  tick();
  EXPECT_EQ(shownFrame(*second), 3);
  EXPECT_TRUE(second->isPlaying());
  first->play();  // a cleared effect plays no more
  EXPECT_EQ(MovieEffect::playingCount(), 1u);
  second->stop();
  EXPECT_TRUE(MovieEffect::hasSharedTimer());  // until the next tick finds nothing to run
  tick();
  EXPECT_FALSE(MovieEffect::hasSharedTimer());
}

TEST_F(MovieEffectTest, APlayAskedBeforeTheMovieArrivesStartsWhenItArrives) {
  const auto waiting = MovieEffect::create(MovieEffect::EFFECT_UPGRADE, {5, 5});
  const auto stopped = MovieEffect::create(MovieEffect::EFFECT_UPGRADE);
  parent->addChild(waiting);
  parent->addChild(stopped);
  // 50 is the count reported until the movie arrives. The waits below take any other value as the
  // sign of arrival, so they would time out on a movie of exactly 50 frames.
  EXPECT_EQ(waiting->totalFrames(), 50);
  EXPECT_EQ(view->getAssetsUrl("upgrade.vmv"), "assets/mingpai_effect/upgrade.vmv");
  // With no start point given, the {5, 5} from creation is used.
  waiting->play(std::nullopt, platform::Point{5, 105}, 2);
  stopped->play();
  // Stopping a play that is still waiting for its movie cancels it but leaves the effect on its
  // parent, unlike stopping one that runs.
  stopped->stop();
  EXPECT_EQ(stopped->parent(), parent);
  ASSERT_TRUE(
      loop.runUntil([&] { return waiting->totalFrames() != 50; }, std::chrono::seconds(10)));
  ASSERT_TRUE(
      loop.runUntil([&] { return stopped->totalFrames() != 50; }, std::chrono::seconds(10)));
  // The stand-in: ten frames of 60 × 60.
  EXPECT_EQ(waiting->totalFrames(), 10);
  EXPECT_EQ(waiting->frames()[0]->width(), 60);
  EXPECT_TRUE(waiting->isPlaying());
  EXPECT_EQ(shownFrame(*waiting), 1);
  EXPECT_EQ(waiting->y(), 5);
  tick();
  // 100 pixels over the movie's 10 frames: the step follows the frames of one pass, so asking for
  // 2 passes does not halve it to 5.
  EXPECT_DOUBLE_EQ(waiting->y(), 15);
  EXPECT_FALSE(stopped->isPlaying());
  EXPECT_EQ(stopped->canvas(), nullptr);
  EXPECT_EQ(stopped->parent(), parent);
  EXPECT_EQ(MovieEffect::playingCount(), 1u);
}

}  // namespace
}  // namespace shell
