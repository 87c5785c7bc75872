// An idle second in town at 800×480 headless: the stand-in first town entered as the client
// enters it, its fifty other players come to a stand, and nothing but the idle animations
// moves. Each iteration runs one second of the loop's frames, each a stage pulse and a frame of
// the window, which draws what changed, as the client's loop runs them.

#include <chrono>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "TownScreen.h"
#include "platform/render/Window.h"
#include "scene/MapPlayerAvatar.h"
#include "town/map/TownMapView.h"

namespace {

class IdleTown : public bench::TownScreen {
 public:
  IdleTown()
      : TownScreen([](bench::TownScreen& screen) {
          screen.townView()->gotoTownAtId(bench::TownScreen::kTown, false);
        }) {}

  // Lets every figure finish its walk; false when some still walk after a minute.
  bool settle() {
    for (int second = 0; second < 60; ++second) {
      if (standingStill()) return true;
      loop.advance(1000);
    }
    return standingStill();
  }
  void second() { loop.advance(1000); }
  platform::Loop& clock() { return loop; }
  platform::Stage& screen() { return *stage; }

 private:
  bool standingStill() const {
    for (const auto& [guid, figure] : scene()->players()) {
      if (figure->leftTime > 0) return false;
    }
    return true;
  }
};

void BM_TownIdleSecond(benchmark::State& state) {
  IdleTown town;
  platform::Window window(town.clock(), town.screen(), {});
  if (!town.standing() || !town.settle()) {
    state.SkipWithError("the town did not stand still");
    return;
  }
  town.second();
  const std::uint64_t drawnBefore = window.renderer().redrawCount();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) town.second();
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  const double seconds = static_cast<double>(state.iterations());
  state.counters["redraws_per_second"] =
      static_cast<double>(window.renderer().redrawCount() - drawnBefore) / seconds;
  // One second of the loop's time per iteration: the share of a core that idling takes.
  state.counters["core_percent"] = 100 * spent.count() / seconds;
}
BENCHMARK(BM_TownIdleSecond)->Unit(benchmark::kMillisecond);

}  // namespace
