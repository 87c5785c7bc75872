#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "character/PlayerInfo.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "hud/functionopen/FunctionOpenView.h"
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
  const auto tap = [&stage](double x, double y) {
    stage.input().pointerMove(x, y);
    stage.input().pointerDown(x, y);
    stage.input().pointerUp(x, y);
  };
  // The walker starts where the own player stands, which is drawn over it, and keeps walking
  // past NPCs; the unlocks the login announces open their window over the scene once its
  // movie is in. The figure is tapped whenever it stands clear of the own one and no window
  // covers it, at most every 200 ms, until the card opens.
  const auto clear = [&] {
    const auto found = scene->players().find(walker);
    if (found == scene->players().end() || found->second->width() <= 0) return false;
    const auto own = scene->player()->getBounds(&stage);
    const auto other = found->second->getBounds(&stage);
    return other.x > own.x + own.width || other.x + other.width < own.x;
  };
  auto nextTap = std::chrono::steady_clock::now();
  std::size_t taps = 0;
  ASSERT_TRUE(runUntil(loop, [&] {
    if (view.otherHead()->inStage()) return true;
    if (std::chrono::steady_clock::now() < nextTap || !clear()) return false;
    if (view.functionOpen()->inStage()) view.functionOpen()->close();
    // A point of the figure's box where its body is drawn; the box also holds its name.
    const auto bounds = scene->players().at(walker)->getBounds(&stage);
    const double fractions[] = {0.5, 0.6, 0.7, 0.8, 0.9};
    const double fy = fractions[taps++ % std::size(fractions)];
    tap(bounds.x + bounds.width / 2, bounds.y + bounds.height * fy);
    nextTap = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    return view.otherHead()->inStage();
  })) << run.log();
  EXPECT_EQ(view.otherHead()->_playerInfo->id, walker);

  // The figure under the pointer is looked up at most every 50 ms.
  loop.runUntil([] { return false; }, std::chrono::milliseconds(100));
  const auto own = scene->player()->getBounds(&stage);
  if (view.functionOpen()->inStage()) view.functionOpen()->close();
  tap(own.x + own.width / 2 + 240, own.y + own.height / 2);
  EXPECT_FALSE(view.otherHead()->inStage()) << "a ground tap closes the card";
}

}  // namespace
