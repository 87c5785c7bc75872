/*
 * Follows an effect from its creation through the loading of its movie to the playing and hiding
 * of its frames. A test decides whether a load succeeds by calling offer() before creating the
 * effect or leaving it out. Loads end while the loop runs, so the tests wait on animation() or on
 * the count of loads in flight before they check frames.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "home/effect/BitmapEffect.h"
#include "launcher/File.h"
#include "launcher/URI.h"
#include "platform/display/Stage.h"

namespace home {
namespace {

constexpr const char* kPutIn = "assets/home/effect/exp_pool_put_in";
constexpr const char* kGive = "assets/home/effect/exp_pool_use_exp";

// The effects over their built stand-in movies (six frames each), on the stage.
class BitmapEffectTest : public shell::testing::WindowFixture {
 protected:
  void offer(const char* stem) {
    const std::string file = std::string(stem) + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
  }
  std::shared_ptr<BitmapEffect> arrived(int id) {
    auto effect = BitmapEffect::create(id);
    stage->addChild(effect);
    EXPECT_TRUE(waitFor([&] { return effect->animation() != nullptr; }));
    return effect;
  }
  // Frame pulses until the loads in flight have ended, their retries spent.
  bool loadsEnd() {
    // Two kinds of time have to pass: advance() moves the loop's time on for the retries, and the
    // condition that is never true gives the loop a real millisecond to take in results. The 600
    // rounds cover 60 seconds of loop time, so a load that never ends gives false and not a hang.
    for (int i = 0; i < 600 && launcher::File::inFlight() > 0; ++i) {
      loop.advance(100);
      waitFor([] { return false; }, std::chrono::milliseconds(1));
    }
    return launcher::File::inFlight() == 0;
  }
  bool waitFor(const std::function<bool()>& done,
               std::chrono::milliseconds bound = std::chrono::seconds(10)) {
    return loop.runUntil(done, bound);
  }
};

TEST_F(BitmapEffectTest, APlayAskedBeforeTheFramesArriveLoopsThemOnceThere) {
  offer(kPutIn);
  const auto effect = BitmapEffect::create(BitmapEffect::EFFECT_EXP_POOL_PUT_IN);
  stage->addChild(effect);
  // There is nothing to play yet; the effect has to remember both the request and its loop flag
  // until the frames come.
  effect->play(true);
  EXPECT_FALSE(effect->animation());
  ASSERT_TRUE(waitFor([&] { return effect->animation() != nullptr; }));
  const auto& animation = *effect->animation();
  EXPECT_EQ(animation.totalFrames(), 6);
  EXPECT_FALSE(effect->mouseEnabled());
  // Five steps lead from frame 1 to frame 6, the last.
  advanceFrames(5);
  EXPECT_EQ(animation.currentFrame(), 6);
  // The end starts it again at the first frame, shown.
  advanceFrames(2);
  EXPECT_TRUE(animation.visible());
  EXPECT_LE(animation.currentFrame(), 2);
  EXPECT_TRUE(animation.playing());

  // Without the loop the end hides it until the next play.
  effect->play();
  // Eight steps are more than the six frames, so the end is passed.
  advanceFrames(8);
  EXPECT_FALSE(animation.visible());
  effect->play();
  EXPECT_TRUE(animation.visible());
  EXPECT_EQ(animation.currentFrame(), 1);
}

TEST_F(BitmapEffectTest, ALoadedIdIsSharedAndArrivesDuringTheConstruction) {
  offer(kPutIn);
  const auto first = arrived(BitmapEffect::EFFECT_EXP_POOL_PUT_IN);
  const auto second = BitmapEffect::create(BitmapEffect::EFFECT_EXP_POOL_PUT_IN);
  // No wait is needed: the first effect already brought the frames in. They are shared, but each
  // of the two effects has its own animation and so its own position.
  ASSERT_TRUE(second->animation());
  EXPECT_NE(second->animation(), first->animation());
  EXPECT_EQ(second->animation()->totalFrames(), 6);
  // An id outside the table never gets frames.
  EXPECT_FALSE(BitmapEffect::create(6)->animation());
}

TEST_F(BitmapEffectTest, AfterAFailedLoadTheNextEffectOfTheIdLoadsAgain) {
  // Nothing has been offered, so this load can only fail.
  const auto failed = BitmapEffect::create(BitmapEffect::EFFECT_EXP_POOL_USE_EXP);
  failed->play();
  ASSERT_TRUE(loadsEnd());
  EXPECT_FALSE(failed->animation());
  offer(kGive);
  const auto next = arrived(BitmapEffect::EFFECT_EXP_POOL_USE_EXP);
  EXPECT_EQ(next->animation()->totalFrames(), 6);
  // The later success does not reach back to the effect whose load failed, although it had been
  // asked to play.
  EXPECT_FALSE(failed->animation());
}

}  // namespace
}  // namespace home
