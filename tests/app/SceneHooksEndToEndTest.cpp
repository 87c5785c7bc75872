#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "character/PlayerInfo.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "platform/display/Stage.h"
#include "role/OtherHeadView.h"
#include "scene/MapPlayerAvatar.h"
#include "town/map/TownMap.h"
#include "town/map/TownMapView.h"

namespace {

using apptest::runUntil;

// A seeded account, the development server with one scripted walker as a child process and
// the client in this process, headless: a tap on the walker's figure in the standing town
// opens its head card, and a tap on the ground closes it again.
TEST(SceneHooksEndToEndTest, ATapOnAWalkerOpensItsHeadCardAndTheGroundClosesIt) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    ASSERT_TRUE(seeded.create("e2e-card-reader", "Reader", 1).role);
  }
  ASSERT_TRUE(run.start({"--walkers", "1"})) << run.ports;
  ClientSession session(run.client("e2e-card-reader"));
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();

  const auto town = [] {
    return core::View::hasInstance() ? core::View::getInstance().townMap() : nullptr;
  };
  ASSERT_TRUE(runUntil(loop, [&] { return town() && town()->inMap(); })) << run.log();
  core::View& view = core::View::getInstance();
  const auto scene = view.townMap()->town();
  const std::string walker = "0000walker000001";
  ASSERT_TRUE(runUntil(loop, [&] {
    const auto found = scene->players().find(walker);
    return found != scene->players().end() && found->second->width() > 0;
  })) << run.log();

  const auto tap = [&stage](double x, double y) {
    stage.input().pointerMove(x, y);
    stage.input().pointerDown(x, y);
    stage.input().pointerUp(x, y);
  };
  const auto figure = scene->players().at(walker);
  const auto bounds = figure->getBounds(&stage);
  tap(bounds.x + bounds.width / 2, bounds.y + bounds.height * 0.75);
  ASSERT_TRUE(runUntil(loop, [&] { return view.otherHead()->inStage(); }));
  EXPECT_EQ(view.otherHead()->_playerInfo->id, walker);

  // The figure under the pointer is looked up at most every 50 ms.
  loop.runUntil([] { return false; }, std::chrono::milliseconds(100));
  const auto own = scene->player()->getBounds(&stage);
  tap(own.x + own.width / 2 + 240, own.y + own.height / 2);
  EXPECT_FALSE(view.otherHead()->inStage()) << "a ground tap closes the card";
}

}  // namespace
