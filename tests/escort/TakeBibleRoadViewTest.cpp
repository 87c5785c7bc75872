/*
 * Plays the road window through taps, alert boxes and server messages, from opening to quitting.
 * The tests follow a rob and a speed-up through their steps: the checks, the confirmation, the
 * request on the wire and what ends the action. Snapshots rebuild the layout, so a test has to
 * fetch it again after each one. Requests are held apart by the repeat guard, so tests that send
 * twice advance the loop in between.
 */
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "EscortWindowFixture.h"
#include "battle/view/TakeBibleWarView.h"
#include "core/mvc/registry/GlobalFunction.h"
#include "escort/ready/TakeBibleReadyView.h"
#include "escort/road/SpeedWin.h"
#include "mission/Mod_Mission.h"
#include "shell/alert/Alert.h"
#include "support/Tap.h"
#include "ui/ClickItem.h"

namespace escort {
namespace {

using testing::EscortBody;
using testing::kOwn;
using testing::Runner;

class TakeBibleRoadViewTest : public testing::EscortWindowFixture {};

TEST_F(TakeBibleRoadViewTest, TheRoadOpensOnTheSnapshotAndASecondSnapshotLeavesOneLayout) {
  open({{.uid = "b"}}, 2, 4);
  EXPECT_EQ(text("_CanRobTimes"), "可取经2次");
  EXPECT_EQ(text("_CanProtectTimes"), "可抢4次");
  EXPECT_TRUE(part("_OpenReady")->visible());
  // Holding the first layout keeps it alive, so the test can see that it was taken off its parent
  // and not just replaced in the view.
  const auto first = layout();
  road()->show();
  sent(906, 0);
  reply(Mod_Take_Bible::GET_PLAYERS, 908,
        EscortBody().snapshot(1, 0, 4, 0).i32(1).runner({.uid = "c"}).bytes());
  ASSERT_TRUE(layout());
  EXPECT_NE(layout(), first);
  EXPECT_EQ(layout()->teamList(), std::vector<std::string>{"c"});
  EXPECT_FALSE(part("_OpenReady")->visible()) << "no escorts left";
  EXPECT_EQ(first->content()->parent(), nullptr) << "the first layout left the window layer";
  EXPECT_NE(layout()->content()->parent(), nullptr);
}

TEST_F(TakeBibleRoadViewTest, ARobIsCheckedInOrderBeforeItsConfirmation) {
  struct Case {
    Runner runner;
    int robs;
    std::string tip;
  };
  // The second case breaks two rules at once, own runner and no robs left, and must give the tip
  // of the first. The last one also shows that a player's name is escaped before it enters a tip.
  const Case cases[] = {
      {{.uid = kOwn}, 3, "不能抢自己"},
      {{.uid = kOwn}, 0, "不能抢自己"},
      {{.uid = "b"}, 0, "抢夺次数已用完"},
      {{.uid = "b", .name = "<u>乙</u>", .robbed = 2}, 3, "&lt;u&gt;乙&lt;/u&gt;已被抢两次"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip);
    tips.clear();
    open({c.runner}, 1, c.robs);
    tap(layout()->runner(c.runner.uid)->modeType()->Instance());
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_TRUE(tipShows(c.tip)) << tips.front();
    EXPECT_EQ(alertText(), "(no box)");
    road()->close();
  }
}

TEST_F(TakeBibleRoadViewTest, AConfirmedRobDuringTheCoolDownSendsNothing) {
  // The 30 s cool-down does not stop the confirmation box from opening. It is checked only after
  // the yes.
  open({{.uid = "b", .name = "<b>乙</b>", .role = 2}}, 1, 3, 30);
  const auto figure = layout()->runner("b")->modeType()->Instance();
  support::pointAndTap(*stage, *figure);
  EXPECT_NE(alertText().find("【<b>乙</b>】"), std::string::npos) << "the name as text, not markup";
  EXPECT_NE(alertText().find("沙和尚"), std::string::npos) << alertText();
  answerAlert("_yes");
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_TRUE(tipShows("冷却中"));
  // Moving past the repeat guard gives a request that was merely late the time to show up.
  loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  EXPECT_TRUE(game.received().empty());
}

TEST_F(TakeBibleRoadViewTest, ARunnerThatJoinedByPushTakesATapThroughTheStage) {
  open({{.uid = "b"}});
  push(EscortBody().change(0, {.uid = "c", .role = 3}, "c"));
  // The tap goes through the stage by position, unlike a tap handed straight to the figure. It
  // therefore also proves that the newcomer can still be hit after the children were sorted again.
  support::pointAndTap(*stage, *layout()->runner("c")->modeType()->Instance());
  EXPECT_NE(alertText().find("猪八戒"), std::string::npos) << "after the re-sort: " << alertText();
  answerAlert("_no");
}

TEST_F(TakeBibleRoadViewTest, ARobHoldsRewardSentencesUntilItEndsAndNeverSticks) {
  open({{.uid = "b"}});
  tap(layout()->runner("b")->modeType()->Instance());
  answerAlert("_yes");
  const Bytes rob = sent(916, 20);
  EXPECT_EQ(std::string(rob.begin(), rob.begin() + 1), "b");
  EXPECT_TRUE(view->takeBibleWar()->opened());
  // Sentences that arrive during a rob are queued. Once the wait for the report runs out they
  // appear in one box, joined by a line break in the order they came.
  road()->rewardTip("甲");
  road()->rewardTip("乙");
  EXPECT_EQ(alertText(), "(no box)") << "held while the rob is under way";
  loop.advance(TakeBibleRoadView::REPORT_WAIT_MS);
  EXPECT_FALSE(view->takeBibleWar()->opened()) << "no report within 30 s";
  EXPECT_EQ(alertText(), "甲\n乙") << "both held sentences, in order";
  answerAlert("_yes");

  // The second rob is the same record as the first, so it is sent only once the guard has run out.
  loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  tap(layout()->runner("b")->modeType()->Instance());
  answerAlert("_yes");
  sent(916, 20);
  // A refusal ends the rob at once, without the 30 s wait, so the next sentence has nothing to be
  // held for.
  road()->refused();
  EXPECT_FALSE(view->takeBibleWar()->opened()) << "a refusal ends it too";
  road()->rewardTip("丙");
  EXPECT_EQ(alertText(), "丙") << "with no rob under way it shows at once";
}

// The report of a rob uses the same record as a mission's fight. With no rob under way the frame
// must reach the mission's listener and leave warData empty.
TEST_F(TakeBibleRoadViewTest, AReportNoRobAwaitsOpensNothingAndLeavesAMissionsListener) {
  open({});
  int heard = 0;
  const core::DataListener mission([&heard] { ++heard; });
  data.patch(mission::Mod_Mission::Fight_Monster, mission);
  game.send(support::replyFrame(401, {}));
  ASSERT_TRUE(waitFor([&] { return heard == 1; }));
  EXPECT_FALSE(view->takeBibleWar()->warData);
  // A count of exactly 1 shows both that the road left no listener of its own here and that it did
  // not remove the mission's.
  EXPECT_EQ(data.listenerCount(mission::Mod_Mission::Fight_Monster.module,
                               mission::Mod_Mission::Fight_Monster.action),
            1u);
}

TEST_F(TakeBibleRoadViewTest, TheSpeedUpAsksByVipLevelAndIngots) {
  struct Case {
    int vip;
    std::uint32_t ingots;
    std::string box;
    std::size_t tips;
  };
  // VIP 1 gets a box whatever its ingots. VIP 2 gets a tip at 99 ingots and the price question at
  // 100.
  for (const Case& c : {Case{1, 500, "VIP2才能加速", 0}, Case{2, 99, "(no box)", 1},
                        Case{2, 100, "是否花费100元宝加速全程?", 0}}) {
    SCOPED_TRACE(c.vip);
    ctrl.playerCtrl()->ownData->vipLevel = c.vip;
    ingots = c.ingots;
    tips.clear();
    open({{.uid = kOwn, .leftTime = 100}});
    tap(part("_SpeedUp"));
    EXPECT_EQ(alertText(), c.box);
    EXPECT_EQ(tips.size(), c.tips);
    // True when the text begins with these characters, which among the three cases only the price
    // question does.
    if (c.box.rfind("是否", 0) == 0) {
      answerAlert("_yes");
      const Bytes speed = sent(921, 21);
      EXPECT_EQ(std::string(speed.begin(), speed.begin() + 16), kOwn);
      EXPECT_EQ(speed[20], 1);
    } else if (c.vip == 1) {
      // The VIP notice is a box too and has to be answered before the next case. The tip case
      // opened none.
      answerAlert("_no");
    }
    road()->close();
    loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  }
}

TEST_F(TakeBibleRoadViewTest, TheSpeedUpDialogOffersTheRolesPricesAndSendsTheChosenOption) {
  // The prices belong to role 2, the role of the own runner on the road.
  open({{.uid = kOwn, .role = 2, .leftTime = 1500}});
  layout()->showSpeedWin(2);
  const auto dialog = layout()->speedWin();
  ASSERT_TRUE(dialog);
  const auto child = [&dialog](const char* name) { return dialog->getChild(name); };
  const auto checked = [&child](const char* name) {
    return std::dynamic_pointer_cast<ui::ClickItem>(child(name))->checked();
  };
  const auto offer = [&child](const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(child(name))->text();
  };
  EXPECT_EQ(offer("_t0"), "1：花费 30 元宝，加速10分钟。");
  EXPECT_EQ(offer("_t1"), "2：花费 55 元宝，加速20分钟。");
  EXPECT_EQ(dialog->content()->parent(), layout()->content());
  EXPECT_FALSE(checked("_r0"));
  EXPECT_FALSE(checked("_r1"));
  tap(child("_ok"));
  // Byte 20, just after the GUID field, carries the option: 0 for the 10-minute offer and 1 for
  // the 20-minute one.
  EXPECT_EQ(sent(921, 21)[20], 1) << "no choice made: the 20-minute offer";
  EXPECT_EQ(dialog->content()->parent(), nullptr);

  loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  layout()->showSpeedWin(2);
  // The dialog is only taken off its parent when it closes, and the same object is shown again.
  EXPECT_EQ(layout()->speedWin(), dialog) << "made once";
  // The text selects its offer just as the box beside it does, and choosing one offer clears the
  // other.
  tap(child("_t0"));
  EXPECT_TRUE(checked("_r0"));
  tap(child("_r1"));
  EXPECT_FALSE(checked("_r0"));
  EXPECT_TRUE(checked("_r1"));
  tap(child("_r0"));
  tap(child("_r0"));
  EXPECT_TRUE(checked("_r0")) << "a tap on the chosen offer keeps it";
  tap(child("_ok"));
  const Bytes low = sent(921, 21);
  EXPECT_EQ(std::string(low.begin(), low.begin() + 16), kOwn);
  EXPECT_EQ(low[20], 0);

  // With the guard run out, a request sent by one of the closing buttons would get through, so the
  // silence checked below is not the guard's doing.
  loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  for (const char* leave : {"_cancel", "TitleWindowClose"}) {
    layout()->showSpeedWin(2);
    tap(core::GlobalFunction::getUI(leave, dialog->content()));
    EXPECT_EQ(dialog->content()->parent(), nullptr) << leave;
  }
  EXPECT_FALSE(game.waitForBytes(loop, 1, std::chrono::milliseconds(100)))
      << "closing sends nothing";
  // The dialog hangs in the layout's content, so closing the road while it is open has to remove
  // it as well.
  layout()->showSpeedWin(2);
  road()->close();
  EXPECT_EQ(dialog->content()->parent(), nullptr) << "the road's clear takes it off";
}

// hasEvent is false while the road is open and true again after quitting. One tap has to close
// both windows, or the preparation window would stay behind without its road.
TEST_F(TakeBibleRoadViewTest, TheQuitButtonClosesThePreparationWindowTooAndGivesTheKeysBack) {
  open({});
  EXPECT_FALSE(view->hasEvent());
  tap(part("_OpenReady"));
  ASSERT_TRUE(waitFor([&] { return view->takeBibleReady()->inStage(); }));
  tap(part("_Quit"));
  EXPECT_FALSE(road()->inStage());
  EXPECT_FALSE(view->takeBibleReady()->inStage());
  EXPECT_TRUE(view->hasEvent());
}

}  // namespace
}  // namespace escort
