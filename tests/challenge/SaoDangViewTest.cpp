/*
 * Drives the normal sweep window against a scripted server and checks the requests, boxes and tips
 * that result. A test opens the window, sets slots, points and a radio, taps a button and compares
 * the five-field requests that went out. push() then feeds an update back, and it is this update,
 * not the tap, that puts the window into its running state. sent() also clears what the server
 * received, so a test collects its expected requests before it asks nothingSent(). The last test
 * needs no window and checks the text of a log row.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SweepFixture.h"
#include "challenge/SaoDang.h"
#include "challenge/SaoDangHeroView.h"
#include "challenge/SaoDangItem.h"
#include "challenge/SaoDangView.h"
#include "crafting/Equip.h"
#include "crafting/EquipView.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/stepper/NumStepper.h"
#include "ui/ClickItem.h"

namespace challenge {
namespace {

class SaoDangViewTest : public testing::SweepFixture {
 protected:
  // 1101 comes back as the fourth field of the requests below.
  SaoDangViewTest() { sweep()->missionId = 1101; }
  ~SaoDangViewTest() override {
    // Goes through the popup layer because window()->close() asks a question first while a sweep
    // is running.
    if (window()->inStage()) popup().closeView(*window());
  }

  std::shared_ptr<SaoDangView> window() { return view->saoDang(); }
  void open() { showWindow(*window()); }
  platform::DisplayObjectPtr part(const char* name) { return window()->getControlByName(name); }
  bool shown(const char* name) { return part(name)->visible(); }
  std::string text(const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(part(name))->text();
  }
  void choose(const char* radio) {
    std::dynamic_pointer_cast<ui::ClickItem>(part(radio))->setChecked(true);
  }
  void setAutoSell(bool on) {
    std::dynamic_pointer_cast<ui::ClickItem>(part("_CheckBox"))->setChecked(on);
  }
  shell::NumStepper& stepper() { return *window()->layout()->stepper(); }
};

TEST_F(SaoDangViewTest, StartChecksTheBagThenTheRoundsThenTheActionPoints) {
  struct Case {
    int slots;
    bool autoSell;
    const char* radio;
    int points;
    std::string alert;  // the box that asks first, answered Yes
    std::vector<std::string> tips;
    bool sends;
  };
  // With auto-sell off, 0 slots stop the start and 2 slots ask; with it on, neither box appears.
  // The last two rows have room but 4 points, less than the 5 a round costs: _R2 takes its rounds
  // from the stepper, which has dropped to 0, while _R0 ignores the stepper and fails on the
  // points instead.
  const Case cases[] = {
      {0, false, "_R2", 60, "背包已满", {}, false},
      {2, false, "_R2", 60, "背包将满", {}, true},
      {2, true, "_R2", 60, "(no box)", {}, true},
      {0, true, "_R2", 60, "(no box)", {}, true},
      {20, false, "_R2", 4, "(no box)", {"轮数为0"}, false},
      {20, false, "_R0", 4, "(no box)", {"体力耗尽"}, false},
  };
  open();
  // The cases share one open window, so each sets all of its inputs again. A case that sends
  // leaves the window idle, since no update follows, and Start can be tapped again in the next
  // one.
  for (const Case& c : cases) {
    setFreeSlots(c.slots);
    setActionPoints(c.points);
    // Makes the stepper take in the new points before Start reads it.
    window()->update();
    setAutoSell(c.autoSell);
    choose(c.radio);
    tips.clear();
    tap(part("_BtnStart"));
    EXPECT_EQ(alertText(), c.alert) << c.slots << c.radio;
    if (c.alert == "背包将满") {
      // This row tries both answers: No sends nothing, and a second Start with Yes sends the
      // request.
      answerAlert("_no");
      EXPECT_TRUE(nothingSent());
      tap(part("_BtnStart"));
      answerAlert("_yes");
    } else if (c.alert != "(no box)") {
      answerAlert("_yes");
    }
    EXPECT_EQ(tipTexts(), c.tips) << c.slots << c.radio;
    if (c.sends) {
      EXPECT_EQ(sent(1), (std::vector<std::vector<int>>{{0, 2, c.autoSell ? 1 : 0, 1101, -1}}));
    } else {
      EXPECT_TRUE(nothingSent()) << c.slots << c.radio;
    }
  }
}

TEST_F(SaoDangViewTest, TheStepperFollowsTheActionPointsAndTheModeDecidesTheRounds) {
  // A round costs 5 points, so 9 points pay for one round and the minimum is 1. With 4 points no
  // round can be paid, and minimum, value and cost all drop to 0.
  setActionPoints(9);
  open();
  EXPECT_EQ(stepper().minnum(), 1);
  EXPECT_EQ(stepper().value(), 1);
  EXPECT_EQ(text("_txtCost"), "消耗体力：5");
  setActionPoints(4);
  window()->update();
  EXPECT_EQ(stepper().minnum(), 0);
  EXPECT_EQ(stepper().value(), 0);
  EXPECT_EQ(text("_txtCost"), "消耗体力：0");

  setActionPoints(60);
  window()->update();
  // 60 points pay for up to 12 rounds, so 7 is accepted and costs 7 * 5 = 35.
  stepper().setValue(7);
  EXPECT_EQ(text("_txtCost"), "消耗体力：35");
  // The stepper still holds 7, but _R0 sends -1 in the rounds field.
  choose("_R0");
  tap(part("_BtnStart"));
  EXPECT_EQ(sent(1), (std::vector<std::vector<int>>{{0, -1, 0, 1101, -1}}));
  // A tap on the stepper chooses the rounds again.
  stepper().content()->dispatchEvent(platform::Event(platform::MouseEvent::MOUSE_DOWN, true));
  EXPECT_TRUE(std::dynamic_pointer_cast<ui::ClickItem>(part("_R2"))->checked());
}

TEST_F(SaoDangViewTest, UpdatesSwitchTheRunningStateAndStopAndCloseGoOut) {
  open();
  tap(part("_BtnStart"));
  EXPECT_EQ(sent(1).size(), 1u);
  EXPECT_TRUE(shown("_BtnStart")) << "idle until an update says the sweep runs";
  push({.mode = 0, .stop = 0, .autoSell = 1, .remainCount = 2, .round = 0});
  EXPECT_FALSE(shown("_BtnStart"));
  EXPECT_FALSE(shown("_BtnClose"));
  EXPECT_FALSE(shown("_Radios"));
  EXPECT_TRUE(shown("_BtnCancel"));
  const auto rounds = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(part("_McTime"));
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(rounds->getChildByName("_Txt"))->text(),
            "剩余2轮");
  // The test never ticks the box: the tick comes from autoSell = 1 in the update, and the box is
  // locked while the sweep runs.
  const auto box = std::dynamic_pointer_cast<ui::ClickItem>(part("_CheckBox"));
  EXPECT_TRUE(box->checked());
  EXPECT_FALSE(box->mouseEnabled());
  ASSERT_TRUE(window()->layout()->marker()->parent());
  EXPECT_EQ(window()->layout()->marker()->currentFrame(), 2);

  // Cancel only sends the stop request. The window counts as running until an update with stop = 1
  // arrives, which is why close() still asks afterwards.
  tap(part("_BtnCancel"));
  EXPECT_EQ(sent(1), (std::vector<std::vector<int>>{{2, -1, -1, 1101, -1}}));
  // Closing while running asks first; No leaves everything as it was.
  window()->close();
  EXPECT_EQ(alertText(), "停止扫荡？");
  answerAlert("_no");
  EXPECT_TRUE(nothingSent());
  EXPECT_TRUE(window()->inStage());
  window()->close();
  answerAlert("_yes");
  // Stop (2) goes out before close (3).
  EXPECT_EQ(sent(2), (std::vector<std::vector<int>>{{2, -1, -1, 1101, -1}, {3, -1, -1, 1101, -1}}));
  EXPECT_FALSE(window()->inStage());

  // The end of the sweep: idle again, the log kept.
  push({.mode = 0, .stop = 1});
  // The window is already off the stage here, yet its parts follow the update, so it would be idle
  // when shown again.
  EXPECT_TRUE(shown("_BtnStart"));
  EXPECT_FALSE(window()->layout()->marker()->parent());
  EXPECT_EQ(window()->layout()->marker()->currentFrame(), 1);
}

// Stop and close are both sent even though no sweep runs; only the question depends on the running
// state.
TEST_F(SaoDangViewTest, ClosingIdleSendsStopAndCloseWithoutAQuestion) {
  open();
  tap(part("_BtnClose"));
  EXPECT_EQ(alertText(), "(no box)");
  EXPECT_EQ(sent(2), (std::vector<std::vector<int>>{{2, -1, -1, 1101, -1}, {3, -1, -1, 1101, -1}}));
  EXPECT_FALSE(window()->inStage());
}

TEST_F(SaoDangViewTest, AnUpdateOfARunningSweepReopensTheWindowKeepingItsLog) {
  // The repeated init() must not double the handling of an update: the one award pushed below has
  // to give one row.
  window()->init();
  window()->init();
  open();
  tap(part("_BtnStart"));
  sent(1);
  push({.mode = 0, .stop = 0, .group = 1, .round = 0,
        .award = devserver::SweepUpdateWriter::Award{{}, {{0, 5}}}});
  ASSERT_EQ(window()->layout()->rows().size(), 1u);
  tap(part("_BtnCancel"));
  sent(1);
  // Takes the window off the stage without the question, while the sweep still counts as running,
  // so that the next update has something to reopen.
  popup().closeView(*window());
  push({.mode = 0, .group = -1, .award = devserver::SweepUpdateWriter::Award{{}, {{0, 9}}}});
  EXPECT_TRUE(window()->inStage());
  EXPECT_EQ(window()->layout()->rows().size(), 1u);
  // The award of group -1 joins the round already logged, which makes two groups in one round and
  // still one row.
  EXPECT_EQ(sweep()->msgList.rounds.at(0).data.size(), 2u);
  // An opening by the player empties the log; an update of an idle sweep opens nothing.
  popup().closeView(*window());
  push({.mode = 0, .stop = 1});
  EXPECT_FALSE(window()->inStage());
  open();
  EXPECT_TRUE(window()->layout()->rows().empty());
  EXPECT_TRUE(sweep()->msgList.empty());
  EXPECT_TRUE(shown("_TxtTip"));
}

TEST_F(SaoDangViewTest, AnUpdateRunsTheParserThenBothWindowsListeners) {
  // init() is enough to make this window listen to updates; it is not shown until the last push
  // reopens it.
  window()->init();
  sweep()->missionList = {{2101, "英雄一"}};
  view->saoDangHero()->show();
  ASSERT_TRUE(waitFor([&] { return view->saoDangHero()->inStage(); }));
  tap(view->saoDangHero()->getControlByName("_BtnStart"));
  sent(1);
  popup().closeView(*view->saoDangHero());
  // Mode 1 concerns the elite window, which handles it although it is closed: its awaited mission
  // 2101 leaves the list. The sweep window has to stay shut, as it reacts to mode 0.
  push({.mode = 1, .stop = 0, .group = -1, .missionId = 2101});
  EXPECT_TRUE(sweep()->missionList.empty()) << "the elite window's listener took the end";
  EXPECT_FALSE(window()->inStage());
  push({.mode = 0, .stop = 0});
  // Waited for, unlike in the test above, because this window has not been on the stage before in
  // this test.
  EXPECT_TRUE(waitFor([&] { return window()->inStage(); }))
      << "the sweep window's listener re-opened it";
}

TEST_F(SaoDangViewTest, GoingToTheForgeClosesTheSweepAndOpensTheUpgradeTab) {
  const std::string forge = std::string("assets/equip") + launcher::URI::MOVIE_SUFFIX;
  // The fixture packs just the two sweep movies, so the forge window's movie has to be added
  // before the tap asks for it.
  inPackage(forge, readFile(std::filesystem::path(VORN_ASSET_DIR) / forge));
  open();
  tap(part("_BtnGotoEquip"));
  EXPECT_EQ(sent(2).size(), 2u);
  EXPECT_FALSE(window()->inStage());
  // The tab is chosen at once, while the window itself reaches the stage later and is waited for.
  EXPECT_EQ(view->equip()->currState, crafting::Equip::STATE_UPLEVEL);
  EXPECT_TRUE(waitFor([&] { return view->equip()->inStage(); }));
  // The destructor above closes the sweep window alone, so the forge is closed here.
  view->equip()->close();
}

TEST(SaoDangItemTest, ARowHeadsEachGroupInItsOrderAndListsItsEntries) {
  SaoDangData::RoundEntry round{0, {}};
  // A group's data holds player entries (name, experience) first and item entries (type, name,
  // colour, count) second. Calling group() is enough to add a group, so -1 gets its heading with
  // nothing under it. Groups keep the order in which they were added, which puts -1 ahead of 4,
  // and a name replaces the numbered heading.
  round.group(1).data = {{{"a", 30, "张三"}}, {{0, "银币", "00ff00", 5}}};
  round.group(2).data = {{}, {{0, "银币", "00ff00", 6}, {1, "元宝", "ffff00", 1}}};
  round.group(-1);
  round.group(4).name = "英雄一";
  EXPECT_EQ(SaoDangItem::message(round),
            "<b><font color='#00ffff'>第1次战斗</font></b><br/>"
            "张三<font color='#00ff00'>经验+30</font>,<font color='#00ff00'>银币+5</font><br/>"
            "<b><font color='#00ffff'>第2次战斗</font></b><br/>"
            "<font color='#00ff00'>银币+6</font>,<font color='#ffff00'>元宝+1</font><br/>"
            "<b><font color='#00ffff'>通关奖励</font></b><br/>"
            "<b><font color='#00ffff'>英雄一</font></b><br/>");
}

}  // namespace
}  // namespace challenge
