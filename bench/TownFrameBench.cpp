// A town frame through the town view at 800×480 headless: the stand-in first town entered and
// built as the client builds it, fifty other players announced and walking by their replies,
// each frame one reply 122, one scene tick (walks, depth sort) and a render of the stage.

#include <benchmark/benchmark.h>

#include "TownScreen.h"
#include "town/map/TownMapView.h"

namespace {

void BM_TownViewFrame(benchmark::State& state) {
  bench::TownScreen town([](bench::TownScreen& screen) {
    screen.townView()->gotoTownAtId(bench::TownScreen::kTown, false);
  });
  town.run(state);
}
BENCHMARK(BM_TownViewFrame)->Unit(benchmark::kMillisecond);

}  // namespace
