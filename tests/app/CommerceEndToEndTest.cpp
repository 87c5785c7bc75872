#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "commerce/Rank.h"
#include "commerce/RankInfo.h"
#include "commerce/RankItem.h"
#include "commerce/RankView.h"
#include "commerce/Vip.h"
#include "commerce/VipView.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageGrid.h"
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

// Three seeded roles above a new one against the development server as a child process; the
// client in this process, headless, on the manual clock: the system menu's ranking entry opens
// the ranking window on the level list, which lists the seeded roles by level with the
// player's own row last. Writes its picture of the ranking window next to the test.
TEST(CommerceEndToEndTest, TheSystemMenusRankingListsTheSeededRolesByLevel) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    const auto seed = [&](const char* openId, const char* name, int level) {
      const auto made = seeded.create(openId, name, 1);
      ASSERT_TRUE(made.role);
      seeded.setStats(made.role->guid, {.level = level, .exp = 10 * level});
    };
    seed("e2e-rank-a", "榜首", 40);
    seed("e2e-rank-b", "榜眼", 30);
    seed("e2e-rank-c", "探花", 20);
    ASSERT_TRUE(seeded.create("e2e-ranker", "新秀", 0).role);
  }
  ASSERT_TRUE(run.start({})) << run.ports;
  ClientSession session(run.client("e2e-ranker"), platform::Loop::Clock::Manual);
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
  const auto rankEntry = menu->layoutObject()->getChild("_Rank");
  ASSERT_TRUE(rankEntry);
  support::tapCentre(stage, *rankEntry);
  const auto rank = view.rank();
  const auto names = [&] {
    std::vector<std::string> shown;
    if (!rank->layoutObject()) return shown;
    for (const auto& item : rank->layoutObject()->playerGrid()->itemList()) {
      const auto row = std::dynamic_pointer_cast<commerce::RankItem>(item);
      if (row && row->row()) shown.push_back(row->row()->name);
    }
    return shown;
  };
  ASSERT_TRUE(pumpUntil(loop, [&] { return names().size() == 4; })) << run.log();
  EXPECT_EQ(names(), (std::vector<std::string>{"榜首", "榜眼", "探花", "新秀"}));
  const auto own = std::dynamic_pointer_cast<platform::TextField>(
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
          rank->layoutObject()->getChild("_rank"))
          ->getChildByName("_page"));
  ASSERT_TRUE(own);
  EXPECT_EQ(own->text(), "4");
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_RANKING_SCREENSHOT));

  rank->close();
  EXPECT_FALSE(rank->inStage());
}

}  // namespace
