// One battle replayed headless at 800 × 480: 30 rounds of three units a side, 180 actions of
// short, ranged and skill attacks on the built battle library and stand-in role movies.
// BM_BattleFrame draws every frame; BM_BattlePace plays the battle without drawing and reports
// battle time over wall time. BM_ReportOfNewAwardIds and BM_ReportOfNewSkillIds read reports
// that name ids the configuration lacks, new ones in every report, and report the heap that
// the lookups keep after each (glibc's bytes in use once the report's model is gone).

#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "FakeBattleOwner.h"
#include "FrameBench.h"
#include "WarReportFixture.h"
#include "WarResourcesFixture.h"
#include "battle/Battle.h"
#include "battle/WarData.h"
#include "battle/WarType.h"
#include "battle/MonsterType.h"
#include "battle/display/RoleBmd.h"
#include "character/RoleStunt.h"
#include "character/RoleType.h"
#include "core/RunContext.h"
#include "launcher/Config.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "support/Frames.h"

namespace {

using devserver::WarReportWriter;

constexpr int kUnits = 3;
constexpr int kRounds = 30;

// A defender's GUID ends in its monster id, 901001 + i, in hex.
std::string guid(bool attacker, int i) {
  char text[17];
  std::snprintf(text, sizeof text, "%016x", (attacker ? 0xa0000 : 901001) + i);
  return text;
}

// Each round, every unit of both sides strikes the opposite unit once.
WarReportWriter::Fight report() {
  WarReportWriter::Fight fight = battle::fixture::fight();
  fight.attacker.units.resize(kUnits, fight.attacker.units[0]);
  fight.defender.units.resize(kUnits, fight.defender.units[0]);
  for (int i = 0; i < kUnits; ++i) {
    for (auto* units : {&fight.attacker.units, &fight.defender.units}) {
      auto& unit = (*units)[i];
      unit.guid = guid(units == &fight.attacker.units, i);
      unit.station = static_cast<std::int8_t>(i * 4);
      unit.health = unit.maxHealth = 1000000;
    }
  }
  fight.actions.clear();
  for (int round = 0; round < kRounds; ++round) {
    for (int i = 0; i < kUnits * 2; ++i) {
      const bool attacker = i % 2 == 0;
      WarReportWriter::Action action;
      action.team = attacker ? battle::fixture::kAttackerTeam : battle::fixture::kDefenderTeam;
      action.unit = guid(attacker, i / 2);
      action.leftHealth = 1000000;
      action.targetSide = attacker ? battle::fixture::kDefenderTeam : battle::fixture::kAttackerTeam;
      action.attackKind = static_cast<std::uint8_t>((round + i) % 3 == 2 ? 4 : (round + i) % 3);
      WarReportWriter::Target target;
      target.guid = guid(!attacker, i / 2);
      target.leftHp = 1000000 - round;
      target.hurts = {{30, 1, 0, round % 5 == 0}, {20, 1, 0, 0}};
      action.targets = {target};
      fight.actions.push_back(action);
    }
  }
  return fight;
}

// The engine on a fake owner on a stage, replayed whenever it finishes.
class Arena : public battle::testing::WarResourcesFixture {
 public:
  Arena() {
    bindLibrary();
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><Roles><Role index="1" model="1" type="0" name="人类男" sign="RenLeiNan"/></Roles>)"
        R"(<skills><skill id="2001" name="火球" type="1" url="skill_one"/></skills><buffs/>)"
        R"(<Monsters><Monster id="901001" name="山贼" type="4" model="monster_1" skill="-1"/>)"
        R"(<Monster id="901002" name="山贼" type="4" model="monster_1" skill="-1"/>)"
        R"(<Monster id="901003" name="山贼" type="4" model="monster_1" skill="-1"/></Monsters></Config>)");
    character::RoleType::init();
    character::RoleStunt::init();
    battle::MonsterType::init();
    for (const char* sign : {"RenLeiNan", "monster_1"}) {
      files.push_back(loadRole(sign));
      owner.sprites[sign] = battle::RoleBmd::load(*files.back()->movie());
    }
    stage->addChild(owner.sprite);
    auto body = battle::fixture::war(report());
    data->parseWarData(body);
    build();
  }
  ~Arena() override { engine->clear(); }
  void TestBody() override {}

  // Builds the battle again once it has finished; false while it plays.
  bool replayFinished() {
    if (owner.finished == 0) return false;
    owner.finished = 0;
    engine->stop();
    engine->clear();
    build();
    return true;
  }
  // The battle's first 60 frames, in which not every frame changes the picture.
  void playOpening() { support::advanceFrames(loop, 60); }
  using WarResourcesFixture::loop;

  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(loop, 800, 480);
  battle::testing::FakeBattleOwner owner;

 private:
  void build() {
    engine = std::make_shared<battle::Battle>(owner, loop);
    engine->setWarData(data);
    engine->setWarType(battle::WarType::War);
    owner.sprite->addChild(engine);
    engine->init();
    engine->start();
  }

  std::vector<launcher::FilePtr> files;
  std::shared_ptr<battle::WarData> data = std::make_shared<battle::WarData>();
  std::shared_ptr<battle::Battle> engine;
};

// A frame of the battle under way; its opening is played untimed, and again after a replay.
void BM_BattleFrame(benchmark::State& state) {
  Arena arena;
  arena.playOpening();
  platform::Renderer renderer;
  renderer.render(*arena.stage);
  const std::uint64_t drawnBefore = renderer.redrawCount();
  bench::timeFrames(
      state,
      [&](int) {
        if (arena.replayFinished()) arena.playOpening();
      },
      [&] {
        support::advanceFrames(arena.loop, 1);
        benchmark::DoNotOptimize(renderer.render(*arena.stage));
      });
  bench::reportRedraws(state, renderer, drawnBefore);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond);

void BM_BattlePace(benchmark::State& state) {
  Arena arena;
  double battleMs = 0;
  double wallMs = 0;
  for (auto _ : state) {
    arena.replayFinished();
    const std::int64_t from = arena.loop.getTimer();
    const auto start = std::chrono::steady_clock::now();
    while (arena.owner.finished == 0) support::advanceFrames(arena.loop, 1);
    wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    battleMs += static_cast<double>(arena.loop.getTimer() - from);
  }
  state.counters["battle_over_wall"] = battleMs / wallMs;
}
BENCHMARK(BM_BattlePace)->Unit(benchmark::kMillisecond);

// Reads the body that `report(first)` builds, whose ids start at `first`, once per iteration
// with fresh ids; the body's building is not timed.
template <class Report, class Read>
void readNewIds(benchmark::State& state, std::uint32_t idsPerReport, Report report, Read read) {
  core::RunContext run;
  battle::fixture::configure();
  std::int64_t kept = 0;
  std::uint32_t first = 990000000;
  for (auto _ : state) {
    state.PauseTiming();
    platform::ByteArray body = report(first);
    first += idsPerReport;
    const auto before = static_cast<std::int64_t>(mallinfo2().uordblks);
    state.ResumeTiming();
    {
      battle::WarData war;
      try {
        read(war, body);
      } catch (const platform::EndOfDataError&) {
        // A refused report reads nothing more.
      }
    }
    state.PauseTiming();
    kept += static_cast<std::int64_t>(mallinfo2().uordblks) - before;
    state.ResumeTiming();
  }
  state.counters["kept_MB_per_report"] =
      static_cast<double>(kept) / 1e6 / static_cast<double>(state.iterations());
}

// A reply 401 whose award list names 100,000 item ids.
void BM_ReportOfNewAwardIds(benchmark::State& state) {
  constexpr std::uint32_t kIds = 100000;
  readNewIds(
      state, kIds,
      [](std::uint32_t first) {
        WarReportWriter::Outcome end = battle::fixture::outcome();
        for (std::uint32_t id = first; id < first + kIds; ++id) end.items.push_back({id, 1});
        return battle::fixture::war(battle::fixture::fight(), end);
      },
      [](battle::WarData& war, platform::ByteArray& body) { war.parseWarData(body); });
}
BENCHMARK(BM_ReportOfNewAwardIds)->Unit(benchmark::kMillisecond)->Iterations(5);

// A reply 410 of the most actions and targets, each naming a skill id of its own.
void BM_ReportOfNewSkillIds(benchmark::State& state) {
  constexpr auto kActions = static_cast<std::uint32_t>(battle::WarData::MAX_ACTIONS);
  constexpr auto kTargets = static_cast<std::uint32_t>(battle::WarData::MAX_TARGETS);
  readNewIds(
      state, kActions * (kTargets + 1),
      [](std::uint32_t first) {
        WarReportWriter::Fight fight = battle::fixture::fight();
        const WarReportWriter::Action action = fight.actions[0];
        fight.actions.assign(kActions, action);
        std::uint32_t id = first;
        for (WarReportWriter::Action& each : fight.actions) {
          each.skillId = static_cast<std::int32_t>(id++);
          each.targets.assign(kTargets, action.targets[0]);
          for (WarReportWriter::Target& target : each.targets) {
            target.skillId = static_cast<std::int32_t>(id++);
          }
        }
        return battle::fixture::duel(fight);
      },
      [](battle::WarData& war, platform::ByteArray& body) { war.parse(body); });
}
BENCHMARK(BM_ReportOfNewSkillIds)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
