/*
 * Stores each role's technology levels, upgrade end times, daily draws and current goal, and works
 * out what upgrades cost and when things open. The static functions are plain arithmetic and table
 * lookups that touch no database. The store does not compare end times with the clock or check
 * levels; callers do that and write the outcome back. A missing row reads as zero.
 */
#include "devserver/ProgressStore.h"

#include <sqlite3.h>

namespace devserver {

namespace {

// Four statements in one string; sqlite3_exec runs them in turn and stops at the first that fails.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS progress_techs ("
    " role TEXT NOT NULL, id INTEGER NOT NULL, level INTEGER NOT NULL,"
    " ends_at INTEGER NOT NULL, PRIMARY KEY (role, id));"
    "CREATE TABLE IF NOT EXISTS progress_formations ("
    " role TEXT NOT NULL, id INTEGER NOT NULL, ends_at INTEGER NOT NULL,"
    " PRIMARY KEY (role, id));"
    "CREATE TABLE IF NOT EXISTS progress_draws ("
    " role TEXT NOT NULL, day INTEGER NOT NULL, draws INTEGER NOT NULL, PRIMARY KEY (role, day));"
    "CREATE TABLE IF NOT EXISTS progress_goals ("
    " role TEXT NOT NULL PRIMARY KEY, goal INTEGER NOT NULL)";

// Indexed by id. Ids begin at 1, so entry 0 is only a filler, here and in the next table.
constexpr std::array<int, ProgressStore::LAST_TECH + 1> kOpenLevels = {0, 20, 25, 30, 35, 40};
constexpr std::array<int, 6> kFormationOpenLevels = {0, 1, 10, 20, 30, 40};
// The level each goal asks for (the stand-in rows' kinds aside: the server here counts levels).
constexpr std::array<int, ProgressStore::LAST_GOAL + 1> kGoalLevels = {3, 10, 15, 20, 30};

}  // namespace

// 0 lies below every real opening level, so a plain "level is high enough" test would pass for an
// unknown id; check the id as well.
int ProgressStore::openLevel(int id) {
  return id >= FIRST_TECH && id <= LAST_TECH ? kOpenLevels[static_cast<std::size_t>(id)] : 0;
}

// Goals count from 0, so the table has no filler. GOALS_DONE is -1 and gives 0 like an unknown
// goal.
int ProgressStore::goalLevel(int goal) {
  return goal >= 0 && goal <= LAST_GOAL ? kGoalLevels[static_cast<std::size_t>(goal)] : 0;
}

// The first two upgrades are short: 20 seconds from level 0 and 40 from level 1. From level 2 on
// it is five minutes per level, so 600 seconds, then 900 from level 3.
int ProgressStore::upgradeSeconds(int level) {
  constexpr int kQuickLevels = 2;
  return level < kQuickLevels ? 20 * (level + 1) : level * 5 * 60;
}

int ProgressStore::formationOpenLevel(int id) {
  return id >= 1 && id < static_cast<int>(kFormationOpenLevels.size())
             ? kFormationOpenLevels[static_cast<std::size_t>(id)]
             : 0;
}

// Takes the level to be reached, unlike upgradeSeconds, which takes the current one. Reaching
// level 3 costs 300 beads of each kind.
int ProgressStore::formationBeads(int level) { return 100 * level; }

// Half an hour for level 1 and an hour more for each further level: 1800, 5400 and 9000 seconds.
int ProgressStore::formationSeconds(int level) {
  constexpr int kHour = 60 * 60;
  return (level - 1) * kHour + kHour / 2;
}

ProgressStore::ProgressStore(sqlite3* db) : m_sql(db, "progress") {
  sqlite::check(db, sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "progress",
                "make a table");
}

std::map<int, ProgressStore::Tech> ProgressStore::techs(std::string_view role) {
  std::map<int, Tech> out;
  // Puts in all five ids first, so callers find each of them even for a role with nothing stored.
  for (int id = FIRST_TECH; id <= LAST_TECH; ++id) out[id] = {};
  m_sql.query("SELECT id, level, ends_at FROM progress_techs WHERE role = ?1", {role},
              [&out](sqlite3_stmt* row) {
                const int id = sqlite3_column_int(row, 0);
                // A stored id outside 1 to 5 is dropped, so the map keeps exactly those five keys.
                if (!out.contains(id)) return;
                out[id] = {sqlite3_column_int(row, 1), sqlite3_column_int64(row, 2)};
              });
  return out;
}

void ProgressStore::setTech(std::string_view role, int id, const Tech& tech) {
  m_sql.query(
      "INSERT OR REPLACE INTO progress_techs (role, id, level, ends_at) VALUES (?1, ?2, ?3, ?4)",
      {role, std::int64_t{id}, std::int64_t{tech.level}, tech.endsAt});
}

std::int64_t ProgressStore::formationEnd(std::string_view role, int id) {
  // Remains 0 when the query finds no row to hand to the callback; draws and goal work the same
  // way.
  std::int64_t out = 0;
  m_sql.query("SELECT ends_at FROM progress_formations WHERE role = ?1 AND id = ?2",
              {role, std::int64_t{id}},
              [&out](sqlite3_stmt* row) { out = sqlite3_column_int64(row, 0); });
  return out;
}

void ProgressStore::setFormationEnd(std::string_view role, int id, std::int64_t endsAt) {
  m_sql.query("INSERT OR REPLACE INTO progress_formations (role, id, ends_at) VALUES (?1, ?2, ?3)",
              {role, std::int64_t{id}, endsAt});
}

int ProgressStore::draws(std::string_view role, std::int64_t day) {
  int out = 0;
  m_sql.query("SELECT draws FROM progress_draws WHERE role = ?1 AND day = ?2", {role, day},
              [&out](sqlite3_stmt* row) { out = sqlite3_column_int(row, 0); });
  return out;
}

// Stores the total for the day and does not add to it, so read draws, add, then store. Each day
// has its own row, so a new day starts at 0 without a reset.
void ProgressStore::setDraws(std::string_view role, std::int64_t day, int draws) {
  m_sql.query("INSERT OR REPLACE INTO progress_draws (role, day, draws) VALUES (?1, ?2, ?3)",
              {role, day, std::int64_t{draws}});
}

int ProgressStore::goal(std::string_view role) {
  int out = 0;
  m_sql.query("SELECT goal FROM progress_goals WHERE role = ?1", {role},
              [&out](sqlite3_stmt* row) { out = sqlite3_column_int(row, 0); });
  return out;
}

void ProgressStore::setGoal(std::string_view role, int goal) {
  m_sql.query("INSERT OR REPLACE INTO progress_goals (role, goal) VALUES (?1, ?2)",
              {role, std::int64_t{goal}});
}

}  // namespace devserver
