// The arena window at 800×480 headless: each step reads an info reply of ten opponents and two
// reports into the arena model, feeds the layout as the window's render does (the cards made
// anew, the rows, the award line and the countdowns) and draws the frame.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "FrameBench.h"
#include "WindowFixture.h"
#include "challenge/arena/SuperSport.h"
#include "challenge/arena/SuperSportController.h"
#include "challenge/arena/SuperSportData.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "platform/core/ByteArray.h"
#include "platform/render/Renderer.h"

namespace {

using challenge::arena::SuperSport;

// Reply 954 with ten opponents and two reports, little-endian; the step moves the wins and the
// award's countdown on, as each real reply does, so that every frame has something to draw.
std::vector<std::uint8_t> infoBody(int step) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  const auto text = [&body](const std::string& value, std::size_t width) {
    std::string field = value;
    field.resize(width, '\0');
    body.writeUTFBytes(field);
  };
  text("00000000000000a1", 20);
  for (const int value : {12, 2, 3600 - step % 3600, 4 + step % 50, 5, 20, 125}) {
    body.writeInt(value);
  }
  body.writeInt(10);
  for (int i = 0; i < 10; ++i) {
    text("00000000200000" + std::to_string(10 + i), 20);
    text("对手" + std::to_string(i), 32);
    for (const int value : {10 + i, 1 + i % 6, i, i % 2, 300, 5, 100, 1}) body.writeInt(value);
  }
  body.writeInt(2);
  for (int i = 0; i < 2; ++i) {
    body.writeInt(3);
    body.writeInt(i);
    text("0000000020000010", 20);
    text("对手", 32);
    for (const int value : {1, i == 0 ? -2 : 1, 10}) body.writeInt(value);
    text("L", 128);
    text("d1_d2", 260);
  }
  return body.bytes();
}

class ArenaScreen : public shell::testing::WindowFixture {
 public:
  ArenaScreen() {
    const std::string file = std::string("assets/arena") + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    bool loaded = false;
    view->loadResources({SuperSport::ASSET},
                        std::make_shared<core::LoadResponder>([&loaded] { loaded = true; }));
    waitFor([&loaded] { return loaded; });
    ctrl.superSportCtrl()->ownData = data.superSport();
    layout = core::Layout::getInstance().createLayoutObject<SuperSport>(false);
    stage->addChild(layout->content());
    renderer.render(*stage);
  }
  void TestBody() override {}

  void frame() {
    platform::ByteArray body(infoBody(m_step++));
    body.setEndian(platform::Endian::Little);
    data.superSport()->updateInfo(body);
    const auto record = ctrl.superSportCtrl()->superSport();
    layout->getPlayerData(record.mainData);
    layout->getChallengePersonList(*record.challengePersonList);
    layout->getSportReportList(*record.sportReportList);
    layout->getNoticeData(record.awardInfo);
    layout->getChallengeNum(record.ChallengeNum.remainChallengeTimes);
    layout->nextBuyPrice(record.ChallengeNum.nextBuyPrice);
    layout->getClearTimer(record.cdTime);
    benchmark::DoNotOptimize(renderer.render(*stage));
  }

  std::shared_ptr<SuperSport> layout;
  platform::Renderer renderer;

 private:
  int m_step = 0;
};

void BM_ArenaRender(benchmark::State& state) {
  ArenaScreen arena;
  const std::uint64_t drawnBefore = arena.renderer.redrawCount();
  bench::timeFrames(state, [](int) {}, [&arena] { arena.frame(); });
  bench::reportRedraws(state, arena.renderer, drawnBefore);
}
BENCHMARK(BM_ArenaRender)->Unit(benchmark::kMillisecond);

}  // namespace
