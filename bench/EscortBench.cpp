// The escort road at 800×480 headless with 200 runners: a second of ticks (every runner counts
// down and moves), and a runner change 913 read into the model and added with the re-sort of
// the runners' depths. Goal: a median of 2.8 times the plain cairo floor or less for each.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "FrameBench.h"
#include "WindowFixture.h"
#include "character/PlayerData.h"
#include "core/mvc/window/LoadResponder.h"
#include "escort/TakeBibleData.h"
#include "escort/TakeBibleType.h"
#include "escort/road/TakeBibleRoad.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"

namespace {

using escort::road::TakeBibleRoad;

constexpr int kRunners = 200;

// Pads with zero bytes, or cuts, to exactly `width` bytes, so the fields behind it keep fixed
// offsets: "j7" in a width of 20 is two characters and 18 zeros. The width counts UTF-8 bytes, so
// the two characters of "跑者" fill six of their 32.
void text(platform::ByteArray& body, const std::string& value, std::size_t width) {
  std::string field = value;
  field.resize(width, '\0');
  body.writeUTFBytes(field);
}

// One runner's record, shared by the snapshot and the join push: two fixed-width texts, then eight
// ints in this order.
void runner(platform::ByteArray& body, const std::string& uid, int role, int left) {
  text(body, uid, 20);
  text(body, "跑者", 32);
  for (const int value : {40, role, left, 0, 1000, 100, 5000, 50}) body.writeInt(value);
}

// The byte order is set before anything is written, since writeInt lays out its bytes at the time
// of the call.
platform::ByteArray littleEndian() {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  return body;
}

class EscortRoad : public shell::testing::WindowFixture {
 public:
  EscortRoad() {
    const std::string file = std::string("assets/take_bible_road") + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><quJings><quJing id="1" time="100000"/><quJing id="2" time="100000"/>)"
        R"(<quJing id="3" time="100000"/><quJing id="4" time="100000"/><quJing id="5" time="100000"/>)"
        R"(</quJings></Config>)");
    escort::TakeBibleType::init();
    bool loaded = false;
    view->loadResources({TakeBibleRoad::ASSET},
                        std::make_shared<core::LoadResponder>([&loaded] { loaded = true; }));
    // The responder holds `loaded` by reference, so the constructor waits here until it has run.
    waitFor([&loaded] { return loaded; });
    data.player()->playerId = "00000000000000a1";
    platform::ByteArray snapshot = littleEndian();
    text(snapshot, "00000000000000a1", 20);
    // The last int is the number of runner records that follow and has to match the loop below.
    for (const int value : {1, 2, 3, 0, kRunners}) snapshot.writeInt(value);
    for (int i = 0; i < kRunners; ++i) runner(snapshot, "r" + std::to_string(i), 1 + i % 5, 90000);
    // Writing leaves the position at the end; the reader starts from the front.
    snapshot.setPosition(0);
    data.takeBible()->updatePlayerList(snapshot);
    layout = std::make_shared<TakeBibleRoad>(loop);
    stage->addChild(layout->content());
    // The road takes its runners from the model, so this comes after updatePlayerList has filled
    // it.
    layout->getTakeBibleTeamList(data.takeBible()->playerTakeBibleList());
  }
  void TestBody() override {}

  void second() { loop.advance(1000); }
  // Built anew before each join, outside the timed part, because reading m_join moves its
  // position. The same uid stands in the head and in the runner's record.
  void joinBody(int i) {
    m_join = littleEndian();
    text(m_join, "j" + std::to_string(i), 20);
    for (const int value : {0, 0, 1, 1, 1}) m_join.writeInt(value);
    runner(m_join, "j" + std::to_string(i), 2, 90000);
    m_join.setPosition(0);
  }
  // The model reads the push first; the road is then handed the newPlayer it left.
  void join() {
    const auto model = data.takeBible();
    model->addPlayer(m_join);
    layout->getTakeBibleTeamData(model->newPlayer);
  }

  std::shared_ptr<TakeBibleRoad> layout;

 private:
  platform::ByteArray m_join;
};

void BM_EscortSecondOfTicks(benchmark::State& state) {
  EscortRoad road;
  bench::timeFrames(state, [](int) {}, [&road] { road.second(); });
}
BENCHMARK(BM_EscortSecondOfTicks)->Unit(benchmark::kMillisecond);

void BM_EscortJoinWithResort(benchmark::State& state) {
  EscortRoad road;
  // The uids repeat after 50 pushes: push 50 carries "j0" again, so at most 50 different joiners
  // come on top of the 200 runners.
  bench::timeFrames(state, [&road](int i) { road.joinBody(i % 50); }, [&road] { road.join(); });
}
BENCHMARK(BM_EscortJoinWithResort)->Unit(benchmark::kMillisecond);

}  // namespace
