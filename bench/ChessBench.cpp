// The dice board at 800×480 headless: each frame steps the piece's walk along the layer's path
// (945 cells laid, the path shown) and draws the frame; every 150 frames the walk turns back,
// and a layer change lays a new path over the same cells. Goal: a median under 2 ms.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "FrameBench.h"
#include "WindowFixture.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "loot/ChessData.h"
#include "loot/chess/Chess.h"
#include "platform/render/Renderer.h"

namespace {

using loot::Chess;

// A snake over the grid's first rows, shifted by a row for the second layer.
std::vector<int> path(int layer) {
  std::vector<int> cells;
  for (int square = 0; square < loot::ChessData::MAX_STEP; ++square) {
    const int row = square / Chess::MAX_COL_COUNT + layer;
    const int col = square % Chess::MAX_COL_COUNT;
    cells.push_back(row * Chess::MAX_COL_COUNT + (row % 2 == 0 ? col : Chess::MAX_COL_COUNT - 1 - col));
  }
  return cells;
}

class ChessScreen : public shell::testing::WindowFixture {
 public:
  ChessScreen() {
    const std::string file = std::string("assets/chess") + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    bool loaded = false;
    view->loadResources({Chess::ASSET, "ToolBar"},
                        std::make_shared<core::LoadResponder>([&loaded] { loaded = true; }));
    waitFor([&loaded] { return loaded; });
    layout = core::Layout::getInstance().createLayoutObject<Chess>(false);
    layout->init();
    layout->updateChessMap(path(0));
    layout->initMyPos(1);
    stage->addChild(layout->content());
    renderer.render(*stage);
  }
  void TestBody() override {}

  void walk(int index) {
    if (index % 150 != 0) return;
    layout->updateMyPos(layout->currSquare() < 50 ? 60 : 20);
  }
  void frame() {
    layout->frame();
    benchmark::DoNotOptimize(renderer.render(*stage));
  }
  void changeLayer(int index) {
    layout->updateChessMap(path(index % 2));
    layout->initMyPos(1 + index % 90);
    benchmark::DoNotOptimize(renderer.render(*stage));
  }

  std::shared_ptr<Chess> layout;
  platform::Renderer renderer;
};

void BM_ChessWalk(benchmark::State& state) {
  ChessScreen board;
  const std::uint64_t drawnBefore = board.renderer.redrawCount();
  bench::timeFrames(state, [&board](int index) { board.walk(index); }, [&board] { board.frame(); });
  bench::reportRedraws(state, board.renderer, drawnBefore);
}
BENCHMARK(BM_ChessWalk)->Unit(benchmark::kMillisecond);

void BM_ChessLayerChange(benchmark::State& state) {
  ChessScreen board;
  int index = 0;
  const std::uint64_t drawnBefore = board.renderer.redrawCount();
  bench::timeFrames(state, [](int) {}, [&board, &index] { board.changeLayer(index++); });
  bench::reportRedraws(state, board.renderer, drawnBefore);
}
BENCHMARK(BM_ChessLayerChange)->Unit(benchmark::kMillisecond);

}  // namespace
