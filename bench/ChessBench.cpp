// The dice board at 800×480 headless, as a player sees it: the piece marker with the player's
// head picture and the running figure. Each frame steps the piece's walk along the layer's path
// (945 cells laid, the path shown) and draws the frame; a walk that ends turns back at once, so
// that the marker moves in every frame. A layer change lays a new path over the same cells,
// places the piece and draws the frame. Goal: a median of 5.5 times the plain cairo floor or
// less for each.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "FrameBench.h"
#include "WindowFixture.h"
#include "character/PlayerInfo.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "launcher/File.h"
#include "loot/ChessData.h"
#include "loot/chess/Chess.h"
#include "platform/render/Renderer.h"
#include "scene/FrameBitmapMovie.h"
#include "scene/FramePool.h"
#include "scene/IWorldFrame.h"
#include "scene/Map.h"
#include "scene/SceneClasses.h"
#include "ui/Image.h"

namespace {

using loot::Chess;

// A snake over the grid's rows from the third, where the figure above the piece shows whole,
// shifted by a row for the second layer.
constexpr int kFirstRow = 2;

std::vector<int> path(int layer) {
  std::vector<int> cells;
  for (int square = 0; square < loot::ChessData::MAX_STEP; ++square) {
    const int row = square / Chess::MAX_COL_COUNT + kFirstRow + layer;
    const int col = square % Chess::MAX_COL_COUNT;
    cells.push_back(row * Chess::MAX_COL_COUNT + (row % 2 == 0 ? col : Chess::MAX_COL_COUNT - 1 - col));
  }
  return cells;
}

class ChessScreen : public shell::testing::WindowFixture {
 public:
  ChessScreen() {
    namespace fs = std::filesystem;
    for (const char* stem : {"chess", "map"}) {
      const std::string file = std::string("assets/") + stem + launcher::URI::MOVIE_SUFFIX;
      inPackage(file, readFile(fs::path(VORN_ASSET_DIR) / file));
    }
    // The head pictures and the figures' strips, with the classes the client session registers.
    fs::copy(fs::path(VORN_ASSET_DIR) / "assets/roles", dir / "package/assets/roles",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    scene::SceneClasses::registerAll(*launcher::File::globalApplicationDomain());
    scene::FrameBitmapMovie::registerClasses(*launcher::File::globalApplicationDomain());
    bool loaded = false;
    view->loadResources({Chess::ASSET, "ToolBar", "Map"},
                        std::make_shared<core::LoadResponder>([&loaded] { loaded = true; }));
    waitFor([&loaded] { return loaded; });
    layout = core::Layout::getInstance().createLayoutObject<Chess>(false);
    layout->init();
    layout->updateChessMap(path(0));
    layout->initMyPos(1);
    // The player's head picture and running figure, as the window gives them.
    auto player = std::make_shared<character::PlayerInfo>(true);
    player->sign = "JingLingNan";
    layout->playerIcon(launcher::URI::getRoleIconUrl(player->sign));
    const auto figure = scene::Map::install()->worldFrame();
    figure->playerInfo(player);
    layout->initAvatar(player->sign, figure);
    stage->addChild(layout->content());
    // The head picture shows at the images' frame step after its load, which the game's view
    // runs.
    waitFor([] {
      return ui::Image::queuedCompletions() > 0 && !scene::FramePool::loading() &&
             scene::FramePool::queued() == 0;
    });
    ui::Image::enterFrameImage();
    renderer.render(*stage);
  }
  void TestBody() override {}

  // A walk that has ended is followed at once by the next throw's: six squares on, and back
  // along the path from its end.
  void walk() {
    if (layout->isMoving()) return;
    const int square = layout->currSquare();
    if (square + kThrow > static_cast<int>(layout->pathLength())) m_forward = false;
    if (square - kThrow < 1) m_forward = true;
    layout->updateMyPos(m_forward ? square + kThrow : square - kThrow);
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

  static constexpr int kThrow = 6;
  std::shared_ptr<Chess> layout;
  platform::Renderer renderer;

 private:
  bool m_forward = true;
};

void BM_ChessWalk(benchmark::State& state) {
  ChessScreen board;
  const std::uint64_t drawnBefore = board.renderer.redrawCount();
  bench::timeFrames(state, [&board](int) { board.walk(); }, [&board] { board.frame(); });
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
