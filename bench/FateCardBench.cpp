// The fate-card hand window redrawn after a soul push: 14 souls in the soul bag of 15 open
// slots and a full hand of 14 cells; each push moves one bag soul to the free slot, the
// window goes over its 53 cells, draws the two that changed and the bonuses, then the stage
// renders at 800 × 480. Goal: median at most 5.5 times the plain cairo floor a redraw.

#include <cstdint>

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
    for (int slot = 0; slot + 1 < items::ItemData::MINGHUN_INIT_SIZE; ++slot) {
      inBag(slot, fitting[slot % 4]);
    }
    open();
    renderer.render(*stage);
  }

  // What push `index` changed in the model: a soul between the last two slots.
  void move(int index) {
    const int last = items::ItemData::MINGHUN_INIT_SIZE - 1;
    const int from = index % 2 == 0 ? last - 1 : last;
    const int to = index % 2 == 0 ? last : last - 1;
    const auto soul = items::ItemData::getItem(fatecard::test::kBag, from);
    items::ItemData::delItem(fatecard::test::kBag, from, false);
    items::ItemData::addItem(fatecard::test::kBag, soul, to, false);
  }
  // The listeners of the push, as its parser leaves them to run, then a frame.
  void frame() {
    data.dispatch(Mod_MingPai::updateMingHunPos.module, Mod_MingPai::updateMingHunPos.action);
    benchmark::DoNotOptimize(renderer.render(*stage));
  }

  platform::Renderer renderer;
};

void BM_FateHandRedrawAfterPush(benchmark::State& state) {
  HandScreen screen;
  const std::uint64_t drawnBefore = screen.renderer.redrawCount();
  bench::timeFrames(state, [&screen](int index) { screen.move(index); },
                    [&screen] { screen.frame(); });
  bench::reportRedraws(state, screen.renderer, drawnBefore);
  state.counters["cells"] = 53;
}
BENCHMARK(BM_FateHandRedrawAfterPush)->Unit(benchmark::kMillisecond);

}  // namespace
