// A town frame at 800×480 headless: 50 named player figures walking to and fro over a scene of
// 100 × 26 cells, each frame one scene tick (walks, depth sort) and a render of the stage.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "FrameBench.h"
#include "PlacedBitmap.h"
#include "SceneFixture.h"
#include "character/PlayerInfo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/PlacedInstance.h"
#include "platform/render/Renderer.h"
#include "scene/FramePool.h"
#include "scene/MapClass.h"
#include "scene/MapInfo.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapSprite.h"
#include "scene/MapStatic.h"

namespace {

using namespace scene;
using scene::testing::placedBitmap;

constexpr int kFigures = 50;

// The scene fixture's stage, view root and "Map" library outside a test run.
class Town : public scene::testing::SceneFixture {
 public:
  Town() {
    MapStatic::mapStage() = stage.get();
    MapSprite::initStatic();
    stage->addChild(map);
    map->initMapinfo(bench::crowdMapInfo("bench/town"));
    platform::PlacedInstance placed;
    placed.children.push_back(placedBitmap("BMD_MIDDLE", 1875, 487, 0xFF4A6B3A));
    placed.children.push_back(placedBitmap("BMD_TOP", 1875, 100, 0x40FFFFFF));
    placed.children.push_back(placedBitmap("BMD_NAME", 100, 30, 0xFFFFFFFF));
    movie = MapClass::create(placed);
    map->backMovie(movie.get());
    for (int i = 0; i < kFigures; ++i) {
      auto record = std::make_shared<character::PlayerInfo>(i == 0);
      record->id = std::to_string(1000000 + i);
      record->name = "行者" + std::to_string(i);
      record->sign = i % 2 ? "JingLingNan" : "JingLingNv";
      record->setX(std::ceil(bench::crowdColumn(i) / MapStatic::Scale));
      record->setY(std::ceil(bench::crowdRow(i) / MapStatic::Scale));
      map->addPlayer(record);
      ids.push_back(record->id);
    }
    waitFor([] { return !FramePool::loading() && FramePool::queued() == 0; });
  }
  ~Town() override {
    map->clear();
    MapStatic::mapStage() = nullptr;
  }
  void TestBody() override {}
  using SceneFixture::loop;
  using SceneFixture::stage;

  // Sends figure i to the far side of the visible part of the scene on odd legs, back on even.
  void walk(std::size_t i, int leg) {
    const int index = static_cast<int>(i);
    map->movePlayer(ids[i], leg % 2 ? bench::crowdFarColumn(index) : bench::crowdColumn(index),
                    bench::crowdRow(index));
  }

  std::shared_ptr<MapSprite> map = std::make_shared<MapSprite>();
  std::shared_ptr<MapClass> movie;
  std::vector<std::string> ids;
};

void BM_TownFrame(benchmark::State& state) {
  Town town;
  platform::Renderer renderer;
  bench::timeWalkingScene(state, town, renderer, MapSprite::TICK_MS);
  state.counters["figures"] = static_cast<double>(town.map->avatarLayer()->numChildren());
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMillisecond);

}  // namespace
