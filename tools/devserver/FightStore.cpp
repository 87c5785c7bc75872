/*
 * Keeps monster groups and saved reports in two SQLite tables, reached through four statements
 * prepared once and reused. The constructor runs in a fixed order: make the tables, prepare the
 * statements, then seed the groups through the insert statement. Each later call binds its values,
 * steps and leaves the statement reset for the next caller. Because the statements are shared
 * members, a result is read out in full into a vector before a method returns.
 */
#include "devserver/FightStore.h"

#include <utility>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

// The key allows one monster per station of a group, and it is also what lets seeding recognise a
// row that is already there.
constexpr const char* kGroupsSchema =
    "CREATE TABLE IF NOT EXISTS monster_groups ("
    " group_id INTEGER NOT NULL,"
    " station INTEGER NOT NULL,"
    " monster_id INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " level INTEGER NOT NULL,"
    " health INTEGER NOT NULL,"
    " attack INTEGER NOT NULL,"
    " PRIMARY KEY (group_id, station))";
// The growing id gives reports their age order. Nothing here is unique to a role or label, so
// saving the same report twice keeps two rows.
constexpr const char* kReportsSchema =
    "CREATE TABLE IF NOT EXISTS saved_reports ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " role TEXT NOT NULL,"
    " label TEXT NOT NULL,"
    " data TEXT NOT NULL)";

// The stand-in groups: the mission monsters of the stand-in town, and the groups its mission
// templates name.
struct SeedRow {
  int groupId;
  FightStore::Monster monster;
};
const SeedRow kSeed[] = {
    {1, {4, 1, "野狼", 2, 120, 10}},
    {2, {1, 2, "山贼", 5, 300, 15}},
    {2, {7, 2, "山贼", 5, 300, 15}},
    {901001, {1, 901001, "山贼", 10, 700, 25}},
    {901001, {4, 901001, "山贼", 10, 700, 25}},
    {901001, {7, 901001, "山贼", 10, 700, 25}},
};

using sqlite::bindText;
using sqlite::columnText;
using sqlite::ResetOnExit;

}  // namespace

FightStore::FightStore(sqlite3* db) : m_db(db) {
  check(sqlite3_exec(m_db, kGroupsSchema, nullptr, nullptr, nullptr), SQLITE_OK,
        "make the group table");
  check(sqlite3_exec(m_db, kReportsSchema, nullptr, nullptr, nullptr), SQLITE_OK,
        "make the report table");
  // Pairs each member with its SQL so that one loop prepares them all. This has to follow the
  // table creation, since SQLite resolves table names while preparing.
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&m_group,
       "SELECT station, monster_id, name, level, health, attack FROM monster_groups"
       " WHERE group_id = ?1 ORDER BY station"},
      {&m_insertMonster,
       "INSERT OR IGNORE INTO monster_groups"
       " (group_id, station, monster_id, name, level, health, attack)"
       " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"},
      {&m_save, "INSERT INTO saved_reports (role, label, data) VALUES (?1, ?2, ?3)"},
      {&m_reports, "SELECT label, data FROM saved_reports WHERE role = ?1 ORDER BY id"},
  };
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
  }
  seed();
}

FightStore::~FightStore() {
  // Finalizing a null statement does nothing. This must happen while the database is still open,
  // which is why it has to outlive the store.
  for (sqlite3_stmt* statement : {m_group, m_insertMonster, m_save, m_reports}) {
    sqlite3_finalize(statement);
  }
}

// Runs at every construction. INSERT OR IGNORE leaves a stored row with the same group and station
// as it is, so edited values stay, while a seed row that was deleted comes back.
void FightStore::seed() {
  for (const SeedRow& row : kSeed) {
    // Inside the loop on purpose: SQLite refuses to bind to a statement that was stepped and not
    // reset, so each row needs its own reset.
    ResetOnExit reset{m_insertMonster};
    sqlite3_bind_int(m_insertMonster, 1, row.groupId);
    sqlite3_bind_int(m_insertMonster, 2, row.monster.station);
    sqlite3_bind_int(m_insertMonster, 3, row.monster.monsterId);
    bindText(m_insertMonster, 4, row.monster.name);
    sqlite3_bind_int(m_insertMonster, 5, row.monster.level);
    sqlite3_bind_int(m_insertMonster, 6, row.monster.health);
    sqlite3_bind_int(m_insertMonster, 7, row.monster.attack);
    // An ignored duplicate also ends in SQLITE_DONE, so it does not count as a failure.
    check(sqlite3_step(m_insertMonster), SQLITE_DONE, "seed the groups");
  }
}

std::vector<FightStore::Monster> FightStore::group(int groupId) {
  ResetOnExit reset{m_group};
  sqlite3_bind_int(m_group, 1, groupId);
  std::vector<Monster> monsters;
  while (sqlite3_step(m_group) == SQLITE_ROW) {
    // The column numbers follow the SELECT in the constructor, whose order is also that of
    // Monster's fields; change all three together.
    monsters.push_back({sqlite3_column_int(m_group, 0), sqlite3_column_int(m_group, 1),
                        columnText(m_group, 2), sqlite3_column_int(m_group, 3),
                        sqlite3_column_int(m_group, 4), sqlite3_column_int(m_group, 5)});
  }
  return monsters;
}

void FightStore::saveReport(std::string_view role, std::string_view label, std::string_view data) {
  ResetOnExit reset{m_save};
  bindText(m_save, 1, role);
  bindText(m_save, 2, label);
  bindText(m_save, 3, data);
  check(sqlite3_step(m_save), SQLITE_DONE, "save a report");
}

std::vector<FightStore::SavedReport> FightStore::reports(std::string_view role) {
  ResetOnExit reset{m_reports};
  bindText(m_reports, 1, role);
  std::vector<SavedReport> saved;
  while (sqlite3_step(m_reports) == SQLITE_ROW) {
    saved.push_back({columnText(m_reports, 0), columnText(m_reports, 1)});
  }
  return saved;
}

void FightStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "fight store", what);
}

}  // namespace devserver
