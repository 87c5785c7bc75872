/*
 * Keeps two per-role tables through four prepared statements: marks holding the time something was
 * first taken, and totals that add() accumulates. Both are keyed by the role and a free text, so a
 * caller that wants a fresh mark or total each day or month puts the date into that text; no row
 * is deleted here. Each method resets its statement on leaving, so the next call can bind it
 * again.
 */
#include "devserver/ActivityStore.h"

#include <utility>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS activity_marks ("
    " role TEXT NOT NULL, what TEXT NOT NULL, at INTEGER NOT NULL, PRIMARY KEY (role, what));"
    "CREATE TABLE IF NOT EXISTS activity_totals ("
    " role TEXT NOT NULL, what TEXT NOT NULL, amount INTEGER NOT NULL, PRIMARY KEY (role, what))";

using sqlite::bindText;
using sqlite::ResetOnExit;

}  // namespace

ActivityStore::ActivityStore(sqlite3* db) : m_db(db) {
  // SQLite resolves table names while preparing, so on a new file the statements below need the
  // tables made first.
  check(sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "make a table");
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&m_get, "SELECT at FROM activity_marks WHERE role = ?1 AND what = ?2"},
      {&m_put, "INSERT OR IGNORE INTO activity_marks (role, what, at) VALUES (?1, ?2, ?3)"},
      {&m_total, "SELECT amount FROM activity_totals WHERE role = ?1 AND what = ?2"},
      {&m_add,
       "INSERT INTO activity_totals (role, what, amount) VALUES (?1, ?2, ?3)"
       " ON CONFLICT (role, what) DO UPDATE SET amount = amount + excluded.amount"},
  };
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
  }
}

ActivityStore::~ActivityStore() {
  for (sqlite3_stmt* statement : {m_get, m_put, m_total, m_add}) sqlite3_finalize(statement);
}

std::optional<std::int64_t> ActivityStore::marked(std::string_view role, std::string_view what) {
  ResetOnExit reset{m_get};
  bindText(m_get, 1, role);
  bindText(m_get, 2, what);
  if (sqlite3_step(m_get) != SQLITE_ROW) return std::nullopt;
  return sqlite3_column_int64(m_get, 0);
}

// An ignored insert still ends in SQLITE_DONE, so marking twice is no error and keeps the first
// time: 100 and then 200 leaves 100.
void ActivityStore::mark(std::string_view role, std::string_view what, std::int64_t at) {
  ResetOnExit reset{m_put};
  bindText(m_put, 1, role);
  bindText(m_put, 2, what);
  sqlite3_bind_int64(m_put, 3, at);
  check(sqlite3_step(m_put), SQLITE_DONE, "store a mark");
}

std::int64_t ActivityStore::total(std::string_view role, std::string_view what) {
  ResetOnExit reset{m_total};
  bindText(m_total, 1, role);
  bindText(m_total, 2, what);
  if (sqlite3_step(m_total) != SQLITE_ROW) return 0;
  return sqlite3_column_int64(m_total, 0);
}

// Inserts or adds in one statement: 30 and then 20 stores 30, then 50. A negative amount lowers
// the total.
void ActivityStore::add(std::string_view role, std::string_view what, std::int64_t amount) {
  ResetOnExit reset{m_add};
  bindText(m_add, 1, role);
  bindText(m_add, 2, what);
  sqlite3_bind_int64(m_add, 3, amount);
  check(sqlite3_step(m_add), SQLITE_DONE, "add to a total");
}

void ActivityStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "activity store", what);
}

}  // namespace devserver
