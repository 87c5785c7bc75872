#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/Sqlite.h"

namespace devserver {

// The escort run: the runs on the road (two seeded runners always among them), and each role's
// daily escorts and robs, rob cool-down and next role, in tables of the accounts file.
class EscortStore {
 public:
  static constexpr int ESCORTS_A_DAY = 3;
  static constexpr int ROBS_A_DAY = 5;
  static constexpr int ROB_COOL_DOWN = 300;  // seconds
  static constexpr int MAX_ROBBED = 2;
  static constexpr int TOP_ROLE = 5;

  struct Run {
    std::string guid;
    std::string name;
    int level = 1;
    int role = 1;
    std::int64_t endsAt = 0;  // seconds of the system clock
    int robbed = 0;
  };
  struct Counters {
    int escortsLeft = ESCORTS_A_DAY;
    int robsLeft = ROBS_A_DAY;
    std::int64_t coolUntil = 0;  // seconds of the system clock
    int nextRole = 1;
  };

  // Uses the open database, which outlives the store. Throws std::runtime_error when the
  // tables cannot be made.
  explicit EscortStore(sqlite3* db);

  // The length of a role's run in seconds; 0 for no role.
  static int roleTime(int role);
  // What a run pays its owner on arrival, as the preparation window announces it: the base
  // silver and reputation of the run's level times the role's percentages, the fraction
  // dropped; 0 for no role or a level without a row.
  static int protectMoney(const Run& run);
  static int protectRep(const Run& run);
  // What a robber who wins takes, by the run's role and level.
  static int robMoney(const Run& run) { return 100 * run.role + 2 * run.level; }
  static int robRep(const Run& run) { return 2 * run.role; }

  // The runs under way at `now`, oldest first; the seeded runners are restarted when they end.
  std::vector<Run> runs(std::int64_t now);
  std::optional<Run> run(std::string_view guid);
  void putRun(const Run& run);
  void endRun(std::string_view guid);
  // The role's counters of the day of `now`; a new day starts them afresh.
  Counters counters(std::string_view guid, std::int64_t now);
  void putCounters(std::string_view guid, std::int64_t now, const Counters& counters);
  // A role for a refresh: any of the five, by the store's seeded draw.
  int drawRole();

 private:
  void seed(std::int64_t now);

  sqlite::Statements m_sql;
  std::mt19937 m_draw{24};
};

}  // namespace devserver
