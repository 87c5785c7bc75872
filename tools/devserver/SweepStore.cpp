/*
 * Stores one row for each swept round and finds the number of rounds by counting rows. Both
 * statements are prepared in the constructor, after the table they refer to exists, and are reused
 * by later calls with fresh bindings.
 */
#include "devserver/SweepStore.h"

#include <utility>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

// The table has no unique key, so identical rounds stay separate rows and each one counts.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS sweep_rounds ("
    " role TEXT NOT NULL, kind INTEGER NOT NULL, mission INTEGER NOT NULL,"
    " silver INTEGER NOT NULL)";

using sqlite::bindText;
using sqlite::ResetOnExit;

}  // namespace

SweepStore::SweepStore(sqlite3* db) : m_db(db) {
  check(sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "make a table");
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&m_add, "INSERT INTO sweep_rounds (role, kind, mission, silver) VALUES (?1, ?2, ?3, ?4)"},
      {&m_count,
       "SELECT COUNT(*) FROM sweep_rounds WHERE role = ?1 AND kind = ?2 AND mission = ?3"},
  };
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
  }
}

SweepStore::~SweepStore() {
  // SQLite wants statements finalized before their database is closed, which holds here because
  // the database outlives the store.
  sqlite3_finalize(m_add);
  sqlite3_finalize(m_count);
}

void SweepStore::addRound(std::string_view role, int kind, int mission, int silver) {
  ResetOnExit reset{m_add};
  bindText(m_add, 1, role);
  sqlite3_bind_int(m_add, 2, kind);
  sqlite3_bind_int(m_add, 3, mission);
  sqlite3_bind_int(m_add, 4, silver);
  check(sqlite3_step(m_add), SQLITE_DONE, "store a round");
}

int SweepStore::rounds(std::string_view role, int kind, int mission) {
  ResetOnExit reset{m_count};
  bindText(m_count, 1, role);
  sqlite3_bind_int(m_count, 2, kind);
  sqlite3_bind_int(m_count, 3, mission);
  // COUNT(*) gives one row even when nothing matches, so a mission not yet swept reads as 0.
  return sqlite3_step(m_count) == SQLITE_ROW ? sqlite3_column_int(m_count, 0) : 0;
}

void SweepStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "sweep store", what);
}

}  // namespace devserver
