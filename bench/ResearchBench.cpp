// The research window at 800×480 headless: each step reads a technology push of all eight ids
// into the research model, builds the entries with their tips, hands them to the grid, keeps
// one tip shown as a hover shows it and draws the frame. Goal: a median under 5.5 times the
// plain cairo floor.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "FrameBench.h"
#include "WindowFixture.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "formation/DeployType.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"
#include "platform/render/Renderer.h"
#include "progress/QiShuData.h"
#include "progress/TechnologyTpye.h"
#include "progress/research/QiShu.h"
#include "progress/research/QiShuController.h"
#include "progress/research/QiShuTip.h"

namespace {

using progress::QiShu;

// Borrows the window test fixture as a plain object outside a test run; the empty TestBody is
// there only to make the class concrete.
class ResearchScreen : public shell::testing::WindowFixture {
 public:
  ResearchScreen() {
    const std::string file = std::string("assets/qishu") + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(readFile(VORN_DEV_CONFIG));
    progress::TechnologyTpye::init();
    formation::DeployType::init();
    bool loaded = false;
    // The responder writes to a local flag by reference, so the constructor has to wait here until
    // the load has finished.
    view->loadResources({QiShu::ASSET, "ToolBar"},
                        std::make_shared<core::LoadResponder>([&loaded] { loaded = true; }));
    waitFor([&loaded] { return loaded; });
    ctrl.playerCtrl()->ownData->roleInfo.level = 45;
    // The controller gets the same model that frame() updates, so the entries it builds reflect
    // the latest push.
    ctrl.qiShuCtrl()->ownData = data.qiShu();
    layout = core::Layout::getInstance().createLayoutObject<QiShu>(false);
    stage->addChild(layout->content());
    renderer.render(*stage);
  }
  void TestBody() override {}

  // Writes a push of one int and eight pairs, 4 + 8 × 8 = 68 bytes, and takes it through model,
  // controller and window to the screen. The values change with the index: at 0 the ids 0, 3 and 6
  // carry 90, at 1 the ids 2 and 5, and the second number runs from 1 to 4.
  void frame(int index) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    body.writeInt(-1);
    for (int id = 0; id < 8; ++id) {
      body.writeUnsignedInt(static_cast<std::uint32_t>((index + id) % 3 == 0 ? 90 : 0));
      body.writeInt(1 + (index + id) % 4);
    }
    // Writing leaves the position at the end, so it goes back to the start for the model to read.
    body.setPosition(0);
    data.qiShu()->updateTechnology(body);
    const auto entries = ctrl.qiShuCtrl()->getQiShuList();
    layout->update(entries);
    // The old tip must leave the stage before m_shown is replaced, or it would stay there with
    // later tips piling up. On the first frame there is none to remove.
    if (m_shown) stage->removeChild(m_shown);
    m_shown = entries.at(static_cast<std::size_t>(index) % entries.size()).tip;
    stage->addChild(m_shown);
    benchmark::DoNotOptimize(renderer.render(*stage));
  }

  std::shared_ptr<QiShu> layout;
  platform::Renderer renderer;

 private:
  std::shared_ptr<progress::QiShuTip> m_shown;
};

void BM_ResearchPush(benchmark::State& state) {
  ResearchScreen research;
  int index = 0;
  const std::uint64_t drawnBefore = research.renderer.redrawCount();
  // The move step is empty because a push, its rebuild and its drawing belong together in frame(),
  // which takes its index from the local counter.
  bench::timeFrames(state, [](int) {}, [&research, &index] { research.frame(index++); });
  bench::reportRedraws(state, research.renderer, drawnBefore);
}
BENCHMARK(BM_ResearchPush)->Unit(benchmark::kMillisecond);

}  // namespace
