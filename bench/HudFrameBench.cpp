// The town screen's frame with the HUD at 800×480 headless: the game screen builds the HUD
// (role head, experience bar, every function bar button open) and enters the town of the town
// frame, whose fifty other players walk under it; each frame as the town frame's.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "TownScreen.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/ToolBar.h"
#include "hud/toolbar/ToolbarView.h"
#include "town/screen/ScreenView.h"

namespace {

void BM_HudFrame(benchmark::State& state) {
  bench::TownScreen town([](bench::TownScreen& screen) {
    bool loaded = false;
    screen.view->loadResources({hud::ToolBar::ASSET},
                               std::make_shared<core::LoadResponder>([&] { loaded = true; }));
    screen.waitFor([&] { return loaded; });
    auto& role = screen.player()->roleInfo;
    role.level = 30;
    role.money = 123456;
    role.gold = 789;
    screen.player()->townId = bench::TownScreen::kTown;
    screen.view->screen()->show();
  });
  const auto toolbar = town.view->toolbar();
  std::vector<std::string> all = hud::FunctionType::FullList();
  hud::FunctionType::updateOpenedList(all);
  const auto& opened = hud::FunctionType::DefaultList();
  toolbar->newFunctionBar(opened, opened);
  // The HUD's steps of the scene switch, which the game's services run.
  toolbar->sceneEntering(core::View::TOWN);
  toolbar->sceneEntered(core::View::TOWN);
  town.run(state);
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMillisecond);

}  // namespace
