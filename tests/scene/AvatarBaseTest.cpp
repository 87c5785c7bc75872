/*
 * Checks how scene figures move, sort by depth, answer hits, speak in bubbles and show the appear
 * effect. Movement is tested by calling `pass()` with milliseconds directly, whereas bubbles and
 * effects need the stage and the loop's clock, which the tests advance by hand. `Walker` overrides
 * the arrival hook, so a test can tell reaching the end point from the later tick that reports it.
 * The depth counter and the effect pool are static state shared by all objects.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "platform/display/Stage.h"
#include "scene/AvatarBase.h"
#include "scene/FrameAvatar.h"
#include "scene/LoseClip.h"
#include "scene/MapStatic.h"

namespace scene {
namespace {

using testing::SceneFixture;

// A figure that counts its arrivals.
class Walker : public FrameAvatar {
 public:
  void moveToEnd() override { ++ends; }
  int ends = 0;
};

class AvatarTest : public SceneFixture {
 protected:
  // Runs the clock to the next display frame.
  void nextFrame() {
    // Steps one millisecond at a time, so it stops right after the frame count changes and cannot
    // skip a frame.
    const auto frames = loop.frameCount();
    while (loop.frameCount() == frames) loop.advance(1);
  }
  std::shared_ptr<Walker> walker(int x = 0, int y = 0) {
    auto figure = std::make_shared<Walker>();
    figure->move(x, y);
    return figure;
  }
};

TEST_F(AvatarTest, AHundredPixelsAtTwoHundredPixelsASecondTakeHalfASecond) {
  const auto figure = walker();
  figure->moveTo(100, 0);
  // 100 pixels at 200 pixels a second give 100 / 200 * 1000 = 500 ms.
  EXPECT_EQ(figure->leftTime, 500);
  figure->pass(250);
  EXPECT_DOUBLE_EQ(figure->x(), 50);
  figure->pass(250);  // exactly the time left: not arrived yet
  EXPECT_DOUBLE_EQ(figure->x(), 100);
  EXPECT_EQ(figure->leftTime, 0);
  EXPECT_EQ(figure->ends, 0);
  // The end is reported when a tick goes past the time left. With 0 ms left, a tick of 0 does not
  // pass it and a tick of 15 does; after that `leftTime` is -1, which marks a standing figure and
  // keeps later ticks from reporting again.
  figure->pass(0);
  EXPECT_EQ(figure->ends, 0);
  figure->pass(15);
  EXPECT_EQ(figure->ends, 1);
  EXPECT_EQ(figure->leftTime, -1);
  figure->pass(15);
  EXPECT_EQ(figure->ends, 1);
}

TEST_F(AvatarTest, ANewFigureEndsItsEmptyMoveOnItsFirstTick) {
  auto figure = std::make_shared<Walker>();
  // A new figure starts at 0, not at the standing value -1, so its first real tick counts as an
  // arrival although it never moved.
  EXPECT_EQ(figure->leftTime, 0);
  figure->pass(15);
  EXPECT_EQ(figure->ends, 1);
  EXPECT_DOUBLE_EQ(figure->x(), 0);
}

TEST_F(AvatarTest, FiguresTurnTowardTheirMotionOnly) {
  const auto figure = walker(100, 100);
  figure->moveTo(40, 100);
  EXPECT_EQ(figure->direction(), -1);
  // No tick runs between these calls, so the figure is still at (100, 100) and the target has the
  // same x; with no sideways motion the facing stays as it was.
  figure->moveTo(100, 300);  // vertical
  EXPECT_EQ(figure->direction(), -1);
  figure->moveTo(160, 100);
  EXPECT_EQ(figure->direction(), 1);
  const auto near = walker(10, 10);
  near->setDirection(-1);
  // The distance is about 0.85 pixel. The target lies to the right, yet the facing stays -1.
  near->moveTo(10.6, 10.6);  // under a pixel: placed at once, standing, facing kept
  EXPECT_EQ(near->leftTime, -1);
  EXPECT_DOUBLE_EQ(near->x(), 10.6);
  EXPECT_EQ(near->direction(), -1);
}

TEST_F(AvatarTest, ASpeedOfZeroWalksAtTheFiguresSpeedButMovesAPlainObjectAtItsNextTick) {
  const auto figure = walker();
  figure->speed = 400;
  // The third argument is the speed; 0 falls back on the figure's own 400, and 200 / 400 gives 500
  // ms.
  figure->moveTo(200, 0, 0);
  EXPECT_EQ(figure->leftTime, 500);

  AvatarBase plain;
  plain.move(0, 0);
  plain.moveTo(30, 40, 0);
  EXPECT_EQ(plain.leftTime, 0);
  plain.pass(1);
  EXPECT_EQ(plain.leftTime, -1);
  EXPECT_DOUBLE_EQ(plain.x(), 30);
  EXPECT_DOUBLE_EQ(plain.y(), 40);

  // A plain object's steps are cut to whole pixels.
  plain.moveTo(130, 40, 300);
  // 10 ms at 300 pixels a second is a step of about 3 pixels, from 30 to 33.
  plain.pass(10);
  EXPECT_DOUBLE_EQ(plain.x(), 33);
}

TEST_F(AvatarTest, DepthKeysOrderRowsThenTieBreaksAndTheCounterWrapsAt256) {
  // The counter is shared by all objects made so far, so it is reset to make the offsets below
  // predictable. It is raised before use: the first object gets 1, the 255th gets 255 and the
  // 256th gets 0.
  AvatarBase::dOffIdx() = 0;
  std::vector<std::unique_ptr<AvatarBase>> made;
  for (int i = 0; i < 256; ++i) made.push_back(std::make_unique<AvatarBase>());
  EXPECT_EQ(made[0]->_dOff, 1);
  EXPECT_EQ(made[254]->_dOff, 255);
  EXPECT_EQ(made[255]->_dOff, 0);
  made[10]->move(0, 300);
  made[11]->move(0, 300);
  made[12]->move(0, 299);
  // The row is shifted above the 8-bit offset: 300 * 256 + 11 = 76811. The object on row 299 has
  // 299 * 256 + 13 = 76557, so a larger offset never outweighs a row.
  EXPECT_EQ(made[10]->d(), (300 << 8) | 11);
  EXPECT_LT(made[10]->d(), made[11]->d());
  EXPECT_LT(made[12]->d(), made[10]->d());
}

TEST_F(AvatarTest, HitsAreStrictlyInsideTheRadius) {
  AvatarBase object;
  object.move(100, 100);
  struct Case {
    int x, y;
    bool hit;
  };
  // (148, 164) is 48 and 64 away, exactly 80, and misses; (147, 163) is about 78.6 away and hits.
  // A box test instead of a distance would wrongly accept the former.
  for (const Case& c : {Case{180, 100, false}, Case{179, 100, true}, Case{100, 20, false},
                        Case{148, 164, false}, Case{147, 163, true}}) {
    EXPECT_EQ(object.hitPlayer(c.x, c.y, MapStatic::NPCHitLen), c.hit) << c.x << "," << c.y;
  }
}

TEST_F(AvatarTest, ATwentyCharacterMessageShowsForSixAndAHalfSecondsThenFades) {
  const auto figure = walker(200, 300);
  stage->addChild(figure);
  figure->say("twenty characters!!!", 20);
  const auto& bubble = figure->paopao();
  ASSERT_TRUE(bubble);
  // Held by the test, so it can still be examined after the bubble has left its parent.
  const auto instance = bubble->content();
  EXPECT_EQ(instance->parent(), figure->nameLayer());
  EXPECT_LE(instance->y() + instance->height(), 5.01);
  loop.advance(6500);
  EXPECT_DOUBLE_EQ(instance->alpha(), 1);
  // 700 ms into the fade the bubble is faint but still shown; 140 ms later it is hidden and taken
  // off the name layer.
  loop.advance(700);
  EXPECT_TRUE(instance->visible());
  EXPECT_LT(instance->alpha(), 0.4);
  loop.advance(140);
  EXPECT_FALSE(instance->visible());
  EXPECT_EQ(instance->parent(), nullptr);
}

TEST_F(AvatarTest, ABubbleOffTheStageStopsFadingUntilTheFigureSpeaksAgain) {
  const auto figure = walker();
  stage->addChild(figure);
  figure->say("hi", 2);
  const auto instance = figure->paopao()->content();
  stage->removeChild(figure);
  // Longer than the 4700 ms that are enough to end this message on the stage, yet nothing has
  // faded.
  loop.advance(5000);
  EXPECT_TRUE(instance->visible());
  EXPECT_DOUBLE_EQ(instance->alpha(), 1);
  stage->addChild(figure);
  figure->say("hi", 2);
  loop.advance(4700);
  EXPECT_FALSE(instance->visible());
}

TEST_F(AvatarTest, ABubbleWithoutTheMapLibraryIsSwallowed) {
  auto figure = walker();
  // Must come before the figure speaks, since the bubble's picture comes from this library;
  // without it `say()` returns normally and leaves no bubble.
  view->removeResource("Map");
  figure->say("hello", 5);
  EXPECT_FALSE(figure->paopao());
}

TEST_F(AvatarTest, TheAppearEffectRunsTwentyOneFramesThenWaitsInThePool) {
  const auto holder = std::make_shared<platform::Sprite>();
  platform::Sprite& layer = *holder;
  LoseClip::showEffect(layer, 10, 20);
  ASSERT_EQ(layer.numChildren(), 1);
  const auto clip = std::static_pointer_cast<LoseClip>(layer.getChildAt(0));
  EXPECT_EQ(clip->x(), 10);
  // The clip's index follows the display frames from 1 to 20; the 21st frame takes it off the
  // layer and puts it in the pool.
  for (int frame = 1; frame <= 20; ++frame) {
    nextFrame();
    EXPECT_EQ(clip->index(), frame);
  }
  EXPECT_EQ(layer.numChildren(), 1);
  nextFrame();
  EXPECT_EQ(layer.numChildren(), 0);
  EXPECT_EQ(LoseClip::pooled(), 1u);
  LoseClip::showEffect(layer, 0, 0);
  // The very same clip comes back, although the test still holds a pointer to it, and the pool is
  // empty again.
  EXPECT_EQ(layer.getChildAt(0), clip);
  EXPECT_EQ(LoseClip::pooled(), 0u);
}

}  // namespace
}  // namespace scene
