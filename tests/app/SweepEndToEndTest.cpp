#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "challenge/SaoDang.h"
#include "challenge/SaoDangData.h"
#include "challenge/SaoDangHero.h"
#include "challenge/SaoDangHeroView.h"
#include "challenge/SaoDangView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "mission/ChooseMission.h"
#include "mission/ChooseMissionView.h"
#include "mission/MainMissionBox.h"
#include "platform/display/Stage.h"
#include "platform/render/Window.h"
#include "scene/MapPortalAvatar.h"
#include "scene/PortalInfo.h"
#include "support/Tap.h"
#include "town/map/TownMap.h"
#include "town/map/TownMapView.h"

namespace {

using apptest::pumpUntil;

void pass(platform::Loop& loop, std::int64_t ms) {
  const std::int64_t from = loop.getTimer();
  pumpUntil(loop, [&] { return loop.getTimer() - from >= ms; });
}

// A level-20 account that has cleared mission 1101 and the hero missions 2101 and 2102 of
// 长安城, the development server as a child process and the client in this process, headless,
// on the manual clock. A tap on the mission portal opens the chooser, whose sweep button on
// 1101 opens the sweep window; Start sweeps the stepper's two rounds into the log, which the
// server stores with their silver. The hero chooser's elite sweep then sweeps both hero
// missions one after the other. Writes its screenshots of both windows.
TEST(SweepEndToEndTest, TheChooserSweepsTwoRoundsAndATownsHeroMissions) {
  apptest::DevServerRun run;
  std::string guid;
  {
    devserver::Accounts seeded(run.accounts());
    const auto sweeper = seeded.create("e2e-sweeper", "扫荡者", 0);
    ASSERT_TRUE(sweeper.role);
    guid = sweeper.role->guid;
    seeded.setStats(guid, {.level = 20, .silver = 1000, .ingots = 10});
    for (const int mission : {1101, 2101, 2102}) {
      seeded.missions().setRecord(guid, mission, {.passed = true, .grade = 1});
    }
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-sweeper"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(apptest::enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();
  const auto townScene = view.townMap()->town();
  ASSERT_TRUE(townScene);
  std::shared_ptr<scene::MapPortalAvatar> portal;
  for (const auto& [id, avatar] : townScene->portals()) {
    if (avatar->info && avatar->info->type == scene::PortalInfo::TypeMission) portal = avatar;
  }
  ASSERT_TRUE(portal);
  pass(loop, 2000);

  // The portal opens the chooser; the cleared mission's sweep button opens the sweep window.
  const auto chooser = view.chooseMission();
  mission::MainMissionBox* cleared = nullptr;
  for (int attempt = 0; attempt < 5 && !cleared; ++attempt) {
    if (view.functionOpen()->inStage()) view.functionOpen()->close();
    support::tapCentre(stage, *portal);
    pumpUntil(loop, [&] { return chooser->window() && !chooser->window()->missionBoxes().empty(); });
    if (!chooser->window()) continue;
    for (const auto& box : chooser->window()->missionBoxes()) {
      if (box->openData() && box->openData()->id == 1101) cleared = box.get();
    }
  }
  ASSERT_TRUE(cleared) << run.log();
  const auto practice = cleared->getChild("_Practice");
  ASSERT_TRUE(practice && practice->visible()) << "the sweep is open at level 20";
  support::tapCentre(stage, *practice);
  const auto sweepView = view.saoDang();
  ASSERT_TRUE(pumpUntil(loop, [&] { return sweepView->inStage(); })) << run.log();
  EXPECT_FALSE(chooser->inStage()) << "the sweep window closes the chooser";
  const auto sweep = core::Data::getInstance().saoDang();
  EXPECT_EQ(sweep->missionId, 1101);

  // Start sweeps the stepper's two rounds; each round's awards come into the log.
  support::tapCentre(stage, *sweepView->getControlByName("_BtnStart"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return sweep->isSaoDanging; })) << run.log();
  ASSERT_TRUE(pumpUntil(loop, [&] { return !sweep->isSaoDanging; })) << run.log();
  EXPECT_EQ(sweep->msgList.rounds.size(), 2u);
  EXPECT_EQ(sweepView->layout()->rows().size(), 2u);
  EXPECT_TRUE(logged(run, ": 2 rounds of mission 1101")) << run.log();
  pass(loop, 300);
  EXPECT_TRUE(session.window().saveScreenshot(VORN_SWEEP_SCREENSHOT));
  support::tapCentre(stage, *sweepView->getControlByName("_BtnClose"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return !sweepView->inStage(); }));

  // The hero chooser of 长安城 hands both cleared hero missions to the elite sweep.
  chooser->missionType = mission::ChooseMissionView::HERO;
  chooser->show();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return chooser->inStage() && chooser->window() && chooser->window()->heroBoxes().size() == 2;
  })) << run.log();
  support::tapCentre(stage, *chooser->getControlByName("_BtnSaodang"));
  const auto heroView = view.saoDangHero();
  ASSERT_TRUE(pumpUntil(loop, [&] { return heroView->inStage(); })) << run.log();
  ASSERT_EQ(sweep->missionList.size(), 2u);
  support::tapCentre(stage, *heroView->getControlByName("_BtnStart"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return sweep->missionList.empty(); })) << run.log();
  ASSERT_TRUE(pumpUntil(loop, [&] { return !sweep->isHeroSaoDanging; })) << run.log();
  EXPECT_EQ(heroView->layout()->rows().size(), 2u);
  pass(loop, 300);
  EXPECT_TRUE(session.window().saveScreenshot(VORN_SWEEP_HERO_SCREENSHOT));
  support::tapCentre(stage, *heroView->getControlByName("_BtnClose"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return !heroView->inStage(); }));

  // The server stored each round with its silver.
  devserver::Accounts stored(run.accounts());
  EXPECT_EQ(stored.sweeps().rounds(guid, 0, 1101), 2);
  EXPECT_EQ(stored.sweeps().rounds(guid, 1, 2101), 1);
  EXPECT_EQ(stored.sweeps().rounds(guid, 1, 2102), 1);
  EXPECT_EQ(stored.stats(guid).silver, 1000 + 4 * 150);
}

}  // namespace
