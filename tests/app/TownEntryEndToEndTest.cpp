#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "CommandLine.h"
#include "DevServerRun.h"
#include "character/PlayerController.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "launcher/InitLoadingView.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/render/Window.h"
#include "scene/MapPlayerAvatar.h"
#include "town/MapController.h"
#include "town/map/MapViewBase.h"
#include "town/map/TownMap.h"
#include "town/map/TownMapView.h"
#include "town/screen/ScreenView.h"

namespace {

// A seeded account, the development server with two scripted walkers as a child process and
// the client in this process, headless: the login ends in the town, where the walkers arrive
// and walk, and a town's scene switch takes the start-up loading screen away.
TEST(TownEntryEndToEndTest, TheLoginEntersTheTownWhereTheWalkersArriveAndWalk) {
  apptest::DevServerRun run;
  std::string guid;
  {
    devserver::Accounts seeded(run.accounts());
    const auto made = seeded.create("e2e-walker-watcher", "Watcher", 1);
    ASSERT_TRUE(made.role);
    guid = made.role->guid;
  }
  ASSERT_TRUE(run.start({"--walkers", "2"})) << run.ports;
  ClientSession session(run.client("e2e-walker-watcher"));
  platform::Loop& loop = session.loop();
  const auto until = [&loop](const std::function<bool()>& done) {
    return apptest::runUntil(loop, done);
  };

  const auto town = [] {
    return core::View::hasInstance() ? core::View::getInstance().townMap() : nullptr;
  };
  ASSERT_TRUE(until([&] { return town() && town()->inMap(); })) << run.log();
  core::View& view = core::View::getInstance();
  EXPECT_EQ(view.screen()->currentMap(), view.townMap());

  const auto store = core::Controller::getInstance().mapCtrl();
  const std::string walker = "0000walker000001";
  // The walkers arrive one by one, perhaps frames apart.
  ASSERT_TRUE(
      until([&] { return store->showList().count(walker) != 0 && store->showCount() >= 4; }));
  EXPECT_EQ(store->showCount(), 4) << "the own player, the seeded player and two walkers";
  const int startX = store->showList().at(walker)->x();
  ASSERT_TRUE(until([&] { return store->showList().at(walker)->x() != startX; }))
      << "a walker's move arrives";

  // The town view made the scene switch once the town stood.
  EXPECT_EQ(town::MapViewBase::state(), town::MapViewBase::TOWN);
  EXPECT_FALSE(view.getView<launcher::InitLoadingView>()->inStage());
  const std::string log = run.log();
  EXPECT_NE(log.find("answered Mod_Town(module:1), RequestBaseAttr(action:0) for " + guid),
            std::string::npos)
      << log;

  // The town scene stands with the walker's figure, which walks where its moves say.
  const auto scene = view.townMap()->town();
  ASSERT_TRUE(scene);
  ASSERT_TRUE(until([&] { return scene->players().count(walker) != 0; }));
  const double walkerX = scene->players().at(walker)->x();
  ASSERT_TRUE(until([&] { return scene->players().at(walker)->x() != walkerX; }))
      << "the walker's figure walks";

  // A ground tap to the right of the own figure walks there, one Move_To per path leg. The
  // tap goes beside every other figure: on a walker it would open the walker's card instead.
  const double ownX = scene->player()->x();
  const auto bounds = scene->player()->getBounds(&session.stage());
  const double y = bounds.y + bounds.height / 2;
  const auto onAFigure = [&](double x) {
    for (const auto& [guid, figure] : scene->players()) {
      if (figure == scene->player()) continue;
      const auto other = figure->getBounds(&session.stage());
      if (x >= other.x - 10 && x <= other.x + other.width + 10) return true;
    }
    return false;
  };
  // The map's ground comes in tiles, which may still be loading: the tap waits for a picture
  // under its point.
  const auto groundAt = [&](double at) {
    for (const auto& object : session.stage().getObjectsUnderPoint({at, y})) {
      if (dynamic_cast<const platform::Bitmap*>(object.get()) != nullptr) return true;
    }
    return false;
  };
  double x = 0;
  ASSERT_TRUE(until([&] {
    x = bounds.x + bounds.width / 2 + 240;
    while (onAFigure(x) && x < bounds.x + 480) x += 20;
    return groundAt(x);
  }));
  session.stage().input().pointerDown(x, y);
  session.stage().input().pointerUp(x, y);
  const std::string moved = "moved " + guid + " in town ";
  const auto moves = [&] {
    const std::string text = run.log();
    std::size_t count = 0;
    for (auto at = text.find(moved); at != std::string::npos; at = text.find(moved, at + 1)) {
      ++count;
    }
    return count;
  };
  ASSERT_TRUE(until([&] { return moves() >= 1 && !scene->inMove(); })) << run.log();
  EXPECT_GT(scene->player()->x(), ownX) << "the own figure walked right";
  EXPECT_TRUE(session.window().saveScreenshot(VORN_TOWN_SCREENSHOT));
}

}  // namespace
