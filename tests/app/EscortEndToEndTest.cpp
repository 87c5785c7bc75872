#include <ctime>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "activity/ActivitiesView.h"
#include "battle/War.h"
#include "battle/WarSportReport.h"
#include "battle/view/TakeBibleWarView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "devserver/EscortStore.h"
#include "escort/TakeBibleData.h"
#include "escort/TakeBibleRoadView.h"
#include "escort/ready/TakeBibleReady.h"
#include "escort/ready/TakeBibleReadyView.h"
#include "escort/road/Move.h"
#include "escort/road/TakeBibleRoad.h"
#include "escort/road/TakeBibleRole.h"
#include "hud/FunctionType.h"
#include "platform/core/Event.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "support/Tap.h"

namespace {

using apptest::enterTown;
using apptest::pumpUntil;

constexpr const char* kSeededRunner = "0000000030000001";

// A VIP-3 account of level 40 with ingots against the development server as a child process;
// the client in this process, headless, on the manual clock: the strip's escort button opens
// the road on the two seeded runners, the preparation window starts a run, robbing a seeded
// runner plays its battle to the award line, and the speed-up ends the own run with the reward
// sentence. Writes its pictures of the road and the preparation window next to the test.
TEST(EscortEndToEndTest, TheStripOpensTheRoadWhereARunStartsARobPlaysAndTheSpeedUpPays) {
  apptest::DevServerRun run;
  std::string guid;
  {
    devserver::Accounts seeded(run.accounts());
    const auto escort = seeded.create("e2e-escort", "取经人", 1);
    ASSERT_TRUE(escort.role);
    guid = escort.role->guid;
    seeded.setStats(guid, {.level = 40, .silver = 1000, .ingots = 1000, .vipLevel = 3});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-escort"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();

  const auto strip = view.activities();
  const auto escortClip = [] {
    return apptest::activityEntry(hud::FunctionType::TakeBibleActivity);
  };
  ASSERT_TRUE(pumpUntil(loop, [&] { return strip->inStage() && escortClip() != nullptr; }))
      << run.log();
  ASSERT_TRUE(apptest::functionBarReady(loop));
  escortClip()->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  const auto road = view.takeBibleRoad();
  ASSERT_TRUE(pumpUntil(loop, [&] { return road->inStage() && road->layout(); })) << run.log();
  EXPECT_EQ(road->layout()->teamList().size(), 2u) << "the seeded runners";
  EXPECT_TRUE(session.window().saveScreenshot(VORN_ESCORT_ROAD_SCREENSHOT));

  support::tapCentre(stage, *road->layout()->getChild("_OpenReady"));
  const auto ready = view.takeBibleReady();
  ASSERT_TRUE(pumpUntil(loop, [&] { return ready->inStage(); })) << run.log();
  EXPECT_TRUE(session.window().saveScreenshot(VORN_ESCORT_READY_SCREENSHOT));
  support::tapCentre(stage, *ready->layout()->getChild("_StartEscort"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return road->layout()->runner(guid) != nullptr; })) << run.log();
  EXPECT_FALSE(ready->inStage());

  // The rob of a seeded runner, confirmed, plays to the result with its award line.
  const auto target = road->layout()->runner(kSeededRunner);
  ASSERT_TRUE(target);
  target->modeType()->Instance()->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  ASSERT_TRUE(view.alert()->boxVisible());
  support::tapCentre(stage, *view.alert()->alert()->getChild("_yes"));
  const auto launcher = view.takeBibleWar();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    const auto war = std::dynamic_pointer_cast<battle::War>(launcher->target());
    return war && war->sportPanel() && war->sportPanel()->content()->stage() != nullptr;
  }, 33)) << run.log();
  const auto war = std::dynamic_pointer_cast<battle::War>(launcher->target());
  EXPECT_NE(war->sportAwardText().find("银币"), std::string::npos) << war->sportAwardText();
  support::tapCentre(stage, *war->sportPanel()->getChild("_Quit"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return !launcher->inStage() && !launcher->opened(); }))
      << run.log();
  EXPECT_TRUE(road->inStage());
  EXPECT_FALSE(view.hasEvent()) << "the road takes the keys again";

  // The speed-up ends the own run; the reward sentence shows in a message box.
  support::tapCentre(stage, *road->layout()->getChild("_SpeedUp"));
  ASSERT_TRUE(view.alert()->boxVisible());
  support::tapCentre(stage, *view.alert()->alert()->getChild("_yes"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return road->layout()->runner(guid) == nullptr; })) << run.log();
  ASSERT_TRUE(pumpUntil(loop, [&] { return view.alert()->boxVisible(); })) << run.log();
  EXPECT_NE(road->rewardTip().find("本次取经你获得银币"), std::string::npos);

  devserver::Accounts stored(run.accounts());
  EXPECT_FALSE(stored.escorts().run(guid)) << "the run ended";
  const auto counters = stored.escorts().counters(guid, std::time(nullptr));
  EXPECT_EQ(counters.escortsLeft, devserver::EscortStore::ESCORTS_A_DAY - 1);
  EXPECT_EQ(counters.robsLeft, devserver::EscortStore::ROBS_A_DAY - 1);
}

}  // namespace
