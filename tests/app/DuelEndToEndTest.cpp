#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "activity/ActivitiesView.h"
#include "battle/view/DanTiaoWarView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "formation/DanTiaoData.h"
#include "formation/dantiao/DanTiao.h"
#include "formation/dantiao/DanTiaoConfigView.h"
#include "formation/dantiao/DanTiaoView.h"
#include "formation/dantiao/MonsterIcon.h"
#include "formation/dantiao/WarGrid.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/Stage.h"
#include "support/Tap.h"

namespace {

using apptest::enterTown;
using apptest::pumpUntil;

// An account whose scene entry opens the duel activity 18, with a pet in the first slot of its
// line-up, against the development server as a child process; the client in this process,
// headless, on the manual clock: the activity push shows the strip's duel button, a tap opens
// the duel window, the first wave's challenge sends the run, and its fights play one after
// another while each adds its line to the summary list. Writes its pictures of the duel window
// and of the line-up window next to the test.
TEST(DuelEndToEndTest, TheActivityButtonOpensTheDuelWhoseChallengePlaysTheWaveFightByFight) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    const auto duelist = seeded.create("e2e-duelist", "斗士", 1);
    ASSERT_TRUE(duelist.role);
    const std::string guid = duelist.role->guid;
    devserver::DuelStore& duels = seeded.duels();
    duels.setActivity(guid, 18);
    const auto pets = seeded.pets(guid);
    ASSERT_FALSE(pets.empty());
    devserver::DuelStore::LineUp lineUp = duels.lineUp(guid);
    lineUp[0].pet = pets.front().guid;
    duels.setLineUp(guid, lineUp);
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-duelist"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();

  // The activity push brings the duel button onto the strip; the toolbar's fold on the first
  // town entry is waited out before it is tapped.
  const auto strip = view.activities();
  ASSERT_TRUE(apptest::stripShows(loop, {hud::FunctionType::DanTiao})) << run.log();
  EXPECT_TRUE(logged(run, "pushed the duel activity 18")) << run.log();
  support::tapCentre(stage, *strip->button(hud::FunctionType::DanTiao));
  const auto duel = view.dantiao();
  ASSERT_TRUE(pumpUntil(loop, [&] { return duel->inStage(); })) << run.log();
  const auto window = std::dynamic_pointer_cast<formation::dantiao::DanTiao>(duel->layout());
  ASSERT_TRUE(window);
  // The wave's monsters and the line-up's pet get their pictures.
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return apptest::decoded(window->current().list()[0]->icon()) &&
           apptest::decoded(window->petGridList()[0].mc->icon());
  })) << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_DUEL_SCREENSHOT));

  // The first wave's challenge: the run's reports come one per fight and play in turn.
  const auto start = window->current().getChild("_start");
  ASSERT_TRUE(start);
  formation::DanTiaoData& model = *core::Data::getInstance().danTiao();
  const auto launcher = view.danTiaoWar();
  std::vector<int> played;
  ASSERT_TRUE(pumpUntil(loop, [&] {
    if (played.empty()) support::tapCentre(stage, *start);
    if (launcher->inWar && (played.empty() || played.back() != launcher->warIndex)) {
      played.push_back(launcher->warIndex);
    }
    return !played.empty() && !launcher->inWar;
  }, 33)) << run.log();
  EXPECT_TRUE(logged(run, "answered the duel run of wave")) << run.log();
  const std::size_t fights = model.warDataList().size();
  ASSERT_GE(fights, 2u) << ::testing::PrintToString(played) << run.log();
  std::vector<int> order;
  for (std::size_t i = 0; i < fights; ++i) order.push_back(static_cast<int>(i));
  EXPECT_EQ(played, order);
  ASSERT_EQ(model.warReportList().size(), fights);
  EXPECT_EQ(model.warReportList().front().rfind("第1轮战斗：", 0), 0u) << model.warReportList().front();
  EXPECT_EQ(model.warReportList().back().rfind("第" + std::to_string(fights) + "轮战斗：", 0), 0u);

  // The line-up window over the duel window.
  const auto lineUp = view.dantiaoConfig();
  lineUp->show();
  ASSERT_TRUE(pumpUntil(loop, [&] { return lineUp->inStage(); })) << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_DUEL_LINEUP_SCREENSHOT));
}

}  // namespace
