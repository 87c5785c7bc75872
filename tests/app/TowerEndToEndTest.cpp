#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "activity/ActivitiesView.h"
#include "battle/War.h"
#include "battle/WarSportReport.h"
#include "battle/view/TowerWarView.h"
#include "challenge/tower/TowerData.h"
#include "challenge/tower/TowerExt.h"
#include "challenge/tower/TowerExtView.h"
#include "challenge/tower/TowerTree.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "devserver/TowerStore.h"
#include "hud/FunctionType.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/core/Event.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "support/Tap.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace {

using apptest::enterTown;
using apptest::pumpUntil;

// An account at level 22 (the tower's unlock) whose best layer is 12, against the development
// server as a child process; the client in this process, headless, on the manual clock: the
// strip's tower button opens the tower, a tap on layer 1's guardian fights it to the result panel,
// the tower comes back on layer 2, and the automatic climb runs a layer a second to the best layer
// and stops; the server stores each layer. Writes its picture of the tower window.
TEST(TowerEndToEndTest, TheTowerFightsLayerOneAndClimbsAutomaticallyToAStop) {
  apptest::DevServerRun run;
  std::string guid;
  {
    devserver::Accounts seeded(run.accounts());
    const auto climber = seeded.create("e2e-climber", "攀者", 1);
    ASSERT_TRUE(climber.role);
    guid = climber.role->guid;
    devserver::RoleStats stats = seeded.stats(guid);
    stats.level = 22;
    seeded.setStats(guid, stats);
    seeded.towers().setClimb(guid, {0, 12, 0});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-climber"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();

  // The tower is a key of the activities window, whose row re-sends a tap to the key's clip.
  const auto strip = view.activities();
  const auto towerClip = [] { return apptest::activityEntry(hud::FunctionType::Tower); };
  ASSERT_TRUE(pumpUntil(loop, [&] { return strip->inStage() && towerClip() != nullptr; }))
      << run.log();
  ASSERT_TRUE(apptest::functionBarReady(loop));
  if (view.functionOpen()->inStage()) view.functionOpen()->close();
  towerClip()->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  const auto tower = view.towerExt();
  const auto& model = *core::Data::getInstance().tower();
  ASSERT_TRUE(pumpUntil(loop, [&] { return tower->inStage() && model.maxLayer() == 12; }))
      << run.log();
  const auto window = [&] {
    return std::dynamic_pointer_cast<challenge::tower::TowerExt>(tower->layout());
  };

  // Layer 1, fought from its guardian on the tree (the button gives way to the automatic
  // climb so far below the best layer): its report plays up to the result panel.
  EXPECT_FALSE(window()->getChild("_start")->visible());
  const auto guardian = window()->tree()->allNodeList.front();
  ASSERT_TRUE(pumpUntil(loop, [&] { return guardian->width() > 0; })) << run.log();
  support::tapCentre(stage, *guardian);
  const auto launcher = view.towerWar();
  ASSERT_TRUE(pumpUntil(
      loop,
      [&] {
        const auto fight = std::dynamic_pointer_cast<battle::War>(launcher->target());
        return launcher->inStage() && fight && fight->sportPanel();
      },
      33))
      << run.log();
  EXPECT_FALSE(tower->inStage()) << "the tower closes under its battle";
  const auto fight = std::dynamic_pointer_cast<battle::War>(launcher->target());
  const auto quit = fight->sportPanel()->getChild("_Quit");
  ASSERT_TRUE(quit);
  support::tapCentre(stage, *quit);
  ASSERT_TRUE(pumpUntil(loop, [&] { return tower->inStage() && model.currentLayer() == 1; }))
      << run.log();
  EXPECT_TRUE(logged(run, "answered the tower fight of layer 1: won")) << run.log();

  // The automatic climb: a layer a second to the best layer, then the stop.
  const auto autoButton = window()->getChild("_auto");
  ASSERT_TRUE(pumpUntil(loop, [&] { return autoButton->visible(); })) << run.log();
  const auto& layers = window()->tree()->allNodeList;
  ASSERT_TRUE(pumpUntil(loop, [&] { return layers[0]->width() > 0 && layers[1]->width() > 0; }))
      << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_TOWER_SCREENSHOT));
  support::tapCentre(stage, *autoButton);
  ASSERT_TRUE(pumpUntil(loop, [&] { return tower->autoState(); })) << run.log();
  EXPECT_TRUE(tower->masked());
  ASSERT_TRUE(pumpUntil(
      loop, [&] { return !tower->autoState(); }, 50))
      << run.log();
  EXPECT_EQ(model.currentLayer(), 12);
  EXPECT_FALSE(tower->masked());
  EXPECT_TRUE(logged(run, "climbed to layer 12")) << run.log();
  tower->close();
  ASSERT_TRUE(pumpUntil(loop, [&] { return logged(run, "pushed the tower update (stopped)"); }));

  devserver::Accounts stored(run.accounts());
  const devserver::TowerStore::Climb climb = stored.towers().climb(guid);
  EXPECT_EQ(climb.layer, 12);
  EXPECT_EQ(climb.best, 12);
}

}  // namespace
