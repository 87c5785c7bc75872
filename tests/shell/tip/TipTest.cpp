/*
 * Tests the tooltip service in its three uses: tips that follow the pointer over registered
 * targets, boxes pinned open until the next tap on the stage, and text that rises from a target
 * and disappears. The service is one shared object, so the fixture hands it a layer of its own
 * stage and takes everything back at the end. For hover tips a target is registered with its
 * contents, then the pointer moves onto it and the tip's parent, position and side are read.
 * Rising text depends on frames, which the tests advance one by one with stage pulses.
 */
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Loop.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/tip/Tip.h"

namespace shell {
namespace {

// The fill gives the sprite an area that the pointer can hit and makes its size exactly the one
// asked for.
platform::SpritePtr box(double width, double height) {
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->graphics().beginFill(0x336699, 1);
  sprite->graphics().drawRect(0, 0, width, height);
  sprite->graphics().endFill();
  return sprite;
}

// An 800×480 stage with a tip layer on top and a 40×40 target at (100, 100) on a content
// layer below it; the pointer is driven through the stage's input router.
class TipTest : public ::testing::Test {
 protected:
  TipTest() {
    stage->addChild(content);
    stage->addChild(layer);
    // The layer lies above the target and must not catch the pointer itself. Its children still
    // can, which the entries in a pinned box depend on.
    layer->setMouseEnabled(false);
    target->setX(100);
    target->setY(100);
    content->addChild(target);
    tip().setOParent(layer);
  }
  // Targets are removed through the service so that their listeners go too; each turn takes the
  // first entry afresh, because the removal changes the map. The layer is let go last, when
  // nothing of the tip is left on it.
  ~TipTest() override {
    // The service outlives the test's stage: leave it as a new run finds it.
    while (!tip().targets().empty()) tip().removeTarget(tip().targets().begin()->first);
    while (tip().hasOpened()) tip().hideOpened();
    tip().hide();
    Tip::setOffset({});
    tip().setOParent(nullptr);
  }

  static Tip& tip() { return Tip::getInstance(); }
  const platform::SpritePtr& shown() { return tip().content(); }
  void moveTo(double x, double y) { stage->input().pointerMove(x, y); }
  void tapAt(double x, double y) {
    stage->input().pointerDown(x, y);
    stage->input().pointerUp(x, y);
  }

  // Declared before the stage, which is constructed with it; members are initialised in the order
  // of their declaration.
  platform::Loop loop{platform::Loop::Clock::Manual};
  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(loop, 800, 480);
  platform::SpritePtr content = std::make_shared<platform::Sprite>();
  platform::SpritePtr layer = std::make_shared<platform::Sprite>();
  platform::SpritePtr target = box(40, 40);
};

TEST_F(TipTest, ShowsOnTheFirstMoveOverTheTargetAndGoesOnOut) {
  const auto card = box(50, 30);
  tip().addTarget(target, card);
  // Entering: the tip is on the layer but empty and off screen until the pointer moves.
  platform::MouseEvent over(platform::MouseEvent::MOUSE_OVER);
  // Sent directly, because a real pointer move would enter and move at once and hide the state in
  // between.
  target->dispatchEvent(over);
  EXPECT_EQ(shown()->parent(), layer);
  EXPECT_EQ(shown()->numChildren(), 0);
  EXPECT_EQ(shown()->x(), 10000);
  moveTo(112, 114);
  EXPECT_EQ(card->parent(), shown());
  // The tip stands 15 px right of and below the pointer: 112 + 15 = 127 and 114 + 15 = 129.
  EXPECT_EQ(shown()->x(), 127);
  EXPECT_EQ(shown()->y(), 129);
  // A margin of 6 px surrounds the content on each side, which makes a 50 × 30 card a box of 62 ×
  // 42.
  EXPECT_EQ(card->x(), 6);
  EXPECT_EQ(card->y(), 6);
  EXPECT_EQ(tip().side(), Tip::RIGHT);
  // Box 62 × 42 with its shadow 2 px lower right, outlines half a pixel out.
  EXPECT_DOUBLE_EQ(shown()->width(), 65);
  EXPECT_DOUBLE_EQ(shown()->height(), 45);
  moveTo(300, 300);
  EXPECT_EQ(shown()->parent(), nullptr);
  EXPECT_EQ(card->parent(), nullptr);
  EXPECT_TRUE(shown()->graphics().empty());
}

TEST_F(TipTest, TurnsToTheOtherSideOfThePointerAtTheRightAndBottomEdges) {
  // The target covers the whole stage; the tip measures 65 × 45 as drawn.
  target->setX(0);
  target->setY(0);
  // Redrawn at the size of the largest stage used below, so the pointer is over the target in
  // every case.
  target->graphics().clear();
  target->graphics().beginFill(0, 1);
  target->graphics().drawRect(0, 0, 1400, 800);
  tip().addTarget(target, box(50, 30));
  struct Case {
    int stageWidth, stageHeight;
    platform::Point offset;
    double x, y;  // pointer
    double tipX, tipY;
    int side;
  };
  // At x 730 the tip would end at 730 + 15 + 65 = 810, past 800, so it turns and starts at 730 -
  // 10 - 65 = 655. At y 430 it would end at 490, past 480, so it starts at 430 - 10 - 45 = 375. In
  // the offset rows 1200 ends at 1280 and stays right, while 1230 would end at 1310 and turns,
  // although the stage goes on to 1400.
  const Case cases[] = {
      {800, 480, {0, 0}, 700, 300, 715, 315, Tip::RIGHT},
      {800, 480, {0, 0}, 730, 300, 655, 315, Tip::LEFT},   // right edge 10 px left of it
      {800, 480, {0, 0}, 300, 430, 315, 375, Tip::RIGHT},  // bottom edge 10 px above it
      {800, 480, {0, 0}, 790, 470, 715, 415, Tip::LEFT},
      // On a stage larger than the used area, the area's edges count.
      {1400, 800, {60, 40}, 1230, 300, 1155, 315, Tip::LEFT},
      {1400, 800, {60, 40}, 1200, 300, 1215, 315, Tip::RIGHT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    stage->setStageSize(c.stageWidth, c.stageHeight);
    Tip::setOffset(c.offset);
    // Two moves, because entering a target alone leaves the tip empty; the second is certain to be
    // a move within it.
    moveTo(c.x - 1, c.y);
    moveTo(c.x, c.y);
    EXPECT_EQ(shown()->x(), c.tipX);
    EXPECT_EQ(shown()->y(), c.tipY);
    // The side records the horizontal turn only: a tip that turned upwards still reports RIGHT.
    EXPECT_EQ(tip().side(), c.side);
  }
}

TEST_F(TipTest, SeveralContentsStandInARowAndReverseWhenTurnedLeft) {
  const auto first = box(50, 30);
  const auto second = box(20, 60);
  platform::DisplayObjectPtr empty;
  tip().addTargetMoreTips(target, {first, second, empty});
  moveTo(110, 110);
  moveTo(111, 110);
  EXPECT_EQ(first->x(), 6);
  // The first box is 62 wide and the gap 5, so the second box starts at 67 and its content 6 px
  // further in, at 73.
  EXPECT_EQ(second->x(), 6 + 62 + 5);
  // The empty entry is a 100 × 50 box after the second's 32 + 5.
  EXPECT_DOUBLE_EQ(shown()->width(), 62 + 5 + 32 + 5 + 100 + 3);
  // The tallest box sets the height: 60 plus two margins of 6 is 72, and shadow and outline add 3.
  EXPECT_DOUBLE_EQ(shown()->height(), 72 + 3);

  // The row is 207 px wide, so from x 712 it would run past the 800 px stage and turns left. The
  // order is then reversed: the empty box comes first, the second content stands at 111 and the
  // first at 148.
  target->setX(700);
  moveTo(711, 110);
  moveTo(712, 110);
  EXPECT_EQ(tip().side(), Tip::LEFT);
  EXPECT_EQ(second->x(), 100 + 5 + 6);
  EXPECT_EQ(first->x(), 100 + 5 + 32 + 5 + 6);
}

TEST_F(TipTest, AFixedTargetShowsItsBottomEdgeAtThePositionWhateverThePointer) {
  const auto card = box(50, 30);
  tip().addFixedTarget(target, card, {300, 200});
  // Two pointer positions on the target must give the same place. The point fixes the left and the
  // bottom edge, so a tip 45 high has its top at 155.
  for (const double x : {105.0, 135.0}) {
    moveTo(x - 1, 105);
    moveTo(x, 105);
    EXPECT_EQ(shown()->x(), 300);
    EXPECT_EQ(shown()->y() + shown()->height(), 200);
  }
}

TEST_F(TipTest, TextContentsBecomeWhiteFieldsSizedToTheirText) {
  tip().addTarget(target, std::string("<b>攻击</b> +5"));
  moveTo(110, 110);
  moveTo(111, 110);
  ASSERT_EQ(shown()->numChildren(), 1);
  const auto field = std::dynamic_pointer_cast<platform::TextField>(shown()->getChildAt(0));
  ASSERT_TRUE(field);
  EXPECT_EQ(field->text(), "攻击 +5");
  EXPECT_EQ(field->getTextFormat().color, 0xFFFFFFu);
  // The first two characters are the ones that stood inside the bold tags.
  EXPECT_EQ(field->getTextFormat(0, 2).bold, true);
  EXPECT_FALSE(field->selectable());
  EXPECT_EQ(field->autoSize(), platform::TextFieldAutoSize::Left);
}

TEST_F(TipTest, RegisteringOrRemovingAnyTargetHidesTheTipShowing) {
  const auto other = box(10, 10);
  other->setX(400);
  content->addChild(other);
  // The three changes cover another target registered again, another target removed, and the
  // target under the pointer registered again with new contents.
  const std::function<void()> changes[] = {
      [&] { tip().addTarget(other, std::string("b")); },
      [&] { tip().removeTarget(other); },
      [&] { tip().addTarget(target, std::string("again")); },
  };
  tip().addTarget(other, std::string("b"));
  for (const auto& change : changes) {
    // Registered anew on every pass, since the last change replaces this target's contents.
    tip().addTarget(target, std::string("a"));
    moveTo(110, 110);
    moveTo(111, 110);
    ASSERT_EQ(shown()->parent(), layer);
    change();
    EXPECT_EQ(shown()->parent(), nullptr);
    // Leaves the target, so that the next pass starts by entering it.
    moveTo(300, 300);
  }
  // Removed targets keep no listeners: the pointer over them shows nothing.
  tip().removeTarget(target);
  moveTo(110, 110);
  moveTo(111, 110);
  EXPECT_EQ(shown()->parent(), nullptr);
  EXPECT_EQ(tip().targets().count(target), 0u);
  // Removing null has to pass without an error, unlike adding it.
  tip().removeTarget(nullptr);
}

TEST_F(TipTest, ANullTargetIsRefused) {
  for (const auto& add : std::initializer_list<std::function<void()>>{
           [] { tip().addTarget(nullptr, std::string("x")); },
           [] { tip().addTargetMoreTips(nullptr, {std::string("x")}); },
           [] {
             tip().addFixedTarget(nullptr, std::string("x"), {0, 0});
           },
       }) {
    // The exception is caught by hand because the message is compared as well as the type; a call
    // that returns normally is reported as a failure.
    try {
      add();
      ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "target不能为null！");
    }
  }
  // The refusal comes before anything is stored, so no null key is left in the map.
  EXPECT_TRUE(tip().targets().empty());
}

TEST_F(TipTest, UpdateTargetRedrawsForContentsThatChangedSize) {
  const auto card = box(50, 30);
  tip().addTarget(target, card);
  moveTo(110, 110);
  moveTo(111, 110);
  // The card grows to 90 px after it was measured, so the tip has to be 90 + 12 + 3 = 105 wide.
  // The pointer doesn't move again, so the new size can come only from updateTarget.
  card->graphics().drawRect(0, 0, 90, 30);
  tip().updateTarget();
  EXPECT_DOUBLE_EQ(shown()->width(), 102 + 3);
}

// --- Pinned boxes

TEST_F(TipTest, APinnedBoxOpensAtThePointerAndTurnsAtTheEdges) {
  // A pinned box keeps 15 px from the pointer on either side, where a hover tip turned left keeps
  // 10. At x 760 it would end at 840, so it starts at 760 - 15 - 65 = 680; at y 450 it would end
  // at 510, so it starts at 450 - 15 - 45 = 390.
  struct Case {
    double x, y, boxX, boxY;
  };
  // The container measures 65 × 45 with the shadow.
  const Case cases[] = {
      {300, 200, 315, 215},
      {760, 200, 680, 215},  // right edge 15 px left of the pointer
      {300, 450, 315, 390},
  };
  for (const auto& c : cases) {
    // The box opens at the pointer's last position, so the move has to come first.
    moveTo(c.x, c.y);
    const auto opened = tip().clickToOpen(box(50, 30));
    EXPECT_EQ(opened->parent(), layer);
    EXPECT_EQ(opened->x(), c.boxX);
    EXPECT_EQ(opened->y(), c.boxY);
    EXPECT_EQ(opened->getChildAt(0)->x(), 6);
    tip().hideOpened();
    EXPECT_EQ(opened->parent(), nullptr);
  }
}

TEST_F(TipTest, TheNextStageTapClosesEveryPinnedBoxAndStillReachesWhatItHit) {
  moveTo(500, 100);
  const auto older = tip().clickToOpen(std::string("卡片"));
  moveTo(300, 200);
  const auto entry = box(40, 20);
  int entryTaps = 0;
  entry->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++entryTaps; });
  const auto menu = tip().clickToOpen(entry);
  ASSERT_EQ(menu->x(), 315);
  // The box stands at (315, 215) and the entry 6 px inside, covering 321 to 361 by 221 to 241, so
  // this point hits it.
  tapAt(330, 230);  // on the entry inside the first box
  EXPECT_EQ(entryTaps, 1);
  EXPECT_EQ(menu->parent(), nullptr);
  // The older box was not under the tap and closes all the same.
  EXPECT_EQ(older->parent(), nullptr);

  moveTo(300, 200);
  const auto again = tip().clickToOpen(std::string("x"));
  tapAt(5, 5);  // on the stage itself
  EXPECT_EQ(again->parent(), nullptr);
  // The closed boxes left no listeners behind.
  EXPECT_FALSE(stage->hasEventListener(platform::MouseEvent::CLICK));
}

TEST_F(TipTest, ANewOffsetClosesThePinnedBox) {
  const auto opened = tip().clickToOpen(std::string("x"));
  Tip::setOffset({10, 10});
  EXPECT_EQ(opened->parent(), nullptr);
}

// --- Rising text

TEST_F(TipTest, RisingTextFadesInAndRisesForTwentyTwoFrames) {
  tip().textTip(target, "+10", 0x00FF00);
  const auto field = tip().risingText();
  ASSERT_TRUE(field);
  // The text is added beside the target in the target's own parent and not on the tip layer, so
  // its position is in the parent's coordinates.
  EXPECT_EQ(field->parent(), content);
  EXPECT_EQ(field->alpha(), 0);
  EXPECT_EQ(field->text(), "+10");
  EXPECT_EQ(field->getTextFormat().size, 18);
  EXPECT_EQ(field->getTextFormat().bold, true);
  EXPECT_EQ(field->getTextFormat().color, 0x00FF00u);
  EXPECT_DOUBLE_EQ(field->x(), 100 + (40 - field->width()) / 2);
  const double startY = 100 - 27;
  EXPECT_EQ(field->y(), startY);
  for (int k = 1; k <= 21; ++k) {
    stage->pulse();
    SCOPED_TRACE(k);
    ASSERT_EQ(field->parent(), content);
    // Opacity follows a sine: 0 after the first pulse, nearly 1 after the eleventh, and back to
    // sin(3.0), about 0.14, after the twenty-first.
    EXPECT_NEAR(field->alpha(), std::sin(0.15 * (k - 1)), 1e-9);
    // The text stands still for ten pulses and then rises half a pixel with each: 0.5 px at pulse
    // 11, 5.5 px at 21, and 6 px at 22, when it is removed.
    EXPECT_DOUBLE_EQ(field->y(), startY - (k >= 11 ? 0.5 * (k - 10) : 0));
  }
  stage->pulse();
  EXPECT_EQ(field->parent(), nullptr);
  EXPECT_DOUBLE_EQ(field->y(), startY - 6);
  // The frame listener goes together with the text, so nothing runs between two rising texts.
  EXPECT_FALSE(tip().content()->hasEventListener(platform::Event::ENTER_FRAME));
}

TEST_F(TipTest, ASecondRisingTextStartsAgainAtTheNewTarget) {
  const auto other = box(100, 20);
  other->setX(400);
  other->setY(300);
  content->addChild(other);
  tip().textTip(target, "a");
  // Fifteen pulses bring the first text into its rising phase, with seven left. If the count were
  // carried over, the second text would vanish after those seven and not last its full twenty-two.
  for (int k = 0; k < 15; ++k) stage->pulse();
  tip().textTip(other, "b", 0xFF0000);
  const auto field = tip().risingText();
  EXPECT_EQ(field->text(), "b");
  EXPECT_EQ(field->y(), 300 - 27);
  EXPECT_EQ(field->alpha(), 0);
  for (int k = 0; k < 21; ++k) stage->pulse();
  EXPECT_EQ(field->parent(), content);
  stage->pulse();
  EXPECT_EQ(field->parent(), nullptr);
}

}  // namespace
}  // namespace shell
