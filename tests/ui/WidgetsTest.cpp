/*
 * Tests a set of small controls against a stage of 800 by 480 whose loop runs on a manual clock.
 * Time passes when a test calls loop.advance, frames pass when it calls stage->pulse, and pointer
 * input is fed in through stage->input(), so results do not depend on real time. Some of the
 * controls keep static or shared state, which their tests clear or hide again at the end.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/utils/LangTable.h"
#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "ui/BitmapAnimation.h"
#include "ui/ChangeColor.h"
#include "ui/ChatField.h"
#include "ui/CustomMouseCursor.h"
#include "ui/Drag.h"
#include "ui/Menu.h"
#include "ui/ScrollBar.h"

using platform::Loop;

// The loop is declared before the stage because the stage is constructed from it; it is therefore
// also destroyed after it.
struct WidgetsTest : ::testing::Test {
  Loop loop{Loop::Clock::Manual};
  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(loop, 800, 480);
};

TEST_F(WidgetsTest, ChangeColorShortensMoneyWithTheUnitTextsOfTheLanguageTable) {
  // Texts 21 and 22 become the units for ten thousand and for a hundred million.
  core::test::loadLangTable({{21, "w"}, {22, "y"}});
  const std::pair<double, const char*> cases[] = {
      {9999, "9999"}, {10000, "1w"}, {99999999, "9999w"}, {100000000, "1y"}, {3.5e8, "3y"}};
  // Amounts are cut and not rounded: 99999999 stays at 9999w and 3.5e8 shows 3y.
  for (const auto& [v, text] : cases) EXPECT_EQ(ui::ChangeColor::shorten(v), text);
}

TEST_F(WidgetsTest, ChangeColorBlinksOldValueThenShowsNew) {
  auto field = std::make_shared<platform::TextField>();
  ui::ChangeColor blink(loop);
  // The first value of an empty field is shown at once; there is no old value to blink.
  blink.textColorForCoins(field, 5, 0x00FF00);
  EXPECT_EQ(field->text(), "5");
  EXPECT_FALSE(blink.playing());
  blink.textColorForCoins(field, 7, 0x00FF00);
  std::vector<std::pair<std::string, std::uint32_t>> seen;
  // Seven steps of 100 ms: the old value changes colour for six of them, and the seventh brings
  // the new value in white and ends the blink.
  for (int i = 0; i < 7; ++i) {
    loop.advance(100);
    seen.emplace_back(field->text(), field->getTextFormat(0, 1).color.value_or(0));
  }
  const std::vector<std::pair<std::string, std::uint32_t>> expected{
      {"5", 0x00FF00}, {"5", 0xFFFFFF}, {"5", 0x00FF00}, {"5", 0xFFFFFF},
      {"5", 0x00FF00}, {"5", 0xFFFFFF}, {"7", 0xFFFFFF}};
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(blink.playing());
}

TEST_F(WidgetsTest, ChangeColorChangesDuringBlinkEndWithLastValue) {
  auto field = std::make_shared<platform::TextField>();
  ui::ChangeColor blink(loop);
  blink.textColorForCpom(field, "1", 0xFF0000);
  // The first of these starts a blink and the others arrive 100 ms apart while it runs.
  for (const char* v : {"2", "3", "4"}) {
    blink.textColorForCpom(field, v, 0xFF0000);
    loop.advance(100);
  }
  // 900 ms after the first change and 700 ms after the last, enough for a whole blink even if the
  // last write had begun it anew.
  loop.advance(600);
  EXPECT_EQ(field->text(), "4");
  EXPECT_FALSE(blink.playing());
}

TEST_F(WidgetsTest, BitmapAnimationStepsFinishesAndStopsOffStage) {
  auto frames = std::make_shared<ui::BitmapAnimation::FrameList>();
  for (int i = 0; i < 3; ++i) frames->push_back(std::make_shared<platform::BitmapData>(4, 4));
  auto anim = ui::BitmapAnimation::create(frames);
  EXPECT_EQ(anim->picture()->bitmapData(), (*frames)[0]);
  int finishes = 0;
  anim->addEventListener("finish", [&](platform::Event&) { ++finishes; });
  stage->addChild(anim);
  // The first pulse still shows the first picture, so three pulses reach the third one and its
  // finish event.
  for (int i = 0; i < 3; ++i) stage->pulse();
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(anim->picture()->bitmapData(), (*frames)[2]);
  // Staying on the last picture fires finish again, so a listener has to cope with repeats.
  stage->pulse();
  EXPECT_EQ(finishes, 2);

  // Frames are numbered from 1: frame 0 shows no picture for one pulse, and stopAtFrame(2) below
  // shows the element at index 1.
  anim->playFromFrame(0);
  stage->pulse();
  EXPECT_EQ(anim->picture()->bitmapData(), nullptr);
  stage->pulse();
  EXPECT_EQ(anim->picture()->bitmapData(), (*frames)[0]);

  // Leaving the stage stops the animation, and coming back does not start it again.
  stage->removeChild(anim);
  stage->addChild(anim);
  EXPECT_FALSE(anim->playing());
  anim->stopAtFrame(2);
  EXPECT_EQ(anim->picture()->bitmapData(), (*frames)[1]);

  // The list constructor gets a count and a value here, so this is one picture; such an animation
  // reports no finish.
  auto single = ui::BitmapAnimation::create(
      std::make_shared<ui::BitmapAnimation::FrameList>(1, (*frames)[0]));
  int singleFinishes = 0;
  single->addEventListener("finish", [&](platform::Event&) { ++singleFinishes; });
  stage->addChild(single);
  stage->pulse();
  EXPECT_EQ(singleFinishes, 0);
}

TEST_F(WidgetsTest, BitmapAnimationRateTwoChangesEverySecondFrame) {
  auto frames = std::make_shared<ui::BitmapAnimation::FrameList>();
  for (int i = 0; i < 3; ++i) frames->push_back(std::make_shared<platform::BitmapData>(4, 4));
  // The last argument is the rate: each picture is held for two pulses, the first one included.
  auto anim = ui::BitmapAnimation::create(frames, std::nullopt, std::nullopt, 2);
  stage->addChild(anim);
  std::vector<platform::BitmapDataPtr> shown;
  for (int i = 0; i < 4; ++i) {
    stage->pulse();
    shown.push_back(anim->picture()->bitmapData());
  }
  EXPECT_EQ(shown, (std::vector<platform::BitmapDataPtr>{(*frames)[0], (*frames)[0], (*frames)[1],
                                                         (*frames)[1]}));
}

TEST_F(WidgetsTest, MenuReusesCellsAndReportsData) {
  ui::Menu menu;
  menu.initList({"a", "b", "c", "d", "e"});
  // The first list left five cells. This shorter one keeps them all as children, with the cells
  // after the first at y 0 and deaf to the mouse. The data is wrapped as std::string because
  // std::any_cast<std::string> would throw on a stored string literal.
  menu.initList({"x", std::nullopt}, std::vector<std::any>{std::string("dx"), 2}, 40, 18, 2);
  ASSERT_EQ(menu.numChildren(), 5);
  for (int i = 1; i < 5; ++i) {
    auto cell = menu.getChildAt(i);
    EXPECT_EQ(cell->y(), 0);
    EXPECT_FALSE(std::static_pointer_cast<platform::TextField>(cell)->mouseEnabled());
  }
  // The width passed in is a lower bound; longer texts may widen the menu.
  EXPECT_GE(menu.maxW, 40);
  std::any got;
  menu.onTextClick = [&](const std::any& d) { got = d; };
  platform::Event click("click");
  menu.getChildAt(0)->dispatchEvent(click);
  EXPECT_EQ(std::any_cast<std::string>(got), "dx");
}

TEST_F(WidgetsTest, DragIsClampedToTheUsableStage) {
  auto window = std::make_shared<platform::Sprite>();
  window->graphics().beginFill(0, 1);
  window->graphics().drawRect(0, 0, 200, 100);
  auto handle = std::make_shared<platform::Sprite>();
  handle->graphics().beginFill(0, 1);
  handle->graphics().drawRect(0, 0, 200, 20);
  window->addChild(handle);
  stage->addChild(window);
  window->setX(100);
  window->setY(100);
  auto& drag = ui::Drag::getInstance();
  drag.addTarget(handle, window);
  // Adding the same handle again must not add a second listener, or one removeTarget call would
  // not be enough.
  drag.addTarget(handle, window);
  EXPECT_EQ(handle->listenerCount(), 1u);
  // The window is grabbed 10 px inside its corner, so a pointer at 150 puts it at 140. The upper
  // limits are the stage less the window: 800 - 200 is 600 and 480 - 100 is 380.
  struct Case {
    double toX, toY, x, y;
  } cases[] = {{-500, 110, 0, 100}, {2000, 110, 600, 100}, {150, 2000, 140, 380}};
  for (const auto& c : cases) {
    // The previous case has moved the window, so it goes back under the grab point.
    window->setX(100);
    window->setY(100);
    stage->input().pointerDown(110, 110);
    stage->input().pointerMove(c.toX, c.toY);
    stage->input().pointerUp(c.toX, c.toY);
    EXPECT_EQ(window->x(), c.x) << c.toX;
    EXPECT_EQ(window->y(), c.y) << c.toY;
  }
  drag.removeTarget(handle);
  EXPECT_EQ(handle->listenerCount(), 0u);
}

TEST_F(WidgetsTest, HighestCursorKindWins) {
  auto layer = std::make_shared<platform::Sprite>();
  stage->addChild(layer);
  ui::CustomMouseCursor::init(layer, stage.get());
  auto farm = std::make_shared<platform::Sprite>();
  auto war = std::make_shared<platform::Sprite>();
  ui::CustomMouseCursor::showMouseCursor(0, farm);
  // Both kinds are now registered, but the layer shows just the higher one.
  ui::CustomMouseCursor::showMouseCursor(ui::CustomMouseCursor::Map2Cursor, war);
  EXPECT_EQ(ui::CustomMouseCursor::current(), war);
  EXPECT_FALSE(ui::CustomMouseCursor::systemPointerVisible());
  // The lower kind was kept while covered, so it returns without being shown again.
  ui::CustomMouseCursor::hideMouseCursor(ui::CustomMouseCursor::Map2Cursor);
  EXPECT_EQ(ui::CustomMouseCursor::current(), farm);
  EXPECT_EQ(layer->numChildren(), 1);
  // Clears the static cursor state, which would otherwise reach beyond this test.
  ui::CustomMouseCursor::hide();
  EXPECT_EQ(ui::CustomMouseCursor::current(), nullptr);
  EXPECT_TRUE(ui::CustomMouseCursor::systemPointerVisible());
  EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(WidgetsTest, ChatCodesAreReplacedByGaps) {
  // A code is an asterisk with two digits: *500 gives 50 and leaves the last 0 as text, *5 is too
  // short, and *51 has the right shape but is left alone.
  struct Case {
    const char* in;
    std::vector<std::string> codes;
    const char* html;
  } cases[] = {
      {"a*05", {"05"}, "a<font size=\"24\">#  </font>"},
      {"*59Bob", {"59"}, "<font size=\"24\">#</font>Bob"},
      {"*51 *5", {}, "*51 *5"},
      {"*500", {"50"}, "<font size=\"24\">#  </font>0"},
  };
  for (const auto& c : cases) {
    auto r = ui::ChatField::replaceCodes(c.in, "#");
    EXPECT_EQ(r.codes, c.codes) << c.in;
    std::string want = c.html;
    auto pos = want.find("#  ");
    // Rows written with two spaces after the mark are compared with one. The npos test is needed
    // because replace throws on a position past the end.
    if (pos != std::string::npos) want.replace(pos, 3, "# ");
    EXPECT_EQ(r.html, want) << c.in;
  }
}

TEST_F(WidgetsTest, ChatFacesSitOverTheirOwnGaps) {
  // The factories are static, so they are cleared here and at the end to keep tests apart.
  ui::ChatField::clearCountenances();
  int made = 0;
  ui::ChatField::addCountenance("eip05", [&] {
    ++made;
    return std::make_shared<platform::Sprite>();
  });
  ui::ChatField field(400, 20);
  int changes = 0;
  field.addEventListener("change", [&](platform::Event&) { ++changes; });
  // The text has an ideographic space of its own at index 3, so a face placed over the first such
  // character would land wrongly.
  field.setText("hi \u3000x*05");
  ASSERT_EQ(field.emoticonLayer()->numChildren(), 1);
  const std::string plain = field.textField()->text();
  // The face's gap is the second ideographic space: index of "x" + 1.
  const int gap = 5;
  auto box = field.textField()->getCharBoundaries(gap);
  ASSERT_TRUE(box);
  EXPECT_EQ(field.emoticonLayer()->getChildAt(0)->x(), box->x);
  EXPECT_EQ(field.emoticonLayer()->getChildAt(0)->y(), box->y + 3);
  // Three codes but two faces, since no factory is registered for 07; the empty entry adds none.
  field.setMultiText({std::string("*05"), std::nullopt, std::string("*05*07")});
  EXPECT_EQ(field.emoticonLayer()->numChildren(), 2);
  // One change event for setText and one for setMultiText, however many parts it got.
  EXPECT_EQ(changes, 2);
  // The face shown before is reused; only the second one is new.
  EXPECT_EQ(made, 2);
  ui::ChatField::clearCountenances();
}

struct ScrollFixture : WidgetsTest {
  // The content rests at y 50, so a scroll position counted from 0 instead of from the resting
  // place shows up in the checks.
  std::shared_ptr<platform::Sprite> content(double h) {
    auto c = std::make_shared<platform::Sprite>();
    c->graphics().beginFill(0xFF0000, 1);
    c->graphics().drawRect(0, 0, 100, h);
    c->setY(50);
    stage->addChild(c);
    return c;
  }
};

TEST_F(ScrollFixture, FittingContentGetsNoMaskAndGreyArrows) {
  auto c = content(100);
  auto bar = ui::ScrollBar::create();
  // View size and options are set before setTarget, which measures the content against them.
  bar->setShowWidth(100);
  bar->setShowHeight(200);
  bar->setVisibleScrollbar(false);
  bar->setTarget(c);
  EXPECT_EQ(bar->maskShape(), nullptr);
  EXPECT_FALSE(bar->getChildByName("_ScrollIcon")->visible());
  EXPECT_FALSE(bar->getChildByName("_UpBtn")->visible());
  // The single filter is the grey look of an arrow that has nothing to scroll.
  EXPECT_EQ(bar->getChildByName("_UpBtn")->filters().size(), 1u);
  EXPECT_EQ(c->y(), 50);
}

TEST_F(ScrollFixture, TallContentShowsTopThenArrowsAndWheelScroll) {
  auto c = content(600);
  auto bar = ui::ScrollBar::create();
  bar->setShowWidth(100);
  bar->setShowHeight(300);
  bar->setMoveNum(2);
  bar->setTarget(c);
  ASSERT_NE(bar->maskShape(), nullptr);
  // 300 of 600 px are visible, so the thumb takes half the track.
  EXPECT_DOUBLE_EQ(bar->thumbLength(), bar->trackHeight() / 2);
  EXPECT_DOUBLE_EQ(c->y(), 52);  // the top, moveNum below the resting y
  const double rate = bar->rate();
  platform::Event click("click");
  bar->getChildByName("_UpBtn")->dispatchEvent(click);
  // The handle runs against the content: travel() stands for the top of the content and 0 for its
  // bottom. A click moves it by 5, and dividing by rate turns that into content pixels.
  EXPECT_DOUBLE_EQ(bar->handleY(), bar->travel() - 5);
  EXPECT_NEAR(c->y(), 52 - 5 / rate, 1e-9);
  // More clicks than the travel needs, to show that the handle stops at 0 and the content at 50 -
  // (600 - 300).
  for (int i = 0; i < 100; ++i) bar->getChildByName("_UpBtn")->dispatchEvent(click);
  EXPECT_EQ(bar->handleY(), 0);
  EXPECT_NEAR(c->y(), 50 - 300, 1e-9);
  // The wheel is heard where the pointer is, so it is moved over the content first.
  stage->input().pointerMove(20, 60);
  stage->input().wheel(-1);
  EXPECT_EQ(bar->handleY(), 5);
}

TEST_F(ScrollFixture, ShowBottomAndReassignAfterNone) {
  auto c = content(600);
  auto bar = ui::ScrollBar::create();
  bar->setShowWidth(100);
  bar->setShowHeight(300);
  bar->setShowBottom(true);
  bar->setTarget(c);
  EXPECT_DOUBLE_EQ(c->y(), 50 - 300);
  bar->setTarget(nullptr);
  EXPECT_EQ(bar->parent(), nullptr);
  EXPECT_EQ(c->mask(), nullptr);
  // Puts the content back at its resting y by hand, so the new end is 50 - (900 - 300).
  c->setY(50);
  c->graphics().clear();
  c->graphics().beginFill(0xFF0000, 1);
  c->graphics().drawRect(0, 0, 100, 900);
  bar->setTarget(c);
  EXPECT_DOUBLE_EQ(c->y(), 50 - 600);
}

TEST_F(ScrollFixture, ContentRefilledShorterAndAssignedAgainFits) {
  auto c = content(600);
  auto bar = ui::ScrollBar::create();
  bar->setShowWidth(100);
  bar->setShowHeight(300);
  bar->setTarget(c);
  ASSERT_NE(bar->maskShape(), nullptr);
  c->graphics().clear();
  c->graphics().beginFill(0xFF0000, 1);
  c->graphics().drawRect(0, 0, 100, 200);
  // The same object is assigned again, and setTarget must still measure it anew: 200 now fits in
  // 300, so the mask goes and the thumb fills the track.
  bar->setTarget(c);
  EXPECT_EQ(bar->maskShape(), nullptr);
  EXPECT_DOUBLE_EQ(bar->thumbLength(), bar->trackHeight());
  EXPECT_EQ(c->height(), 200);
}

TEST_F(ScrollFixture, DraggingContentDownAtTheTopChangesNothing) {
  auto c = content(600);
  auto bar = ui::ScrollBar::create();
  bar->setShowWidth(100);
  bar->setShowHeight(300);
  bar->setTarget(c);
  const double top = c->y();
  stage->input().pointerDown(20, 100);
  // At the top there is nothing above to reveal, so pulling down by 100 leaves y alone.
  stage->input().pointerMove(20, 200);
  stage->input().pointerUp(20, 200);
  EXPECT_EQ(c->y(), top);
  stage->input().pointerDown(20, 200);
  // Pulling up by 50 does scroll, which shows that the earlier drag was stopped by the limit and
  // not ignored.
  stage->input().pointerMove(20, 150);
  EXPECT_LT(c->y(), top);
  stage->input().pointerUp(20, 150);
  EXPECT_FALSE(bar->dragging());
}
