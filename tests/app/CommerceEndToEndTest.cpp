#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "activity/Activities.h"
#include "activity/ActivitiesView.h"
#include "activity/ActivitiesWin.h"
#include "activity/ActivitiesWinView.h"
#include "character/PlayerData.h"
#include "commerce/MarketData.h"
#include "commerce/MarketNew.h"
#include "commerce/MarketNewView.h"
#include "commerce/Vip.h"
#include "commerce/VipView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "shell/paging/PageGrid.h"
#include "shell/stepper/NumStepper.h"
#include "shell/system/System.h"
#include "shell/system/SystemView.h"
#include "support/Tap.h"

namespace {

using apptest::enterTown;
using apptest::pumpUntil;

std::string textOf(const commerce::Vip& window, const char* name) {
  const auto field = std::dynamic_pointer_cast<platform::TextField>(window.getChild(name));
  return field ? field->text() : "(no field)";
}

// A VIP-1 account with 50 VIP experience against the development server as a child process;
// the client in this process, headless, on the manual clock: the HUD's system button opens the
// system menu, whose VIP entry opens the VIP window over it with the level, the bar and the
// cost of the next level. Writes its picture of the VIP window next to the test.
TEST(CommerceEndToEndTest, TheSystemMenuOpensTheVipWindowWithTheSeededLevelAndExperience) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    const auto patron = seeded.create("e2e-patron", "贵宾", 1);
    ASSERT_TRUE(patron.role);
    seeded.setStats(patron.role->guid, {.level = 10, .silver = 5000, .ingots = 100, .vipLevel = 1});
  }
  ASSERT_TRUE(run.start({"--least-vip-exp", "50"})) << run.ports;
  ClientSession session(run.client("e2e-patron"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();
  ASSERT_TRUE(apptest::unfoldFunctionBar(loop, stage));

  const auto systemButton = view.toolbar()->getControlByName("_SystemBtn");
  ASSERT_TRUE(systemButton);
  support::tapCentre(stage, *systemButton);
  const auto menu = view.system();
  ASSERT_TRUE(pumpUntil(loop, [&] { return menu->inStage(); })) << run.log();
  const auto vipEntry = menu->layoutObject()->getChild("_Vip");
  ASSERT_TRUE(vipEntry);
  support::tapCentre(stage, *vipEntry);
  const auto vip = view.vip();
  ASSERT_TRUE(pumpUntil(loop, [&] { return vip->inStage(); })) << run.log();
  // A free window: the system menu stays open beneath it.
  EXPECT_TRUE(menu->inStage());
  const auto& window = *vip->layoutObject();
  EXPECT_EQ(window.selfVip(), 1);
  EXPECT_EQ(textOf(window, "_TxtBar"), "50/100");
  EXPECT_EQ(window.getChild("_ProgressBar")->width(), 163);
  EXPECT_NE(textOf(window, "_TxtNextVipCost").find("50"), std::string::npos);
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_VIP_SCREENSHOT));

  vip->close();
  EXPECT_FALSE(vip->inStage());
  EXPECT_TRUE(menu->inStage());
}

// A VIP-1 account of level 40 with 100 ingots against the development server as a child
// process; the client in this process, headless, on the manual clock, played by taps: the
// toolbar's activities button lists the market's entry, which opens the market; its stepper
// raised to the two groups of the day's limit, the buy button asks for 6 ingots, and the
// confirmation buys them: 6 ingots fewer, 40000 earth beads more, none left today. Writes its
// picture of the market next to the test.
TEST(CommerceEndToEndTest, TwoGroupsOfTheMarketCostSixIngotsAndBringFortyThousandBeads) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    const auto buyer = seeded.create("e2e-market", "掌柜", 1);
    ASSERT_TRUE(buyer.role);
    seeded.setStats(buyer.role->guid, {.level = 40, .silver = 5000, .ingots = 100, .vipLevel = 1});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-market"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();
  const auto& player = *core::Data::getInstance().player();
  ASSERT_TRUE(pumpUntil(loop, [&] { return player.roleInfo.gold == 100; })) << run.log();
  const std::int64_t beads = player.roleInfo.resourcesList[4].value_or(0);

  // The market's entry comes with the strip, once the level's functions are open.
  const auto strip = view.activities();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return strip->layout() && strip->layout()->entry(hud::FunctionType::DuoBao);
  })) << run.log();
  const activity::ActivityEntry* entry = strip->layout()->entry(hud::FunctionType::DuoBao);
  ASSERT_TRUE(entry->mc);
  const auto button = view.toolbar()->getControlByName("_ActivitiesBtn");
  ASSERT_TRUE(button);
  support::tapCentre(stage, *button);
  const auto activities = view.activitiesWin();
  ASSERT_TRUE(pumpUntil(loop, [&] { return activities->inStage(); })) << run.log();
  // The entry's page of the daily list.
  const auto& daily = *activities->layoutObject()->dailyList();
  for (int page = 1; !entry->mc->stage() && page < daily.pageCount(); ++page) {
    support::tapCentre(stage, *daily.pageBtnLayer()->getChildAt(page));
  }
  ASSERT_TRUE(entry->mc->stage());
  support::tapCentre(stage, *entry->mc);
  const auto market = view.market();
  ASSERT_TRUE(pumpUntil(loop, [&] { return market->inStage(); })) << run.log();
  EXPECT_FALSE(activities->inStage());

  const auto& window = *market->layoutObject();
  support::tapCentre(stage, *window.stepper()->getChild("_BtnNext"));
  EXPECT_EQ(window.stepper()->value(), 2);
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_MARKET_SCREENSHOT));
  support::tapCentre(stage, *window.getChild("_BtnZhaoCai"));
  ASSERT_TRUE(view.alert()->boxVisible());
  support::pointAndTap(stage, *view.alert()->alert()->getChild("_yes"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return player.roleInfo.gold == 94; })) << run.log();
  EXPECT_EQ(player.roleInfo.resourcesList[4].value_or(0), beads + 40000);
  EXPECT_EQ(core::Data::getInstance().market()->goldDayTradeCount, 2);
  EXPECT_EQ(window.stepper()->value(), 0);

  const auto close = market->getControlByName("TitleWindowClose");
  ASSERT_TRUE(close);
  support::tapCentre(stage, *close);
  EXPECT_FALSE(market->inStage());
}

}  // namespace
