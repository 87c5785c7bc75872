#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "activity/ActivitiesView.h"
#include "battle/view/WorldBossWarView.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "hud/FunctionType.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "scene/MapMonsterAvatar.h"
#include "scene/MapPlayerAvatar.h"
#include "support/Tap.h"
#include "timedevent/WorldBossMap.h"
#include "timedevent/WorldBossMapUI.h"
#include "timedevent/WorldBossMapView.h"
#include "town/map/TownMapView.h"

namespace {

using apptest::enterTown;
using apptest::pumpUntil;

// The world boss event open from the server's start, its boss already up, against the
// development server as a child process; the client in this process, headless, on the manual
// clock: the strip's boss button enters the boss town, the figure set beside the boss asks for
// a fight, whose report plays in the boss battle window; closing it leaves the player dead under
// the revive countdown, and the leave button lands in the town again. Writes its picture of the
// boss scene next to the test.
TEST(WorldBossEndToEndTest, TheStripEntersTheBossTownWhereContactFightsAndTheReviveCountdownRuns) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    ASSERT_TRUE(seeded.create("e2e-boss", "猎龙者", 1).role);
  }
  ASSERT_TRUE(run.start({"--world-boss", "0"})) << run.ports;
  ClientSession session(run.client("e2e-boss"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();

  const auto strip = view.activities();
  ASSERT_TRUE(apptest::stripShows(loop, {hud::FunctionType::BossWar})) << run.log();
  support::tapCentre(stage, *strip->button(hud::FunctionType::BossWar));
  const auto boss = view.bossMap();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return boss->inMap() && boss->bossUI() && boss->bossMap()->boss() != nullptr;
  })) << run.log();
  EXPECT_TRUE(logged(run, "answered the world boss town's entry")) << run.log();
  // The scene's background movie has come.
  ASSERT_TRUE(pumpUntil(loop, [&] { return boss->bossMap()->bgLayer()->numChildren() > 1; }))
      << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_WORLD_BOSS_SCREENSHOT));

  // Contact with the boss asks for the fight; its report plays in the boss battle window.
  const auto& map = boss->bossMap();
  const auto launcher = view.worldBossWar();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    map->player()->move(static_cast<int>(map->boss()->x()) - 60,
                        static_cast<int>(map->boss()->y()));
    return launcher->inStage();
  })) << run.log();
  EXPECT_TRUE(logged(run, "fight_world_boss(action:12):")) << run.log();
  launcher->onCloseHandler(false);
  ASSERT_TRUE(pumpUntil(loop, [&] { return boss->bossUI()->counting(); })) << run.log();

  // The leave button lands in the town the player came from (past the entry's repeat guard).
  loop.advance(201);
  support::tapCentre(stage, *boss->bossUI()->btnCancel());
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return !boss->inStage() && view.townMap()->inStage() && view.townMap()->inMap();
  })) << run.log();
  EXPECT_EQ(boss->bossUI(), nullptr);
  EXPECT_FALSE(launcher->opened()) << "a later visit may fight again";
}

}  // namespace
