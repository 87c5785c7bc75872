/*
 * Keeps one row per role and kind, holding the last counted day and the count of that day. add()
 * writes the row and count() reads it only for a matching day, so no job has to clear the table
 * when a day ends.
 */
#include "devserver/DailyCountStore.h"

#include <utility>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS daily_counts ("
    " role TEXT NOT NULL, kind INTEGER NOT NULL, day INTEGER NOT NULL, count INTEGER NOT NULL,"
    " PRIMARY KEY (role, kind))";

using sqlite::bindText;
using sqlite::ResetOnExit;

}  // namespace

DailyCountStore::DailyCountStore(sqlite3* db) : m_db(db) {
  check(sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "make a table");
  // The upsert's right-hand sides read the row as stored: with day 10 and count 3, an add on day
  // 10 gives 4, while one on day 11 gives 1 and moves the row to day 11.
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&m_get, "SELECT count FROM daily_counts WHERE role = ?1 AND kind = ?2 AND day = ?3"},
      {&m_add,
       "INSERT INTO daily_counts (role, kind, day, count) VALUES (?1, ?2, ?3, 1)"
       " ON CONFLICT (role, kind) DO UPDATE SET"
       " count = CASE WHEN day = excluded.day THEN count + 1 ELSE 1 END, day = excluded.day"},
  };
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
  }
}

// Only the statements end here; the connection belongs to the caller.
DailyCountStore::~DailyCountStore() {
  for (sqlite3_stmt* statement : {m_get, m_add}) sqlite3_finalize(statement);
}

int DailyCountStore::count(std::string_view role, Kind kind, std::int64_t day) {
  ResetOnExit reset{m_get};
  bindText(m_get, 1, role);
  sqlite3_bind_int(m_get, 2, kind);
  sqlite3_bind_int64(m_get, 3, day);
  // A row left from another day does not match, so it reads as 0 too.
  if (sqlite3_step(m_get) != SQLITE_ROW) return 0;
  return sqlite3_column_int(m_get, 0);
}

void DailyCountStore::add(std::string_view role, Kind kind, std::int64_t day) {
  ResetOnExit reset{m_add};
  bindText(m_add, 1, role);
  sqlite3_bind_int(m_add, 2, kind);
  sqlite3_bind_int64(m_add, 3, day);
  check(sqlite3_step(m_add), SQLITE_DONE, "count");
}

void DailyCountStore::reset() {
  check(sqlite3_exec(m_db, "DELETE FROM daily_counts", nullptr, nullptr, nullptr), SQLITE_OK,
        "reset");
}

void DailyCountStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "daily count store", what);
}

}  // namespace devserver
