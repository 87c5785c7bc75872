// The family war scene at 800×480 headless: 250 named players a side walking to and fro over a
// scene of 100 × 26 cells after the barrier fell, the pointer resting on an enemy so that every
// second tick scans the enemy list; each frame one scene tick and a render of the stage, with
// the own player at its half's far end (the view holds its whole half) or at the front line
// (the view holds parts of both). And the four revive shadows, drawn, greyed and faded at each
// background set-up. Goal: a frame's median of 11 times the plain cairo floor or less.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "FrameBench.h"
#include "PlacedBitmap.h"
#include "SceneFixture.h"
#include "character/PlayerInfo.h"
#include "familywar/FamilyWarMap.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/PlacedInstance.h"
#include "platform/render/Renderer.h"
#include "scene/FramePool.h"
#include "scene/MapClass.h"
#include "scene/MapInfo.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapStatic.h"

namespace {

using scene::MapSprite;
using scene::MapStatic;
using scene::testing::placedBitmap;

constexpr int kPerSide = 250;
constexpr const char* kLeft = "00000000000000f1";
constexpr const char* kRight = "00000000000000f2";

// The war scene with the pointer's focus set by the bench.
class BenchMap : public familywar::FamilyWarMap {
 public:
  void focus(const std::shared_ptr<scene::AvatarBase>& figure) { updateFocusAvatar(figure); }
};

std::shared_ptr<scene::MapClass> background() {
  platform::PlacedInstance placed;
  placed.children.push_back(placedBitmap("BMD_MIDDLE", 1875, 487, 0xFF4A6B3A));
  placed.children.push_back(placedBitmap("BMD_TOP", 1875, 100, 0x40FFFFFF));
  return scene::MapClass::create(placed);
}

// Player i of a side: spread over its half's band and a band of rows.
int sideColumn(int side, int i) { return (side == 0 ? 40 : 1030) + (i * 97) % 800; }

// The scene fixture's stage, view root and "Map" library outside a test run.
class War : public scene::testing::SceneFixture {
 public:
  explicit War(int ownX = 40) {
    MapStatic::mapStage() = stage.get();
    MapSprite::initStatic();
    stage->addChild(map);
    map->initMapinfo(bench::crowdMapInfo("bench/familywar"));
    map->initFamilyList({familywar::Side{kLeft}, familywar::Side{kRight}});
    for (int side : {0, 1}) {
      for (int i = 0; i < kPerSide; ++i) {
        auto record = std::make_shared<character::PlayerInfo>(side == 0 && i == 0);
        record->id = std::to_string(1000000 + side * kPerSide + i);
        record->name = "战士" + std::to_string(i);
        record->sign = i % 2 ? "JingLingNan" : "JingLingNv";
        record->factionId = side == 0 ? kLeft : kRight;
        const int x = record->isMine ? ownX : sideColumn(side, i);
        record->setX(std::ceil(x / MapStatic::Scale));
        record->setY(std::ceil(bench::crowdRow(i) / MapStatic::Scale));
        map->addPlayer(record);
        ids.push_back(record->id);
      }
    }
    movie = background();
    map->backMovie(movie.get());
    map->startFamilyWar();
    map->focus(map->players().at(ids[kPerSide]));
    waitFor([] { return !scene::FramePool::loading() && scene::FramePool::queued() == 0; });
  }
  ~War() override {
    map->clear();
    MapStatic::mapStage() = nullptr;
  }
  void TestBody() override {}
  using SceneFixture::loop;
  using SceneFixture::stage;

  // Sends player i to the mirrored place of its half on odd legs, back on even.
  void walk(std::size_t i, int leg) {
    const int side = static_cast<int>(i) / kPerSide;
    const int index = static_cast<int>(i) % kPerSide;
    const int column = sideColumn(side, index);
    const int mirrored = (side == 0 ? 880 : 2860) - column;
    map->movePlayer(ids[i], leg % 2 ? mirrored : column, bench::crowdRow(index));
  }

  std::shared_ptr<BenchMap> map = std::make_shared<BenchMap>();
  std::shared_ptr<scene::MapClass> movie;
  std::vector<std::string> ids;
};

// Argument: the own player's x.
void BM_FamilyWarFrame(benchmark::State& state) {
  War war(static_cast<int>(state.range(0)));
  platform::Renderer renderer;
  bench::timeWalkingScene(state, war, renderer, MapSprite::TICK_MS);
  state.counters["players"] = static_cast<double>(war.map->players().size());
}
BENCHMARK(BM_FamilyWarFrame)->Arg(40)->Arg(840)->Unit(benchmark::kMillisecond);

// A background set-up: the base's layers, then the four shadows drawn, greyed and faded.
void BM_FamilyWarShadows(benchmark::State& state) {
  War war;
  bench::timeFrames(
      state, [&](int) { war.movie = background(); }, [&] { war.map->backMovie(war.movie.get()); });
}
BENCHMARK(BM_FamilyWarShadows)->Unit(benchmark::kMillisecond);

}  // namespace
