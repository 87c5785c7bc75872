#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "battle/War.h"
#include "battle/WarReport.h"
#include "battle/view/WarView.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "launcher/File.h"
#include "platform/display/Stage.h"
#include "platform/render/Window.h"
#include "support/Tap.h"

namespace {

// A seeded account in town, the development server as a child process and the client in this
// process, headless, on the manual clock: the mission launcher, preloaded as the mission scene
// preloads it, asks the server for the fight of group 901001, loads the report's sheets and
// effects over HTTP and replays it; a tap on the win panel's quit closes with the outcome true.
// Writes its screenshots of the battle after its third action and of the win panel.
TEST(BattleEndToEndTest, AMissionFightIsAskedForLoadedReplayedAndLeftWon) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    const auto wen = seeded.create("e2e-wen", "Wen", 0);
    ASSERT_TRUE(wen.role);
    seeded.setStats(wen.role->guid, {.level = 20, .silver = 1000, .ingots = 10});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-wen"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(apptest::enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();

  // The mission scene's preload: the own figure, the mission's monsters, the library, the icon.
  const auto launcher = view.war();
  launcher->missionId = 1101;
  const std::vector<std::string> preload = launcher->getResourcesUrl();
  bool preloaded = false;
  std::string failed;
  launcher::File::loadList(
      preload,
      [&](const std::vector<launcher::FilePtr>& files) {
        launcher->resourcesLoaded(files);
        preloaded = true;
      },
      {}, {}, [&](int index) { failed = preload.at(static_cast<std::size_t>(index)); });
  ASSERT_TRUE(apptest::pumpUntil(loop, [&] { return preloaded || !failed.empty(); }));
  ASSERT_TRUE(preloaded) << failed << " of " << ::testing::PrintToString(preload);

  std::vector<bool> closes;
  launcher->monsterTeamId = "901001";
  launcher->onClose = [&closes](bool win) { closes.push_back(win); };
  launcher->show();
  ASSERT_TRUE(apptest::pumpUntil(loop, [&] { return launcher->inStage() || !closes.empty(); }))
      << run.log();
  ASSERT_TRUE(launcher->inStage()) << run.log();
  EXPECT_NE(run.log().find("answered"), std::string::npos);
  EXPECT_NE(run.log().find("for group 901001"), std::string::npos) << run.log();
  const auto war = std::dynamic_pointer_cast<battle::War>(launcher->target());
  ASSERT_TRUE(war);

  // The battle starts 20 frames after the window's start and plays an action about a second.
  const std::int64_t started = loop.getTimer();
  ASSERT_TRUE(apptest::pumpUntil(loop, [&] { return loop.getTimer() - started >= 3900; }));
  EXPECT_FALSE(war->winPanel()) << "still fighting after three actions";
  EXPECT_TRUE(session.window().saveScreenshot(VORN_BATTLE_SCREENSHOT));

  ASSERT_TRUE(apptest::pumpUntil(
      loop, [&] { return war->winPanel() != nullptr; }, 33))
      << run.log();
  const auto quit = war->winPanel()->getChild("_Quit");
  ASSERT_TRUE(quit);
  // Half a second for the panel to be drawn.
  const std::int64_t shown = loop.getTimer();
  ASSERT_TRUE(apptest::pumpUntil(loop, [&] { return loop.getTimer() - shown >= 500; }));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_BATTLE_WIN_SCREENSHOT));
  support::tapCentre(stage, *quit);
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_FALSE(launcher->inStage());
}

}  // namespace
