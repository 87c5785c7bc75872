#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "character/PlayerInfo.h"
#include "character/RoleType.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "launcher/File.h"
#include "launcher/InitLoadingView.h"
#include "platform/display/InputRouter.h"
#include "platform/movie/MovieLoader.h"
#include "scene/FramePool.h"
#include "scene/IMapMovie.h"
#include "scene/Map.h"
#include "scene/MapInfo.h"
#include "scene/MapInfoManager.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapSprite.h"
#include "scene/MapStatic.h"
#include "scene/NPCInfo.h"
#include "scene/PortalInfo.h"
#include "town/TownType.h"
#include "town/map/TownMap.h"
#include "town/map/TownMapView.h"

namespace {

using apptest::pumpUntil;

// One leg of the own figure's walk as the scene reported it.
struct Leg {
  int fromX, fromY;
  double toX, toY;
  bool end;
};

// Another player's record at a scene point.
std::shared_ptr<character::PlayerInfo> otherPlayer(const std::string& guid, const std::string& name,
                                                   const std::string& sign, int x, int y) {
  auto record = std::make_shared<character::PlayerInfo>();
  record->id = guid;
  record->name = name;
  record->sign = sign;
  record->setX(std::ceil(x / scene::MapStatic::Scale));
  record->setY(std::ceil(y / scene::MapStatic::Scale));
  return record;
}

bool walkable(const scene::MapInfo& info, double x, double y) {
  const int column = static_cast<int>(x / scene::MapInfo::CellSize);
  const int row = static_cast<int>(y / scene::MapInfo::CellSize);
  return row >= 0 && row < info.mapH && column >= 0 && column < info.mapW &&
         info.barriers[row][column] == 1;
}

// Every point of the straight leg, a pixel apart, stands on a walkable cell.
bool walkableLeg(const scene::MapInfo& info, const Leg& leg) {
  const double length = std::hypot(leg.toX - leg.fromX, leg.toY - leg.fromY);
  for (double at = 0; at <= length; at += 1) {
    const double t = length == 0 ? 0 : at / length;
    if (!walkable(info, leg.fromX + (leg.toX - leg.fromX) * t,
                  leg.fromY + (leg.toY - leg.fromY) * t)) {
      return false;
    }
  }
  return true;
}

// A seeded account, the development server as a child process and the client in this
// process, headless, on the manual clock: once the game is entered, the factory's town scene
// loads the town the server put the role in through the resource cache from the server's web
// port, with the own figure, an NPC, a portal and other players; a tap beyond the fence walks
// the figure round it.
TEST(SceneEndToEndTest, TheTownLoadsFromTheServerAndATapWalksTheFigureRoundTheFence) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    ASSERT_TRUE(seeded.create("e2e-walker", "行者", 1).role);
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-walker"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();

  // The game is entered once the scene statics point at the stage.
  ASSERT_TRUE(pumpUntil(loop, [&stage] { return scene::MapStatic::mapStage() == &stage; }))
      << run.log();
  core::View& view = core::View::getInstance();
  const auto player = core::Data::getInstance().player();
  ASSERT_TRUE(pumpUntil(
      loop, [] { return !core::Controller::getInstance().playerCtrl()->name().empty(); }));
  // The town view builds the player's town from the server's configuration and stands it.
  ASSERT_TRUE(pumpUntil(loop, [&view] { return view.townMap()->inMap(); })) << run.log();
  EXPECT_FALSE(view.getView<launcher::InitLoadingView>()->inStage());
  const std::shared_ptr<town::TownMap> townMap = view.townMap()->town();
  ASSERT_TRUE(townMap);

  std::shared_ptr<scene::MapInfo> info;
  std::optional<std::string> error;
  scene::MapInfoManager::getTownMapInfo(
      town::TownType::getSign(player->townId),
      [&info](const std::shared_ptr<scene::MapInfo>& read) { info = read; },
      [&error](const std::string& text) { error = text; });
  ASSERT_TRUE(pumpUntil(loop, [&] { return info || error; }));
  ASSERT_TRUE(info) << *error;
  EXPECT_EQ(info->mapW, 100);
  EXPECT_EQ(info->mapH, 26);
  std::vector<Leg> legs;
  townMap->onMoveTo([&legs](int fromX, int fromY, double toX, double toY, bool end) {
    legs.push_back({fromX, fromY, toX, toY, end});
  });

  // The town's NPCs and portal stand; a few other players join through the scene's registry.
  const std::vector<std::shared_ptr<character::PlayerInfo>> others = {
      otherPlayer("00000000000000b1", "林风", character::RoleType::RenLeiNv, 360, 400),
      otherPlayer("00000000000000b2", "苏晴", character::RoleType::XiuLuoNan, 760, 380),
      otherPlayer("00000000000000b3", "铁牛", character::RoleType::JingLingNv, 860, 300)};
  for (const auto& other : others) townMap->addPlayer(other);
  EXPECT_EQ(townMap->players().size(), 4u);
  EXPECT_FALSE(townMap->npcs().empty());
  EXPECT_FALSE(townMap->portals().empty());
  ASSERT_TRUE(pumpUntil(
      loop, [] { return !scene::FramePool::loading() && scene::FramePool::queued() == 0; }));

  // The HUD and the scene's own loads settle, and the unlocks the login announces are
  // looked at, before the tap.
  loop.advance(2000);
  ASSERT_TRUE(pumpUntil(
      loop, [] { return !scene::FramePool::loading() && scene::FramePool::queued() == 0; }));
  legs.clear();
  const double startX = townMap->player()->x();
  const double startY = townMap->player()->y();
  constexpr double kToX = 500;
  constexpr double kToY = 330;
  const double tapX = kToX - townMap->cameraX();
  const double tapY = kToY - townMap->cameraY();
  // The unlocks the login announces open their window over the scene once its movie is in:
  // it is closed and the tap made again.
  for (int attempt = 0; attempt < 5 && legs.empty(); ++attempt) {
    if (view.functionOpen()->inStage()) view.functionOpen()->close();
    stage.input().pointerDown(tapX, tapY);
    stage.input().pointerUp(tapX, tapY);
    loop.advance(500);
  }
  ASSERT_TRUE(pumpUntil(loop, [&legs] { return !legs.empty() && legs.back().end; }))
      << legs.size() << " legs, walking " << townMap->inMove() << " at " << townMap->player()->x();

  // Leg by leg from the start to the tapped point, each leg starting where the last ended
  // (within the step of a tick), round the fence rather than through it.
  constexpr double kStep = 5;
  ASSERT_GE(legs.size(), 3u) << "two legs at least, then the arrival";
  EXPECT_NEAR(legs.front().fromX, startX, 1);
  EXPECT_NEAR(legs.front().fromY, startY, 1);
  for (std::size_t i = 0; i + 1 < legs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(legs[i].end);
    EXPECT_TRUE(walkableLeg(*info, legs[i]));
    if (i > 0) {
      EXPECT_NEAR(legs[i].fromX, legs[i - 1].toX, kStep);
      EXPECT_NEAR(legs[i].fromY, legs[i - 1].toY, kStep);
    }
  }
  EXPECT_NEAR(legs[legs.size() - 2].toX, kToX, 1);
  EXPECT_NEAR(legs[legs.size() - 2].toY, kToY, 1);
  EXPECT_NEAR(townMap->player()->x(), kToX, 1);
  EXPECT_NEAR(townMap->player()->y(), kToY, 1);
  EXPECT_FALSE(townMap->inMove());

  EXPECT_TRUE(session.window().saveScreenshot(VORN_SCENE_SCREENSHOT));
  townMap->clear();
}

}  // namespace
