/*
 * Drives the Practice countdown and the ItemGetPanel reward list through their public calls, then
 * reads the results back from named text fields, pictures and callbacks. Time moves when a test
 * advances the loop, and end times are given on that loop's timer. Taps go straight to the buttons
 * as click events.
 */
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "scene/ItemGetPanel.h"
#include "scene/Practice.h"
#include "shell/effects/MovieEffect.h"
#include "shell/tip/Tip.h"
#include "ui/Image.h"

namespace scene {
namespace {

class PanelsTest : public testing::PanelFixture {
 protected:
  // A child that is missing or is no TextField yields "(none)", so the comparison fails with a
  // readable value instead of dereferencing null. The holder itself must not be null.
  std::string text(const platform::SpritePtr& holder, const char* name) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName(name));
    return field ? field->text() : "(none)";
  }
  // The hover text registered on the speed-up button.
  std::string hover(const Practice& panel) {
    // Tip keeps its targets keyed by the display object, so the button itself is the lookup key.
    // The two fallback strings tell an absent registration from content that is not a text field.
    const auto& targets = shell::Tip::getInstance().targets();
    const auto found = targets.find(panel.speed1());
    if (found == targets.end() || found->second.contents.empty()) return "(none)";
    const auto field =
        std::dynamic_pointer_cast<platform::TextField>(found->second.contents.front());
    return field ? field->text() : "(no text)";
  }
};

// The clock text drops part seconds while the hover text rounds minutes up: 59500 ms shows
// 00:00:59 yet 1 minute, and 90000 ms shows 00:01:30 yet 2 minutes.
TEST_F(PanelsTest, PracticeShowsTimeLeftHoverMinutesAndSpeedUpUnits) {
  struct Case {
    std::int64_t leftMs;
    const char* time;
    const char* hoverText;
    int units;
  };
  for (const Case& c : {Case{90000, "今日剩余时间：00:01:30", "立即完成剩余2分钟", 6},
                        Case{59500, "今日剩余时间：00:00:59", "立即完成剩余1分钟", 3}}) {
    SCOPED_TRACE(c.leftMs);
    const auto panel = Practice::create();
    std::vector<std::pair<int, int>> asked;
    panel->onSpeed = [&](int kind, int units) { asked.emplace_back(kind, units); };
    // The panel takes the moment of the end, not a duration, so the time left is added to the
    // current timer.
    panel->setPraticeTime(loop.getTimer() + c.leftMs);
    EXPECT_EQ(text(panel->content(), "TFTime"), c.time);
    EXPECT_EQ(hover(*panel), c.hoverText);
    tap(panel->speed1());
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, c.units}}));
  }
}

TEST_F(PanelsTest, PracticeRefreshFollowsTheClockUntilNoSecondIsLeft) {
  const auto panel = Practice::create();
  panel->setPraticeTime(loop.getTimer() + 2500);
  loop.advance(1000);
  EXPECT_EQ(text(panel->content(), "TFTime"), "今日剩余时间：00:00:01");
  EXPECT_TRUE(panel->refreshing());
  // 1000 + 1600 = 2600 ms passes the end at 2500, so the refresh meets a time left below zero and
  // must stop itself.
  loop.advance(1600);
  EXPECT_EQ(text(panel->content(), "TFTime"), "今日剩余时间：00:00:00");
  EXPECT_FALSE(panel->refreshing());
}

// A refresh that comes after the end (the app was paused) shows no time left and stops.
TEST_F(PanelsTest, PracticeEndBehindTheClockShowsZeroAndStops) {
  loop.advance(10000);
  const auto panel = Practice::create();
  std::vector<int> units;
  panel->onSpeed = [&](int, int u) { units.push_back(u); };
  // The end lies 20 seconds behind the timer; the negative difference has to come out as 0 in the
  // time, the minutes and the units.
  panel->setPraticeTime(loop.getTimer() - 20000);
  EXPECT_EQ(text(panel->content(), "TFTime"), "今日剩余时间：00:00:00");
  EXPECT_EQ(hover(*panel), "立即完成剩余0分钟");
  EXPECT_FALSE(panel->refreshing());
  tap(panel->speed1());
  // The tap is still reported with 0 units, so whoever handles onSpeed must cope with zero.
  EXPECT_EQ(units, std::vector<int>{0});
}

TEST_F(PanelsTest, PracticeCloseReportsOnceAndRestsBelowTheScene) {
  const auto panel = Practice::create();
  int closed = 0;
  panel->onClose = [&] { ++closed; };
  panel->start();
  panel->setToY(200);
  panel->play();
  // No time is advanced after play(), so the panel has to be at its target already.
  ASSERT_EQ(panel->y(), 200);
  tap(panel->content()->getChildByName("BtnClose"));
  EXPECT_EQ(closed, 1);
  // 480 is the height of the fixture's stage, which puts the panel's top edge just past the
  // bottom.
  EXPECT_EQ(panel->toY(), 480);
  EXPECT_EQ(panel->y(), 480);
  panel->setExp(1200);
  EXPECT_EQ(text(panel->content(), "TFExp"), "今日累计获得：1200经验");
  panel->end();
  EXPECT_FALSE(panel->content()->parent());
}

TEST_F(PanelsTest, ItemListFillsSlotsInOrderAndEmptiesTheList) {
  ItemGetPanel panel;
  std::deque<ItemGetPanel::Entry> list{{"<b>甲</b>×2", "icons/goods/a.jpg"},
                                       {"乙×1", "icons/goods/b.jpg"}};
  // The list is passed by reference and drained by the panel. Markup is parsed, so "<b>甲</b>×2"
  // reads back as "甲×2".
  panel.updateItemList(list);
  EXPECT_TRUE(list.empty());
  const auto slot = [&](int i) {
    return std::dynamic_pointer_cast<platform::Sprite>(panel.getChild("_item" + std::to_string(i)));
  };
  EXPECT_EQ(text(slot(0), "_txt"), "甲×2");
  EXPECT_EQ(text(slot(1), "_txt"), "乙×1");
  EXPECT_EQ(text(slot(2), "_txt"), "");
  ASSERT_TRUE(panel.picture(0));
  EXPECT_EQ(panel.picture(0)->url, "icons/goods/a.jpg");
  EXPECT_EQ(panel.picture(0)->parent(), slot(0));
  EXPECT_EQ(panel.picture(0)->x(), 13);
  EXPECT_EQ(panel.picture(0)->y(), 14);
  EXPECT_FALSE(panel.picture(2));

  // More entries than slots: the list still empties, the extra entry goes nowhere.
  std::deque<ItemGetPanel::Entry> four{
      {"1", "a.jpg"}, {"2", "b.jpg"}, {"3", "c.jpg"}, {"4", "d.jpg"}};
  // Held so that the replaced picture can still be asked for its parent after the refill.
  const auto earlier = panel.picture(0);
  panel.updateItemList(four);
  EXPECT_TRUE(four.empty());
  EXPECT_EQ(text(slot(2), "_txt"), "3");
  EXPECT_FALSE(earlier->parent());
  // Slot 0 has been filled twice and slot 2 once; equal child counts show that the refill left no
  // old picture behind.
  EXPECT_EQ(slot(0)->numChildren(), slot(2)->numChildren());
}

TEST_F(PanelsTest, ItemPanelAnimatesOnStageAndCloseEmptiesIt) {
  ItemGetPanel panel;
  const auto mc = std::dynamic_pointer_cast<platform::MovieClip>(panel.getChild("_mc"));
  ASSERT_TRUE(mc);
  const auto layer = view->structure()->tipLayer();
  // The second round shows that a closed panel can be filled and shown again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    std::deque<ItemGetPanel::Entry> list{{"甲", "icons/goods/a.jpg"}};
    panel.updateItemList(list);
    // Counted before the mask goes up, so the final check proves that closing the panel also takes
    // the mask away.
    const int layers = popup().numChildren();
    popup().addMask(true, 0.6);
    layer->addChild(panel.content());
    // Adding the content to a layer on the stage is enough to start the effect and move the clip
    // to frame 2; no separate start call is made.
    EXPECT_TRUE(panel.effect()->isPlaying());
    EXPECT_EQ(mc->currentFrame(), 2);
    tap(panel.getChild("_btnGet"));
    EXPECT_FALSE(panel.content()->parent());
    EXPECT_FALSE(panel.effect()->isPlaying());
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_FALSE(panel.picture(0));
    EXPECT_EQ(text(std::dynamic_pointer_cast<platform::Sprite>(panel.getChild("_item0")), "_txt"),
              "");
    EXPECT_EQ(popup().numChildren(), layers);
  }
}

}  // namespace
}  // namespace scene
