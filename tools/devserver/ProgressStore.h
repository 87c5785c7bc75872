#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string_view>

#include "devserver/Sqlite.h"

struct sqlite3;

namespace devserver {

// Each role's research in a table of the accounts file: the level of technologies 1 to 5 and
// when a running upgrade ends; the money draws of each day; and the goal chain's current goal. The
// technology rows match the stand-in configuration's `Technologys` and their level sections.
class ProgressStore {
 public:
  static constexpr int FIRST_TECH = 1;
  static constexpr int LAST_TECH = 5;
  static constexpr int MAX_LEVEL = 100;
  // The goal chain's goals 0 to LAST_GOAL match the stand-in configuration's HeLuoShiKes rows;
  // past the last the chain is done.
  static constexpr int LAST_GOAL = 4;
  static constexpr int GOALS_DONE = -1;

  struct Tech {
    int level = 0;
    std::int64_t endsAt = 0;  // unix seconds; 0 when no upgrade runs
  };

  // The player level at which a goal is reached; 0 for an unknown goal.
  static int goalLevel(int goal);
  // The player level a technology opens at; 0 for an unknown id.
  static int openLevel(int id);
  // Seconds an upgrade from that level takes.
  static int upgradeSeconds(int level);

  // Formation upgrades follow the stand-in configuration's `Matrixs` and their level sections:
  // levels 1 to MAX_FORMATION_LEVEL, each of the five beads costing the same.
  static constexpr int MAX_FORMATION_LEVEL = 3;
  // The player level a formation opens at; 0 for an unknown id.
  static int formationOpenLevel(int id);
  // Beads of each kind and seconds that reaching the level takes.
  static int formationBeads(int level);
  static int formationSeconds(int level);

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // table cannot be made.
  explicit ProgressStore(sqlite3* db);
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  // Technologies 1 to 5 of the role, each at level 0 until stored.
  std::map<int, Tech> techs(std::string_view role);
  void setTech(std::string_view role, int id, const Tech& tech);

  // When the running upgrade of the role's formation ends (unix seconds); 0 when none runs.
  std::int64_t formationEnd(std::string_view role, int id);
  void setFormationEnd(std::string_view role, int id, std::int64_t endsAt);

  // The money draws a role made on that day (days of server time); 0 when none is stored.
  int draws(std::string_view role, std::int64_t day);
  void setDraws(std::string_view role, std::int64_t day, int draws);

  // The role's current goal, 0 until stored; GOALS_DONE once the last is claimed.
  int goal(std::string_view role);
  void setGoal(std::string_view role, int goal);

 private:
  sqlite::Statements m_sql;
};

}  // namespace devserver
