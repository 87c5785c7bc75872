// The own farm window at 800 × 480 headless with 200 friends in the friend panel: a push of
// the whole farm read and drawn, and a redraw of the stage with the panel unfolded.
// Goal: a median of 5.5 times the plain cairo floor or less for each.

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "FarmBody.h"
#include "FrameBench.h"
#include "WindowFixture.h"
#include "character/Mod_Home.h"
#include "character/PlayerData.h"
#include "chat/friend/FriendData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/LoadResponder.h"
#include "home/Farm.h"
#include "home/FarmData.h"
#include "home/FarmType.h"
#include "home/FarmView.h"
#include "home/Field.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/display/MouseEvent.h"
#include "platform/formats/Xml.h"
#include "platform/render/Renderer.h"

namespace {

constexpr int kFriends = 200;
constexpr const char* kOwn = "own";

using home::testing::FarmBody;

class FarmOpen : public shell::testing::WindowFixture {
 public:
  void TestBody() override {}

  FarmOpen() {
    for (const char* stem : {"farm", "farm_msg", "tree", "toolbar"}) {
      const std::string file = std::string("assets/") + stem + launcher::URI::MOVIE_SUFFIX;
      inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    }
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        "<Config><Crops><Crop id=\"0\" name=\"土灵草\" type=\"4\" level=\"1\" production=\"30\" "
        "times=\"0,0,20\"/></Crops></Config>");
    home::FarmType::init();
    bool loaded = false;
    view->loadResources({"ToolBar"},
                        std::make_shared<core::LoadResponder>([&loaded] { loaded = true; }));
    waitFor([&loaded] { return loaded; });
    data.player()->playerId = kOwn;
    ctrl.playerCtrl()->ownData = data.player();
    ctrl.farmCtrl()->ownData = data.farm();
    for (int i = 0; i < kFriends; ++i) {
      auto entry = std::make_shared<chat::FriendInfo>();
      entry->guid = "pal" + std::to_string(i);
      entry->name = "好友" + std::to_string(i);
      entry->canFarm = i % 3 == 0 ? 1 : 0;
      entry->onLine = i % 2;
      entry->tempOnLine = entry->onLine;
      data.friend_()->friendList.push_back(entry);
    }
    view->farm()->show();
    waitFor([this] { return view->farm()->inStage(); });
    body.whole(kOwn);
    for (int field = 0; field < 12; ++field) body.field(field % 3 == 0 ? 3 : 2, 0, 15);
    push();
  }
  ~FarmOpen() override {
    if (view->farm()->inStage()) view->farm()->close();
  }
  void push() {
    platform::ByteArray bytes = body.buffer();
    data.farm()->updateFarmInfo(bytes);
    view->farm()->update();
  }

  using WindowFixture::loop;
  using WindowFixture::stage;
  using WindowFixture::view;
  FarmBody body;
};

// A whole-farm push read into the model and drawn with the friend panel's refill.
void BM_FarmPush(benchmark::State& state) {
  FarmOpen farm;
  bench::timeFrames(
      state, [](int) {}, [&] { farm.push(); });
  state.counters["friends"] = kFriends;
}
BENCHMARK(BM_FarmPush)->Unit(benchmark::kMillisecond);

// A render of the stage with the farm window and the unfolded friend panel, as the pointer
// passes from field to field: each frame one field loses its highlight, the next one gains it
// and the tip shows that field's state.
void BM_FarmRedraw(benchmark::State& state) {
  FarmOpen farm;
  const auto& window = farm.view->farm()->layoutObject();
  window->setVisibleFrient(true);
  const auto& fields = window->fields();
  platform::Renderer renderer;
  renderer.render(*farm.stage);
  const std::uint64_t drawnBefore = renderer.redrawCount();
  bench::timeFrames(
      state,
      [&](int frame) {
        platform::MouseEvent out(platform::MouseEvent::ROLL_OUT, false);
        fields[frame % fields.size()]->dispatchEvent(out);
        platform::MouseEvent over(platform::MouseEvent::ROLL_OVER, false);
        fields[(frame + 1) % fields.size()]->dispatchEvent(over);
        farm.loop.advance(33);
      },
      [&] { benchmark::DoNotOptimize(renderer.render(*farm.stage)); });
  state.counters["friends"] = kFriends;
  bench::reportRedraws(state, renderer, drawnBefore);
}
BENCHMARK(BM_FarmRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
