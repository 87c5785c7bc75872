// The tower tree built and climbed from layer 1 past layer 100 at 800 × 480 headless: each
// step sets the next layer (scrolling a group at each group start, as the tower window does
// while climbing automatically), moves the clock one frame and draws the stage.

#include <cstdint>

#include <benchmark/benchmark.h>

#include "FrameBench.h"
#include "RecordingTip.h"
#include "TowerFixture.h"
#include "challenge/tower/TowerTree.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace {

class TowerClimb : public challenge::tower::testing::TowerFixture {
 public:
  void TestBody() override {}

  // A new tree at the base, placed where the tower window holds it.
  void build() {
    if (tree) {
      tree->destroy();
      stage->removeChild(tree->content());
    }
    tree = std::make_unique<challenge::tower::TowerTree>(loop);
    tree->setTip(&tip);
    tree->playerSign = "Me";
    tree->content()->setX(100);
    tree->content()->setY(370);
    stage->addChild(tree->content());
    tree->moveTo(1);
    layer = 1;
  }
  // The next layer, one frame and a drawing.
  void step() {
    ++layer;
    if (layer > 1 && layer < 100 && layer % 5 == 1) {
      tree->moveTo(layer, false, true);
    } else {
      tree->setCurrentLayer(layer);
    }
    advanceFrames(1);
    benchmark::DoNotOptimize(renderer.render(*stage));
  }

  role::testing::RecordingTip tip;
  std::unique_ptr<challenge::tower::TowerTree> tree;
  platform::Renderer renderer;
  int layer = 0;
};

void BM_TowerClimbStep(benchmark::State& state) {
  TowerClimb climb;
  climb.build();
  const std::uint64_t drawnBefore = climb.renderer.redrawCount();
  bench::timeFrames(
      state,
      [&](int) {
        if (climb.layer > 100) climb.build();
      },
      [&] { climb.step(); });
  bench::reportRedraws(state, climb.renderer, drawnBefore);
}
BENCHMARK(BM_TowerClimbStep)->Unit(benchmark::kMillisecond);

}  // namespace
