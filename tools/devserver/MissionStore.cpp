/*
 * Holds missions, role records and role runs in three SQLite tables behind statements prepared
 * once, in the constructor, and finalized in the destructor. A method puts a ResetOnExit on its
 * statement, binds parameters counted from 1, steps, and reads columns counted from 0. Writes hand
 * the step's result to check, while reads treat a result other than a row as nothing found. Lists
 * of groups pass through joinGroups on the way in and splitGroups on the way out, so both have to
 * agree on the text form.
 */
#include "devserver/MissionStore.h"

#include <charconv>
#include <utility>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

// The primary keys carry the rules that the INSERT OR REPLACE statements rely on: one record per
// role and mission, and one run per role whatever its mission. IF NOT EXISTS keeps the rows of an
// existing file, but it also leaves an existing table's columns as they are, so a column added
// here does not reach such a file.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS missions ("
    " id INTEGER PRIMARY KEY,"
    " town INTEGER NOT NULL,"
    " kind INTEGER NOT NULL,"
    " groups TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS mission_records ("
    " role TEXT NOT NULL,"
    " mission INTEGER NOT NULL,"
    " passed INTEGER NOT NULL,"
    " grade INTEGER NOT NULL,"
    " used_up INTEGER NOT NULL,"
    " refreshes_left INTEGER NOT NULL,"
    " PRIMARY KEY (role, mission));"
    "CREATE TABLE IF NOT EXISTS mission_runs ("
    " role TEXT PRIMARY KEY,"
    " mission INTEGER NOT NULL,"
    " groups_left TEXT NOT NULL,"
    " gift INTEGER NOT NULL,"
    " picked INTEGER NOT NULL)";

// The stand-in town's missions, with the groups of their templates.
const MissionStore::Mission kSeed[] = {
    {1101, 1, MissionStore::NORMAL, {2, 1}},
    {1102, 1, MissionStore::NORMAL, {1}},
    {1103, 1, MissionStore::NORMAL, {1, 2, 2}},
    {2101, 2, MissionStore::HERO, {1}},
    {2102, 2, MissionStore::HERO, {2}},
};

using sqlite::bindText;
using sqlite::columnText;
using sqlite::ResetOnExit;

// {1, 2, 2} becomes "1,2,2" and an empty list becomes empty text. Groups past MAX_GROUPS are
// dropped without an error.
std::string joinGroups(const std::vector<int>& groups) {
  std::string text;
  for (std::size_t i = 0; i < groups.size() && i < MissionStore::MAX_GROUPS; ++i) {
    if (i > 0) text += ',';
    text += std::to_string(groups[i]);
  }
  return text;
}

// The comma-separated group ids, at most MAX_GROUPS; reading stops at the first that is none.
std::vector<int> splitGroups(const std::string& text) {
  std::vector<int> groups;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  // For "2,1" the first pass reads 2 and steps over the comma, and the second reads 1 and stops at
  // the end. Empty text never enters the loop and gives an empty list.
  while (at < end && groups.size() < MissionStore::MAX_GROUPS) {
    int id = 0;
    const auto [next, error] = std::from_chars(at, end, id);
    // A number too large for int is an error here too, as is a blank or a second comma: "2,,3"
    // gives {2}.
    if (error != std::errc()) break;
    groups.push_back(id);
    // The id is already kept when the character after it is tested, so "12x,3" gives {12}.
    if (next == end || *next != ',') break;
    at = next + 1;
  }
  return groups;
}

}  // namespace

MissionStore::MissionStore(sqlite3* db) : m_db(db) {
  // The tables have to exist before the loop below, because SQLite resolves table and column names
  // when it prepares a statement. One sqlite3_exec call runs all three CREATE statements.
  check(sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK,
        "make the mission tables");
  // Pairs each member's address with its SQL, so that one loop can fill them all. The ?N numbers
  // are the indexes the methods bind, and the SELECT column order is the one they read; change
  // them together.
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&m_define, "INSERT OR REPLACE INTO missions (id, town, kind, groups) VALUES (?1, ?2, ?3, ?4)"},
      {&m_mission, "SELECT id, town, kind, groups FROM missions WHERE id = ?1"},
      {&m_missions,
       "SELECT id, town, kind, groups FROM missions WHERE town = ?1 AND kind = ?2 ORDER BY id"},
      {&m_count, "SELECT COUNT(*) FROM missions"},
      {&m_record,
       "SELECT passed, grade, used_up, refreshes_left FROM mission_records"
       " WHERE role = ?1 AND mission = ?2"},
      {&m_setRecord,
       "INSERT OR REPLACE INTO mission_records"
       " (role, mission, passed, grade, used_up, refreshes_left) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"},
      {&m_run, "SELECT mission, groups_left, gift, picked FROM mission_runs WHERE role = ?1"},
      {&m_setRun,
       "INSERT OR REPLACE INTO mission_runs (role, mission, groups_left, gift, picked)"
       " VALUES (?1, ?2, ?3, ?4, ?5)"},
      {&m_endRun, "DELETE FROM mission_runs WHERE role = ?1"},
  };
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
  }
  // Comes last because it steps m_count and m_define.
  seed();
}

// Statements must be finalized before the database can be closed, which is why the connection has
// to outlive the store. A new statement member has to be added to this list as well; finalizing a
// null one does nothing.
MissionStore::~MissionStore() {
  for (sqlite3_stmt* statement : {m_define, m_mission, m_missions, m_count, m_record, m_setRecord,
                                  m_run, m_setRun, m_endRun}) {
    sqlite3_finalize(statement);
  }
}

// Seeds only when the count is 0, so missions changed through define survive a restart. With one
// of the five seeds deleted the count is 4, and the missing one is not put back.
void MissionStore::seed() {
  {
    // The inner block ends the guard's life, and with it the count query, before the inserts
    // start.
    ResetOnExit reset{m_count};
    if (sqlite3_step(m_count) == SQLITE_ROW && sqlite3_column_int(m_count, 0) > 0) return;
  }
  for (const Mission& mission : kSeed) define(mission);
}

// Replaces the whole row of that id. Records and runs that name the mission stay as they are,
// since no foreign key ties them to it.
void MissionStore::define(const Mission& mission) {
  ResetOnExit reset{m_define};
  sqlite3_bind_int(m_define, 1, mission.id);
  sqlite3_bind_int(m_define, 2, mission.town);
  sqlite3_bind_int(m_define, 3, mission.kind);
  bindText(m_define, 4, joinGroups(mission.groups));
  // A statement that yields no rows reports success as SQLITE_DONE, not SQLITE_OK.
  check(sqlite3_step(m_define), SQLITE_DONE, "define a mission");
}

namespace {

// Serves both mission queries, which therefore must select id, town, kind and groups in this
// order. The result holds its own values, so it stays valid after the statement is reset.
MissionStore::Mission missionAt(sqlite3_stmt* statement) {
  return {sqlite3_column_int(statement, 0), sqlite3_column_int(statement, 1),
          sqlite3_column_int(statement, 2), splitGroups(columnText(statement, 3))};
}

}  // namespace

std::optional<MissionStore::Mission> MissionStore::mission(int id) {
  ResetOnExit reset{m_mission};
  sqlite3_bind_int(m_mission, 1, id);
  if (sqlite3_step(m_mission) != SQLITE_ROW) return std::nullopt;
  return missionAt(m_mission);
}

std::vector<MissionStore::Mission> MissionStore::missions(int town, int kind) {
  ResetOnExit reset{m_missions};
  sqlite3_bind_int(m_missions, 1, town);
  sqlite3_bind_int(m_missions, 2, kind);
  std::vector<Mission> list;
  while (sqlite3_step(m_missions) == SQLITE_ROW) list.push_back(missionAt(m_missions));
  return list;
}

MissionStore::Record MissionStore::record(std::string_view role, int mission) {
  ResetOnExit reset{m_record};
  bindText(m_record, 1, role);
  sqlite3_bind_int(m_record, 2, mission);
  // A role without a row gets the defaults of Record: not passed, grade 0, not used up, 3
  // refreshes. Nothing is stored by asking.
  if (sqlite3_step(m_record) != SQLITE_ROW) return {};
  return {sqlite3_column_int(m_record, 0) != 0, sqlite3_column_int(m_record, 1),
          sqlite3_column_int(m_record, 2) != 0, sqlite3_column_int(m_record, 3)};
}

// Overwrites all the fields of the record, so a caller changing one of them starts from what
// record returns. The grade is stored as given; keeping the best one is left to the caller.
void MissionStore::setRecord(std::string_view role, int mission, const Record& record) {
  ResetOnExit reset{m_setRecord};
  bindText(m_setRecord, 1, role);
  sqlite3_bind_int(m_setRecord, 2, mission);
  sqlite3_bind_int(m_setRecord, 3, record.passed ? 1 : 0);
  sqlite3_bind_int(m_setRecord, 4, record.grade);
  sqlite3_bind_int(m_setRecord, 5, record.usedUp ? 1 : 0);
  sqlite3_bind_int(m_setRecord, 6, record.refreshesLeft);
  check(sqlite3_step(m_setRecord), SQLITE_DONE, "store a mission record");
}

std::optional<MissionStore::Run> MissionStore::run(std::string_view role) {
  ResetOnExit reset{m_run};
  bindText(m_run, 1, role);
  if (sqlite3_step(m_run) != SQLITE_ROW) return std::nullopt;
  // A run whose groups are all gone comes back with an empty groupsLeft, which is different from
  // the nullopt of a role without a run.
  return Run{sqlite3_column_int(m_run, 0), splitGroups(columnText(m_run, 1)),
             sqlite3_column_int(m_run, 2), sqlite3_column_int(m_run, 3) != 0};
}

// The key is the role alone, so this also replaces a run of another mission.
void MissionStore::setRun(std::string_view role, const Run& run) {
  ResetOnExit reset{m_setRun};
  bindText(m_setRun, 1, role);
  sqlite3_bind_int(m_setRun, 2, run.mission);
  bindText(m_setRun, 3, joinGroups(run.groupsLeft));
  sqlite3_bind_int(m_setRun, 4, run.gift);
  sqlite3_bind_int(m_setRun, 5, run.picked ? 1 : 0);
  check(sqlite3_step(m_setRun), SQLITE_DONE, "store a mission run");
}

// Deleting no row still ends in SQLITE_DONE, so a role without a run is not an error.
void MissionStore::endRun(std::string_view role) {
  ResetOnExit reset{m_endRun};
  bindText(m_endRun, 1, role);
  check(sqlite3_step(m_endRun), SQLITE_DONE, "end a mission run");
}

void MissionStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "mission store", what);
}

}  // namespace devserver
