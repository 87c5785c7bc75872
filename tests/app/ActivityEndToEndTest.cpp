#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "SeededFamily.h"
#include "activity/ActTimeItem.h"
#include "activity/ActiveData.h"
#include "activity/ActiveShop.h"
#include "activity/ActiveShopItem.h"
#include "activity/ActiveShopView.h"
#include "activity/Activities.h"
#include "activity/ActivitiesGiftWin.h"
#include "activity/ActivitiesGiftWinView.h"
#include "activity/ActivitiesView.h"
#include "activity/ActivitiesWin.h"
#include "activity/ActivitiesWinView.h"
#include "activity/ActivityDownTimer.h"
#include "activity/Answer.h"
#include "activity/AnswerView.h"
#include "activity/Calendar.h"
#include "activity/CalendarView.h"
#include "activity/FindBack.h"
#include "activity/FindBackBox.h"
#include "activity/FindBackData.h"
#include "activity/FindBackView.h"
#include "activity/LoginGift.h"
#include "activity/LoginGiftBox.h"
#include "activity/LoginGiftView.h"
#include "activity/Mod_FindBack.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "hud/FunctionType.h"
#include "hud/functionlink/FunctionLinkLabel.h"
#include "hud/toolbar/ToolBar.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "support/Tap.h"
#include "ui/Button.h"
#include "ui/RadioButton.h"

namespace {

using apptest::enterTown;
using apptest::pumpUntil;
using hud::FunctionType;

// A level-40 member of a family against the development server as a child process; the
// client in this process, headless, on the manual clock, played by taps: the town's strip
// shows the new-hand gift's countdown, the daily salary and the calendar; the salary's claim
// opens the reward window; the calendar claims a chest; the toolbar's activities button opens the
// activities window with its three tabs, the timed one listing the duel's rounds. Writes its
// pictures of the calendar and of the activities window's tabs next to the test.
TEST(ActivityEndToEndTest, TheStripAndTheActivitiesWindowLeadToTheDailyRewards) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    const auto player = seeded.create("e2e-activity", "逍遥客", 1);
    ASSERT_TRUE(player.role);
    const std::string guid = player.role->guid;
    devserver::RoleStats stats = seeded.stats(guid);
    stats.level = 40;
    seeded.setStats(guid, stats);
    apptest::foundFamily(seeded, guid, "青云阁");
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-activity"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();

  // The strip: the new-hand gift counting down, the salary and the calendar.
  const auto strip = view.activities();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return strip->inStage() && strip->button(FunctionType::NewHandGift) &&
           strip->button(FunctionType::DailySalary) && strip->button(FunctionType::Calendar);
  })) << run.log();
  const activity::ActivityEntry* newHand = strip->layout()->entry(FunctionType::NewHandGift);
  ASSERT_TRUE(newHand && newHand->downTimer) << run.log();
  EXPECT_TRUE(newHand->downTimer->visible());
  ASSERT_TRUE(apptest::functionBarReady(loop));

  // The salary's claim: the reward window shows the pack's contents.
  support::tapCentre(stage, *strip->button(FunctionType::DailySalary));
  const auto reward = view.activitiesGiftWin();
  ASSERT_TRUE(pumpUntil(loop, [&] { return reward->inStage(); })) << run.log();
  EXPECT_TRUE(logged(run, "of pack 3")) << run.log();
  ASSERT_TRUE(reward->layoutObject());
  EXPECT_FALSE(reward->layoutObject()->rows().empty());
  EXPECT_FALSE(strip->button(FunctionType::DailySalary));
  support::tapCentre(stage, *reward->layoutObject()->getChild("_BtnGet"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return !reward->inStage(); })) << run.log();

  // The calendar from the strip: the first chest of the day's value is claimed; the reward
  // window opens beside the calendar and the chest turns to its claimed frame.
  support::tapCentre(stage, *strip->button(FunctionType::Calendar));
  const auto calendar = view.calendar();
  ASSERT_TRUE(pumpUntil(loop, [&] { return calendar->inStage(); })) << run.log();
  const auto& days = calendar->layoutObject();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_CALENDAR_SCREENSHOT));
  support::tapCentre(stage, *days->chest(0));
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return reward->inStage() && days->chest(0)->currentFrame() == 2;
  })) << run.log();
  EXPECT_TRUE(logged(run, "of chest 0/0")) << run.log();
  EXPECT_EQ(reward->title(), activity::CalendarView::REWARD_TITLE);
  EXPECT_TRUE(calendar->inStage());
  support::tapCentre(stage, *reward->layoutObject()->getChild("_BtnGet"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return !reward->inStage(); })) << run.log();
  const auto closeCalendar = calendar->getControlByName("TitleWindowClose");
  ASSERT_TRUE(closeCalendar);
  support::tapCentre(stage, *closeCalendar);
  ASSERT_TRUE(pumpUntil(loop, [&] { return !calendar->inStage(); })) << run.log();

  // The toolbar's activities button: three tabs, the timed one with the duel's six rounds.
  const auto button = view.toolbar()->getControlByName("_ActivitiesBtn");
  ASSERT_TRUE(button);
  support::tapCentre(stage, *button);
  const auto window = view.activitiesWin();
  ASSERT_TRUE(pumpUntil(loop, [&] { return window->inStage(); })) << run.log();
  const auto& layout = window->layoutObject();
  for (int tab = 0; tab < 3; ++tab) EXPECT_TRUE(layout->tab(tab)->visible()) << tab;
  ASSERT_TRUE(pumpUntil(loop, [&] {
    int duel = 0;
    for (const auto& row : layout->timeRows()) {
      if (row->data().actId >= 18 && row->data().actId <= 23) ++duel;
    }
    return duel == 6;
  })) << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_ACTIVITIES_DAILY_SCREENSHOT));
  support::tapCentre(stage, *layout->tab(activity::ActivitiesWin::ACT_TYPE_FAMILY));
  ASSERT_TRUE(pumpUntil(loop, [&] { return layout->familyLayer()->numChildren() > 0; }))
      << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_ACTIVITIES_FAMILY_SCREENSHOT));
  support::tapCentre(stage, *layout->tab(activity::ActivitiesWin::ACT_TYPE_TIME));
  EXPECT_TRUE(layout->timeLayer()->visible());
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_ACTIVITIES_TIMED_SCREENSHOT));
  const auto close = window->getControlByName("TitleWindowClose");
  ASSERT_TRUE(close);
  support::tapCentre(stage, *close);
  EXPECT_FALSE(window->inStage());
}

// A level-10 player against the development server as a child process; the client in this
// process, headless, on the manual clock, played by taps: the strip's login gift button opens
// the fifteen days, whose first claim button takes today's box and shows its reward; the
// calendar's shop button opens the active-value shop, whose first good is exchanged for its
// price in the month's value. Writes its pictures of the login gift and of the shop next to the
// test.
TEST(ActivityEndToEndTest, TheLoginGiftClaimsTodaysBoxAndTheCalendarsShopExchangesAGood) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    const auto player = seeded.create("e2e-rewards", "拾遗客", 1);
    ASSERT_TRUE(player.role);
    devserver::RoleStats stats = seeded.stats(player.role->guid);
    stats.level = 10;
    seeded.setStats(player.role->guid, stats);
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-rewards"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();
  const auto strip = view.activities();
  ASSERT_TRUE(apptest::stripShows(loop, {FunctionType::LoginGift, FunctionType::Calendar}))
      << run.log();

  // The login gift: day 1's claim takes pack 101; the reward window stands beside the days.
  support::tapCentre(stage, *strip->button(FunctionType::LoginGift));
  const auto gift = view.loginGift();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return gift->inStage() && gift->layoutObject() && !gift->layoutObject()->boxes().empty();
  })) << run.log();
  const auto& day1 = *gift->layoutObject()->boxes().front();
  ASSERT_TRUE(day1.getButton()->visible());
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_LOGIN_GIFT_SCREENSHOT));
  support::tapCentre(stage, *day1.getButton());
  const auto reward = view.activitiesGiftWin();
  ASSERT_TRUE(pumpUntil(loop, [&] { return reward->inStage() && day1.hadGetMark()->visible(); }))
      << run.log();
  EXPECT_TRUE(logged(run, "of login box 101")) << run.log();
  EXPECT_EQ(reward->title(), "登陆礼包");
  EXPECT_TRUE(gift->inStage());
  support::tapCentre(stage, *reward->layoutObject()->getChild("_BtnGet"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return !reward->inStage(); })) << run.log();
  const auto closeGift = gift->getControlByName("TitleWindowClose");
  ASSERT_TRUE(closeGift);
  support::tapCentre(stage, *closeGift);
  ASSERT_TRUE(pumpUntil(loop, [&] { return !gift->inStage(); })) << run.log();

  // The calendar's shop button: the shop replaces the calendar; its first good costs 100 of the
  // month's 600.
  support::tapCentre(stage, *strip->button(FunctionType::Calendar));
  const auto calendar = view.calendar();
  ASSERT_TRUE(pumpUntil(loop, [&] { return calendar->inStage(); })) << run.log();
  const auto shopButton = calendar->getControlByName("_activeshop");
  ASSERT_TRUE(shopButton);
  support::tapCentre(stage, *shopButton);
  const auto shop = view.activeshop();
  ASSERT_TRUE(pumpUntil(loop, [&] { return shop->inStage(); })) << run.log();
  EXPECT_FALSE(calendar->inStage());
  const auto active = core::Data::getInstance().active();
  EXPECT_EQ(active->MonthActiveValue(), 600);
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_ACTIVESHOP_SCREENSHOT));
  support::tapCentre(stage, *activity::ActiveShop::row(0)->getChild("_exchangeBtn"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return active->MonthActiveValue() == 500; })) << run.log();
  EXPECT_TRUE(logged(run, "of 12040001 in slot 0 of shop 8")) << run.log();
}

// A player with silver against the development server as a child process; the client in this
// process, headless, on the manual clock, played by taps: the find-back button that follows the
// active value opens the window, whose first reputation day is bought back with silver after
// the question, and the list that follows lacks it; the quiz queue's label on the toolbar opens
// the quiz, whose second answer is accepted and shows its reward. Writes its pictures of both
// windows next to the test.
TEST(ActivityEndToEndTest, AFindBackBuyAndAQuizAnswer) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    const auto player = seeded.create("e2e-findback", "寻回者", 1);
    ASSERT_TRUE(player.role);
    devserver::RoleStats stats = seeded.stats(player.role->guid);
    stats.silver = 100000;
    seeded.setStats(player.role->guid, stats);
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-findback"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();

  const auto strip = view.activities();
  ASSERT_TRUE(apptest::stripShows(loop, {FunctionType::FindBack})) << run.log();
  support::tapCentre(stage, *strip->button(FunctionType::FindBack));
  const auto findBack = view.findBack();
  const auto model = core::Data::getInstance().findBack();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return findBack->inStage() && !findBack->layoutObject()->rows().empty();
  })) << run.log();
  ASSERT_EQ(model->reputationFindBackList.size(), 3u);
  const auto& rows = findBack->layoutObject()->rows();
  const auto value = [&] {
    return std::dynamic_pointer_cast<platform::TextField>(rows[0]->getChild("_txtValue"))->text();
  };
  EXPECT_EQ(value(), "当日人物等级：30");
  ASSERT_TRUE(pumpUntil(loop, [&] {
    for (const auto& row : rows) {
      if (!apptest::decoded(row->iconUrl())) return false;
    }
    return true;
  })) << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_FINDBACK_SCREENSHOT));
  // The buy-back shares the list request's repeat guard: its 200 ms are waited out first.
  core::Data& data = core::Data::getInstance();
  ASSERT_TRUE(
      pumpUntil(loop, [&] { return !data.hasNotAllow(activity::Mod_FindBack::MODULE, 0); }));
  support::pointAndTap(stage, *rows[0]->getChild("_BtnMoneyFindBack"));
  ASSERT_TRUE(view.alert()->boxVisible());
  support::pointAndTap(stage, *view.alert()->alert()->getChild("_yes"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return model->reputationFindBackList.size() == 2; }))
      << run.log();
  EXPECT_TRUE(logged(run, "the find-back (180) of kind 4")) << run.log();
  EXPECT_EQ(value(), "当日竞技场排名：88");
  const auto close = findBack->getControlByName("TitleWindowClose");
  ASSERT_TRUE(close);
  support::tapCentre(stage, *close);
  ASSERT_TRUE(pumpUntil(loop, [&] { return !findBack->inStage(); })) << run.log();

  // The quiz queue's label on the toolbar opens the quiz.
  const auto toolbar = std::dynamic_pointer_cast<hud::ToolBar>(view.toolbar()->layout());
  ASSERT_TRUE(toolbar);
  std::shared_ptr<hud::FunctionLinkLabel> quizLabel;
  ASSERT_TRUE(pumpUntil(loop, [&] {
    for (const auto& label : toolbar->queueLabels()) {
      if (label->EventId() == activity::AnswerView::ANSWER_QUEUE_ID) quizLabel = label;
    }
    return quizLabel && quizLabel->content()->stage() != nullptr;
  })) << run.log();
  support::tapCentre(stage, *quizLabel->content());
  const auto quiz = view.answer();
  ASSERT_TRUE(pumpUntil(loop, [&] { return quiz->inStage(); })) << run.log();
  const auto& window = quiz->layoutObject();
  ASSERT_EQ(window->answerButtons().size(), 2u);
  support::pointAndTap(stage, *window->answerButtons().at(1));
  EXPECT_EQ(window->selectedAnswer(), 1);
  support::pointAndTap(stage, *window->getChild("_Sure"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return window->rewardMode(); })) << run.log();
  EXPECT_TRUE(logged(run, "the answer (926) of question")) << run.log();
  const std::string reward =
      std::dynamic_pointer_cast<platform::TextField>(window->getChild("_AwardInfo"))->text();
  EXPECT_EQ(reward.rfind("恭喜你获得:", 0), 0u) << reward;
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_QUIZ_SCREENSHOT));
  support::pointAndTap(stage, *window->getChild("_Sure"));
  EXPECT_FALSE(quiz->inStage());
}

}  // namespace
