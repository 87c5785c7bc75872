/*
 * Runs the world map window through the game view and checks which towns it shows, which scene an
 * arrival leads to and which bytes are sent. The fixture puts a four-town config in place, fills
 * the town types and loads the two movies before a test opens the window. A test then taps a town
 * or asks for a route, steps the loop until the window leaves the stage, and compares the request.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../SceneFixture.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "scene/Map.h"
#include "timedevent/BossInfo.h"
#include "timedevent/WorldBossData.h"
#include "timedevent/WorldBossMapController.h"
#include "timedevent/WorldBossMapView.h"
#include "town/TownType.h"
#include "town/map/TownMapView.h"
#include "town/screen/ScreenView.h"
#include "town/world/World.h"
#include "town/world/WorldView.h"

namespace town {
namespace {

// The world map over the built stand-in movies, three towns (the third a world-boss town) and
// the data root on a scripted game server.
class WorldViewTest : public testing::SceneFixture {
 protected:
  WorldViewTest() {
    for (const char* stem : {"world", "map"}) packMovie(stem);
    launcher::Config::GAME_CONFIG() =
        platform::Xml::parse(R"(<Config><towns>)"
                             R"(<town id="1" url="YueHeCun" type="0" lock="-1"/>)"
                             R"(<town id="2" url="DaLiang" type="0" lock="10"/>)"
                             R"(<town id="8" url="TianMoJie" type="2" lock="70"/>)"
                             R"(<town id="9" url="FamilyCity" type="0" lock="99"/>)"
                             R"(</towns></Config>)");
    // The config has to be set before this call, so that the four towns above are there to be
    // read.
    TownType::init();
    EXPECT_TRUE(loadResources({"World", "Map"}));
    scene::Map::install();
    player()->townId = 1;
    player()->lastTownId = 1;
    player()->familycity = 9;
    // Level 15 lies between the locks 10 and 70, so DaLiang is open and TianMoJie is not.
    player()->roleInfo.level = 15;
  }
  ~WorldViewTest() override { core::Layout::getInstance().delLayoutObject<scene::Map>(); }

  std::shared_ptr<World> open() {
    world->show();
    EXPECT_TRUE(world->layout());
    return world->layout();
  }
  void arriveAt(const std::string& sign) {
    tap(world->layout()->townButton(sign));
    // At most 400 steps of 34 ms, 13.6 s on the loop's clock; the cap lets a window that stays
    // open fail the check below instead of hanging the test.
    for (int i = 0; i < 400 && world->inStage(); ++i) loop.advance(34);
    EXPECT_FALSE(world->inStage()) << "the window closes on arrival";
  }

  std::shared_ptr<WorldView> world = view->world();
};

TEST_F(WorldViewTest, TheMapShowsTheTownsOpenAtTheLevelAndTheMarkerOnTheCurrentOne) {
  const auto layout = open();
  EXPECT_TRUE(world->inStage());
  EXPECT_TRUE(layout->townButton("DaLiang")->visible());
  EXPECT_FALSE(layout->townButton("TianMoJie")->visible()) << "above the player's level";
  EXPECT_EQ(layout->currentTown(), "YueHeCun");
  EXPECT_TRUE(world->figure());
}

TEST_F(WorldViewTest, ArrivingAtAnotherTownEntersItAndAtTheOwnOneOnlyCloses) {
  // The trip to the own town comes first and must send nothing, so the bytes compared at the end
  // can only stem from the second trip.
  open();
  arriveAt("YueHeCun");
  EXPECT_EQ(sentSoFar(), Bytes{}) << "the player's own town";
  open();
  arriveAt("DaLiang");
  EXPECT_EQ(view->screen()->currentMap(), view->townMap());
  EXPECT_EQ(sentSoFar(), enterRequest(2, player()->avatarInfo->x(), player()->avatarInfo->y()));
}

TEST_F(WorldViewTest, AWorldBossTownIsEnteredThroughTheBossScene) {
  // Points the controller at the same data object that receives the boss entry next.
  ctrl.worldBossMapCtrl()->ownData = data.worldBoss();
  data.worldBoss()->bossList().push_back(
      std::make_shared<timedevent::BossInfo>("", 0, 1, "1", "", 8, "-1"));
  world->autoEnterTown(1, 8);
  ASSERT_TRUE(world->inStage());
  for (int i = 0; i < 400 && world->inStage(); ++i) loop.advance(34);
  EXPECT_FALSE(world->inStage()) << "the route needs no tap, even to a town above the level";
  EXPECT_EQ(view->screen()->currentMap(), view->bossMap());
  EXPECT_EQ(sentSoFar(), enterRequest(8, player()->avatarInfo->x(), player()->avatarInfo->y()));
}

TEST_F(WorldViewTest, TheFamilyCityIsEnteredWithoutTheMapAndStandsForTheLastTown) {
  // No loop step lies between this call and the checks, so the request has to go out within the
  // call itself.
  world->autoEnterTown(1, 9);
  EXPECT_FALSE(world->inStage());
  EXPECT_EQ(sentSoFar(), enterRequest(9, player()->avatarInfo->x(), player()->avatarInfo->y()));
  player()->townId = 9;
  EXPECT_EQ(open()->currentTown(), "YueHeCun") << "the last town stands for the family city";
}

}  // namespace
}  // namespace town
