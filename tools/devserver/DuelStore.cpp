/*
 * Keeps each role's duel slots, passed waves and activity number in three SQLite tables, reached
 * through six statements prepared once. The constructor makes the tables and then the statements;
 * the destructor finalizes them, so the connection must still be open by then. Reads fall back to
 * defaults for a role without rows, and writes replace or skip rows by primary key. The calls
 * share the statements, so each use has to leave its statement reset for the next.
 */
#include "devserver/DuelStore.h"

#include <utility>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

// The primary keys carry the write rules: (role, slot) lets a stored slot be replaced, and (role,
// wave) lets a wave added twice leave one row.
constexpr const char* kSchemas[] = {
    "CREATE TABLE IF NOT EXISTS duel_slots ("
    " role TEXT NOT NULL, slot INTEGER NOT NULL, open INTEGER NOT NULL, pet TEXT NOT NULL,"
    " skill INTEGER NOT NULL, PRIMARY KEY (role, slot))",
    "CREATE TABLE IF NOT EXISTS duel_waves ("
    " role TEXT NOT NULL, wave INTEGER NOT NULL, PRIMARY KEY (role, wave))",
    "CREATE TABLE IF NOT EXISTS duel_activity ("
    " role TEXT PRIMARY KEY, activity INTEGER NOT NULL)",
};

using sqlite::bindText;
using sqlite::columnText;
using sqlite::ResetOnExit;

}  // namespace

DuelStore::DuelStore(sqlite3* db) : m_db(db) {
  for (const char* schema : kSchemas) {
    check(sqlite3_exec(m_db, schema, nullptr, nullptr, nullptr), SQLITE_OK, "make a table");
  }
  // Prepared after the tables exist, since SQLite resolves table names while preparing.
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&m_slots, "SELECT slot, open, pet, skill FROM duel_slots WHERE role = ?1"},
      {&m_putSlot,
       "INSERT OR REPLACE INTO duel_slots (role, slot, open, pet, skill)"
       " VALUES (?1, ?2, ?3, ?4, ?5)"},
      {&m_waves, "SELECT wave FROM duel_waves WHERE role = ?1 ORDER BY wave"},
      {&m_addWave, "INSERT OR IGNORE INTO duel_waves (role, wave) VALUES (?1, ?2)"},
      {&m_activity, "SELECT activity FROM duel_activity WHERE role = ?1"},
      {&m_setActivity, "INSERT OR REPLACE INTO duel_activity (role, activity) VALUES (?1, ?2)"},
  };
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
  }
}

DuelStore::~DuelStore() {
  for (sqlite3_stmt* statement :
       {m_slots, m_putSlot, m_waves, m_addWave, m_activity, m_setActivity}) {
    sqlite3_finalize(statement);
  }
}

DuelStore::LineUp DuelStore::lineUp(std::string_view role) {
  LineUp slots;
  // Defaults come first: slots 0 to 4 open, 5 to 9 closed. Stored rows then overwrite whole slots,
  // the open flag included.
  for (int i = 0; i < FIRST_OPEN; ++i) slots[static_cast<std::size_t>(i)].open = true;
  ResetOnExit reset{m_slots};
  bindText(m_slots, 1, role);
  while (sqlite3_step(m_slots) == SQLITE_ROW) {
    const int index = sqlite3_column_int(m_slots, 0);
    // An index outside 0 to 9 would write beyond the array, so such a row is skipped.
    if (index < 0 || index >= SLOTS) continue;
    slots[static_cast<std::size_t>(index)] = {sqlite3_column_int(m_slots, 1) != 0,
                                              columnText(m_slots, 2),
                                              sqlite3_column_int(m_slots, 3)};
  }
  return slots;
}

void DuelStore::setLineUp(std::string_view role, const LineUp& slots) {
  // One transaction for the ten rows: one write to the file instead of ten.
  check(sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK, "begin");
  struct Commit {
    sqlite3* db;
    ~Commit() { sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr); }
  } commit{m_db};
  // All ten slots are written, empty and closed ones too, so a pet or skill taken out of the
  // line-up does not survive in an older row.
  for (int i = 0; i < SLOTS; ++i) {
    const Slot& slot = slots[static_cast<std::size_t>(i)];
    // Scoped to one pass, because SQLite refuses new bindings on a stepped statement until it is
    // reset.
    ResetOnExit reset{m_putSlot};
    bindText(m_putSlot, 1, role);
    sqlite3_bind_int(m_putSlot, 2, i);
    sqlite3_bind_int(m_putSlot, 3, slot.open ? 1 : 0);
    bindText(m_putSlot, 4, slot.pet);
    sqlite3_bind_int(m_putSlot, 5, slot.skill);
    check(sqlite3_step(m_putSlot), SQLITE_DONE, "store a slot");
  }
}

std::vector<int> DuelStore::passedWaves(std::string_view role) {
  ResetOnExit reset{m_waves};
  bindText(m_waves, 1, role);
  std::vector<int> waves;
  while (sqlite3_step(m_waves) == SQLITE_ROW) waves.push_back(sqlite3_column_int(m_waves, 0));
  return waves;
}

void DuelStore::addPassedWave(std::string_view role, int wave) {
  ResetOnExit reset{m_addWave};
  bindText(m_addWave, 1, role);
  sqlite3_bind_int(m_addWave, 2, wave);
  check(sqlite3_step(m_addWave), SQLITE_DONE, "store a wave");
}

int DuelStore::activity(std::string_view role) {
  ResetOnExit reset{m_activity};
  bindText(m_activity, 1, role);
  // A stored 0 counts as stored: a role set to 0 gets 0 even when the fallback is 20.
  return sqlite3_step(m_activity) == SQLITE_ROW ? sqlite3_column_int(m_activity, 0)
                                                : m_unstoredActivity;
}

void DuelStore::setActivity(std::string_view role, int activity) {
  ResetOnExit reset{m_setActivity};
  bindText(m_setActivity, 1, role);
  sqlite3_bind_int(m_setActivity, 2, activity);
  check(sqlite3_step(m_setActivity), SQLITE_DONE, "store the activity");
}

void DuelStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "duel store", what);
}

}  // namespace devserver
