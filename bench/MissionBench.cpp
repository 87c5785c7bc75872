// The way into a mission: a seeded account in town, the development server as a child process
// and the client in this process, headless, on the real clock. Each iteration asks for mission
// 1101 through the mission scene view and ends when the mission scene has been drawn once;
// the way back to town is not timed.

#include <chrono>
#include <cstdint>
#include <optional>

#include <benchmark/benchmark.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "mission/MissionMap.h"
#include "mission/MissionMapView.h"
#include "scene/MapStatic.h"
#include "town/map/MapViewBase.h"
#include "town/map/TownMapView.h"
#include "town/screen/ScreenView.h"

namespace {

constexpr int kMission = 1101;
constexpr auto kRepeatGuard = std::chrono::milliseconds(250);

void BM_GotoMissionFirstFrame(benchmark::State& state) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    const auto role = seeded.create("bench-mia", "Mia", 0);
    seeded.setStats(role.role->guid, {.level = 20});
  }
  if (!run.start()) {
    state.SkipWithError("the development server did not start");
    return;
  }
  ClientSession session(run.client("bench-mia"));
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  if (!apptest::runUntil(loop, [&stage] { return scene::MapStatic::mapStage() == &stage; })) {
    state.SkipWithError("the client did not start its engine");
    return;
  }
  core::View& view = core::View::getInstance();
  const auto townView = view.townMap();
  const auto inTown = [&] {
    return view.screen() && view.screen()->currentMap() == townView && townView->inMap();
  };
  if (!apptest::runUntil(loop, inTown)) {
    state.SkipWithError("the client did not reach its town");
    return;
  }
  const auto missionView = view.missionMap();
  for (auto _ : state) {
    missionView->gotoMissionAtId(kMission, -1);
    std::optional<std::uint64_t> shownAt;
    // The scene is entered once the view has switched to it (the scene kind is a mission's).
    const bool drawn = apptest::runUntil(loop, [&] {
      if (!shownAt && town::MapViewBase::state() == town::MapViewBase::MISSION &&
          missionView->missionScene()->stage() != nullptr)
        shownAt = loop.frameCount();
      return shownAt && loop.frameCount() > *shownAt;
    });
    state.PauseTiming();
    if (!drawn) {
      state.SkipWithError("the mission scene was not drawn");
      break;
    }
    missionView->leaveMission();
    if (!apptest::runUntil(loop, inTown)) {
      state.SkipWithError("the client did not come back to town");
      break;
    }
    // The repeat guard refuses a second leave within its interval of the first.
    loop.runUntil([] { return false; }, kRepeatGuard);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GotoMissionFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
