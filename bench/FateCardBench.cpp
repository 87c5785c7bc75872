// The fate-card hand window redrawn after a soul push: a full soul bag of 15 open slots and
// a full hand of 14 cells, the 53 cells drawn anew with their tiles and the group bonuses,
// then the stage rendered at 800 × 480. Goal: median at most 2 ms a redraw.

#include <benchmark/benchmark.h>

#include "FrameBench.h"
#include "HandWindowFixture.h"
#include "fatecard/Mod_MingPai.h"
#include "items/ItemData.h"
#include "platform/render/Renderer.h"

namespace {

using fatecard::Mod_MingPai;

class HandScreen : public fatecard::test::HandWindowFixture {
 public:
  void TestBody() override {}

  HandScreen() {
    const int fitting[] = {fatecard::test::kSoul1, fatecard::test::kSoul2, fatecard::test::kSoul3,
                           fatecard::test::kSoul4};
    for (int cell = 0; cell < 12; ++cell) inHand(cell, fitting[cell / 3]);
    inHand(12, fatecard::test::kSoul5);
    inHand(13, fatecard::test::kSoul5);
    for (int slot = 0; slot < items::ItemData::MINGHUN_INIT_SIZE; ++slot) {
      inBag(slot, fitting[slot % 4]);
    }
    open();
    renderer.render(*stage);
  }

  // The listeners of a soul position push, as its parser leaves them to run, then a frame.
  void frame() {
    data.dispatch(Mod_MingPai::updateMingHunPos.module, Mod_MingPai::updateMingHunPos.action);
    benchmark::DoNotOptimize(renderer.render(*stage));
  }

  platform::Renderer renderer;
};

void BM_FateHandRedrawAfterPush(benchmark::State& state) {
  HandScreen screen;
  bench::timeFrames(state, [](int) {}, [&screen] { screen.frame(); });
  state.counters["cells"] = 53;
}
BENCHMARK(BM_FateHandRedrawAfterPush)->Unit(benchmark::kMillisecond);

}  // namespace
