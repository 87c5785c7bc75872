#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "battle/War.h"
#include "battle/WarReport.h"
#include "battle/view/WarView.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "mission/ChooseMission.h"
#include "mission/ChooseMissionView.h"
#include "mission/DramView.h"
#include "mission/DramaManage.h"
#include "mission/MainMissionBox.h"
#include "mission/MissionMap.h"
#include "mission/drama/DramaSay.h"
#include "mission/drama/MCMSG.h"
#include "mission/MissionMapView.h"
#include "mission/reward/MCMarkNum.h"
#include "mission/reward/MissionChest.h"
#include "mission/reward/MissionGet.h"
#include "mission/reward/MissionReward.h"
#include "mission/reward/MissionRewardView.h"
#include "platform/display/InputRouter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/Window.h"
#include "scene/MapInfo.h"
#include "scene/MapMonsterAvatar.h"
#include "scene/MapPortalAvatar.h"
#include "scene/MapStatic.h"
#include "scene/PortalInfo.h"
#include "support/Tap.h"
#include "town/map/TownMap.h"
#include "town/map/TownMapView.h"
#include "town/screen/ScreenView.h"

namespace {

using apptest::pumpUntil;

// Whether the server's log holds the line part.
// A press and release at that stage point, as a player's tap.
void tapAt(platform::Stage& stage, const platform::Point& point) {
  stage.input().pointerDown(point.x, point.y);
  stage.input().pointerUp(point.x, point.y);
}

// A stage point whose tap the stage routes into the figure: its feet, else the first point, from
// the bottom row up, of a grid over its bounds, as a player taps the part of a figure low in the
// scene that the HUD's bottom row leaves uncovered; none while nothing of it takes taps.
std::optional<platform::Point> tapPointOn(platform::Stage& stage,
                                          const platform::DisplayObject& figure) {
  const auto reaches = [&](const platform::Point& point) {
    const platform::DisplayObject* object = stage.input().targetAt(point.x, point.y).get();
    for (; object != nullptr; object = object->parent().get()) {
      if (object == &figure) return true;
    }
    return false;
  };
  const platform::Point feet = figure.localToGlobal(platform::Point{0, 0});
  if (reaches(feet)) return feet;
  constexpr int kSteps = 8;
  const platform::Rectangle bounds = figure.getBounds(&stage);
  for (int row = kSteps; row >= 0; --row) {
    for (int column = 0; column <= kSteps; ++column) {
      const platform::Point point{bounds.x + bounds.width * column / kSteps,
                                  bounds.y + bounds.height * row / kSteps};
      if (reaches(point)) return point;
    }
  }
  return std::nullopt;
}

// Lets the clock run that long in small steps, delivering I/O between them.
void pass(platform::Loop& loop, std::int64_t ms) {
  const std::int64_t from = loop.getTimer();
  pumpUntil(loop, [&] { return loop.getTimer() - from >= ms; });
}

// Clicks the drama through: the message box's OK while it shows, else the stage; false when
// the drama still shows after a hundred clicks.
bool clickThrough(platform::Loop& loop, platform::Stage& stage, mission::DramView& drama) {
  for (int click = 0; click < 100 && drama.inStage(); ++click) {
    const mission::MCMSG* box = mission::DramaManage::messageBox();
    const auto ok = box && box->clip()->stage() ? box->clip()->getChildByName("BtnOK") : nullptr;
    support::tapCentre(stage, ok ? *ok : *stage.getChildAt(0));
    pass(loop, 200);
  }
  return !drama.inStage();
}

// A seeded account in town, the development server as a child process and the client in this
// process, headless, on the manual clock: a tap on the mission portal walks there and opens the
// chooser; a tap on mission 1101 creates and enters its run; the opening drama is clicked
// through; each monster is walked to by a tap and its battle replayed to the win panel; the
// result window follows the last one, its close places the chest, whose box is opened and
// picked up, and the player is back in town. Writes its screenshots of the chooser, a drama
// line and the result window.
TEST(MissionEndToEndTest, AMissionIsChosenPlayedThroughAndLeftBackToTown) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    const auto lin = seeded.create("e2e-lin", "Lin", 0);
    ASSERT_TRUE(lin.role);
    seeded.setStats(lin.role->guid, {.level = 20, .silver = 1000, .ingots = 10});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-lin"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(pumpUntil(loop, [&stage] { return scene::MapStatic::mapStage() == &stage; }))
      << run.log();
  core::View& view = core::View::getInstance();
  const auto townView = view.townMap();
  ASSERT_TRUE(pumpUntil(loop, [&] { return townView->inMap(); })) << run.log();
  const std::shared_ptr<town::TownMap> townScene = townView->town();
  ASSERT_TRUE(townScene);
  std::shared_ptr<scene::MapPortalAvatar> portal;
  for (const auto& [id, avatar] : townScene->portals()) {
    if (avatar->info && avatar->info->type == scene::PortalInfo::TypeMission) portal = avatar;
  }
  ASSERT_TRUE(portal) << "the town has a mission portal";
  pass(loop, 2000);

  // A tap on the portal walks there and opens the chooser on the town's missions.
  const auto chooser = view.chooseMission();
  for (int attempt = 0; attempt < 5 && !chooser->window(); ++attempt) {
    if (view.functionOpen()->inStage()) view.functionOpen()->close();
    support::tapCentre(stage, *portal);
    pumpUntil(loop, [&] { return chooser->window() && !chooser->window()->missionBoxes().empty(); });
  }
  ASSERT_TRUE(chooser->window()) << run.log();
  EXPECT_TRUE(logged(run, "Get_Mission_List(")) << run.log();
  mission::MainMissionBox* first = nullptr;
  for (const auto& box : chooser->window()->missionBoxes()) {
    if (box->openData() && box->openData()->id == 1101) first = box.get();
  }
  ASSERT_TRUE(first) << "mission 1101 is open";
  pass(loop, 500);
  EXPECT_TRUE(session.window().saveScreenshot(VORN_MISSION_CHOOSER_SCREENSHOT));

  // A tap on it creates and enters the run; the opening drama plays over the scene.
  const auto missionView = view.missionMap();
  const auto drama = view.drama();
  support::tapCentre(stage, *first->hitArea());
  ASSERT_TRUE(pumpUntil(loop, [&] { return drama->inStage(); })) << run.log();
  EXPECT_FALSE(chooser->window()) << "the chooser closes as the mission starts";
  EXPECT_TRUE(logged(run, "Create_Mission(")) << run.log();
  EXPECT_TRUE(logged(run, "Enter_Mission(")) << run.log();
  const auto player = std::dynamic_pointer_cast<mission::DramaManage>(drama->cached(drama->id()));
  ASSERT_TRUE(player);
  // The drama gives up when not ready within its limit of the clock, so the clock moves on
  // slowly while its files load in real time.
  ASSERT_TRUE(pumpUntil(loop, [&] { return player->loaded() || !drama->inStage(); }, 2))
      << run.log();
  ASSERT_TRUE(pumpUntil(loop, [&] { return player->paused() || !drama->inStage(); }))
      << run.log();
  ASSERT_TRUE(player->paused()) << "a line waits for its click";
  const mission::DramaSay* line = mission::DramaSay::now(mission::DramaSay::RIGHT);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->msg, "少侠，你终于来了。") << "role byte 0 is a male role";
  pass(loop, 300);
  EXPECT_TRUE(session.window().saveScreenshot(VORN_MISSION_DRAMA_SCREENSHOT));
  ASSERT_TRUE(clickThrough(loop, stage, *drama)) << "the opening drama is clicked through";

  // Each monster in turn: a tap on it walks there, the contact starts its battle, which is
  // replayed to its win panel, and the panel's quit moves on, after the monster's end drama
  // when it has one.
  const auto missionScene = missionView->missionScene();
  const auto war = view.war();
  while (!missionView->monsterList().empty()) {
    const auto monster = missionScene->nearMonster();
    ASSERT_TRUE(monster);
    const std::size_t left = missionView->monsterList().size();
    SCOPED_TRACE(monster->info->id);
    // A tap again each second, as a player whose walk the monster's chase has outrun; a
    // second in which nothing of the monster takes taps passes without one.
    for (int tap = 0; tap < 20 && !missionView->warRequested(); ++tap) {
      if (const auto point = tapPointOn(stage, *monster)) tapAt(stage, *point);
      const std::int64_t tapped = loop.getTimer();
      pumpUntil(loop, [&] {
        return missionView->warRequested() || loop.getTimer() - tapped >= 1000;
      });
    }
    ASSERT_TRUE(missionView->warRequested()) << run.log();
    ASSERT_TRUE(pumpUntil(loop, [&] {
      const auto fight = std::dynamic_pointer_cast<battle::War>(war->target());
      return war->inStage() && fight && fight->winPanel();
    }, 33)) << run.log();
    const auto fight = std::dynamic_pointer_cast<battle::War>(war->target());
    pass(loop, 500);
    const auto quit = fight->winPanel()->getChild("_Quit");
    ASSERT_TRUE(quit);
    support::tapCentre(stage, *quit);
    ASSERT_TRUE(clickThrough(loop, stage, *drama));
    ASSERT_EQ(missionView->monsterList().size(), left - 1) << run.log();
  }

  EXPECT_TRUE(logged(run, " in mission run 1101 from ")) << "the walks are reported";
  EXPECT_FALSE(logged(run, ": no role in a town")) << run.log();

  // The result window rolls its score up; its leave button places the chest.
  const auto result = view.missionReward();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    const auto window = result->layoutObject();
    return result->inStage() && window && window->quit() && window->quit()->visible();
  })) << run.log();
  pass(loop, 300);
  EXPECT_EQ(result->layoutObject()->score()->Num(), 80) << "the server's score";
  EXPECT_EQ(result->layoutObject()->limit()->Num(), 200);
  EXPECT_TRUE(session.window().saveScreenshot(VORN_MISSION_RESULT_SCREENSHOT));
  support::tapCentre(stage, *result->layoutObject()->quit());
  ASSERT_TRUE(pumpUntil(loop, [&] {
    const auto chest = missionView->chest();
    return chest && chest->content() &&
           chest->content()->currentFrame() >= mission::MissionChest::WAIT_FRAME;
  })) << run.log();

  // The chest opens the box; picking it up leaves for the town.
  support::tapCentre(stage, *missionView->chest()->content());
  const auto panel = missionView->award()->content();
  ASSERT_TRUE(pumpUntil(loop, [&] { return panel->parent() != nullptr; })) << run.log();
  pass(loop, 300);
  const auto ok = std::dynamic_pointer_cast<mission::MissionGet>(missionView->award())->getChild("_ok");
  ASSERT_TRUE(ok);
  support::tapCentre(stage, *ok);
  ASSERT_TRUE(pumpUntil(loop, [&] { return logged(run, "Leave_Mission("); })) << run.log();
  ASSERT_TRUE(pumpUntil(loop, [&] { return view.screen()->currentMap() == townView; }))
      << run.log();
  EXPECT_FALSE(missionView->inStage());
  EXPECT_TRUE(townView->inStage());
}

}  // namespace
