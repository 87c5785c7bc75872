// The world boss scene at 800 × 480 headless: sixty players walking to and fro on both sides of
// the fallen barrier around the boss, on the stand-in figures. A scene tick alone; the two grey
// overlays rebuilt at a background set-up while the own player revives; and a frame of one tick
// and a render of the stage with the boss panel over the scene.

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "FigureSceneFixture.h"
#include "FrameBench.h"
#include "character/PlayerInfo.h"
#include "core/mvc/window/View.h"
#include "launcher/File.h"
#include "launcher/URI.h"
#include "platform/render/Renderer.h"
#include "scene/FrameBitmapMovie.h"
#include "scene/FramePool.h"
#include "scene/MapClass.h"
#include "scene/MapInfo.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapStatic.h"
#include "scene/MonsterInfo.h"
#include "timedevent/WorldBossMap.h"
#include "timedevent/WorldBossMapUI.h"

namespace {

using scene::MapSprite;
using scene::MapStatic;

constexpr int kPlayers = 60;
constexpr const char* kSign = "JingLingNan";

// The boss scene fixture outside a test run: a 100 × 40 walkable scene over the fixture's
// backdrop, the boss at (1200, 400), the own player and 59 others spread over the view.
class BossScene : public scene::testing::FigureSceneFixture {
 public:
  BossScene() {
    scene::FrameBitmapMovie::registerClasses(*launcher::File::globalApplicationDomain());
    stage->addChild(map);
    map->random = [] { return 0.5; };
    scene::MapInfo info;
    info.mapW = 100;
    info.mapH = 40;
    info.url = "world_boss/bench";
    info.barriers.assign(40, std::vector<std::uint8_t>(100, 1));
    map->initMapinfo(info);
    for (int i = 0; i < kPlayers; ++i) {
      auto record = std::make_shared<character::PlayerInfo>(i == 0);
      record->id = std::to_string(2000000 + i);
      record->name = "勇士" + std::to_string(i);
      record->sign = kSign;
      record->setX(std::ceil((200 + bench::crowdColumn(i)) / MapStatic::Scale));
      record->setY(std::ceil(bench::crowdRow(i, 300, 300) / MapStatic::Scale));
      map->addPlayer(record);
      ids.push_back(record->id);
    }
    auto boss = std::make_shared<scene::MonsterInfo>();
    boss->id = "3e9";
    boss->sign = kSign;
    boss->x = 1200;
    boss->y = 400;
    map->addMonster(boss);
    setBackground();
    map->zhangAiVisible(false);
    waitFor([] { return !scene::FramePool::loading() && scene::FramePool::queued() == 0; });
  }
  ~BossScene() override {
    panel.reset();
    map->clear();
  }
  void TestBody() override {}
  using FigureSceneFixture::loop;
  using FigureSceneFixture::stage;

  void setBackground() {
    movie = backdrop();
    map->backMovie(movie.get());
  }
  // The boss panel over the scene, from its built stand-in movie.
  void addPanel() {
    const std::string file =
        std::string("assets/") + timedevent::WorldBossMapUI::FILE + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    bool loaded = false;
    view->loadResources({timedevent::WorldBossMapUI::ASSET},
                        std::make_shared<core::LoadResponder>([&] { loaded = true; }));
    waitFor([&] { return loaded; });
    panel = std::make_shared<timedevent::WorldBossMapUI>();
    panel->liftMax(9000);
    panel->lift(4500);
    stage->addChild(panel->content());
  }
  // Sends player i across the view on odd legs, back on even.
  void walk(std::size_t i, int leg) {
    const int index = static_cast<int>(i);
    const int column = 200 + (leg % 2 ? bench::crowdFarColumn(index) : bench::crowdColumn(index));
    map->movePlayer(ids[i], column, bench::crowdRow(index, 300, 300));
  }
  // Sends every player but the own one across the view and back.
  void walkAll(int round) {
    for (std::size_t i = 1; i < ids.size(); ++i) walk(i, round);
  }

  std::shared_ptr<timedevent::WorldBossMap> map = std::make_shared<timedevent::WorldBossMap>();
  std::shared_ptr<scene::MapClass> movie;
  std::shared_ptr<timedevent::WorldBossMapUI> panel;
  std::vector<std::string> ids;
};

// One 15 ms scene tick: walks, the contact and lock checks, the barrier.
void BM_WorldBossTick(benchmark::State& state) {
  BossScene scene;
  bench::timeFrames(
      state,
      [&](int frame) {
        if (frame % 200 == 0) scene.walkAll(frame / 200);
      },
      [&] { scene.loop.advance(MapSprite::TICK_MS); });
  state.counters["players"] = kPlayers;
}
BENCHMARK(BM_WorldBossTick)->Unit(benchmark::kMillisecond);

// A background set-up while the own player revives: both 700 × 650 overlays drawn and greyed.
void BM_WorldBossOverlays(benchmark::State& state) {
  BossScene scene;
  scene.map->player()->info->warState_boss = scene.loop.getTimer() + 600000;
  bench::timeFrames(
      state, [](int) {}, [&] { scene.setBackground(); });
}
BENCHMARK(BM_WorldBossOverlays)->Unit(benchmark::kMillisecond);

// One tick and a render of the scene with the boss panel.
void BM_WorldBossFrame(benchmark::State& state) {
  BossScene scene;
  scene.addPanel();
  platform::Renderer renderer;
  bench::timeWalkingScene(state, scene, renderer, MapSprite::TICK_MS);
}
BENCHMARK(BM_WorldBossFrame)->Unit(benchmark::kMillisecond);

}  // namespace
