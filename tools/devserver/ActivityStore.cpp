#include "devserver/ActivityStore.h"

#include <utility>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS activity_marks ("
    " role TEXT NOT NULL, what TEXT NOT NULL, at INTEGER NOT NULL, PRIMARY KEY (role, what))";

using sqlite::bindText;
using sqlite::ResetOnExit;

}  // namespace

ActivityStore::ActivityStore(sqlite3* db) : m_db(db) {
  check(sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "make a table");
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&m_get, "SELECT at FROM activity_marks WHERE role = ?1 AND what = ?2"},
      {&m_put, "INSERT OR IGNORE INTO activity_marks (role, what, at) VALUES (?1, ?2, ?3)"},
  };
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
  }
}

ActivityStore::~ActivityStore() {
  for (sqlite3_stmt* statement : {m_get, m_put}) sqlite3_finalize(statement);
}

std::optional<std::int64_t> ActivityStore::marked(std::string_view role, std::string_view what) {
  ResetOnExit reset{m_get};
  bindText(m_get, 1, role);
  bindText(m_get, 2, what);
  if (sqlite3_step(m_get) != SQLITE_ROW) return std::nullopt;
  return sqlite3_column_int64(m_get, 0);
}

void ActivityStore::mark(std::string_view role, std::string_view what, std::int64_t at) {
  ResetOnExit reset{m_put};
  bindText(m_put, 1, role);
  bindText(m_put, 2, what);
  sqlite3_bind_int64(m_put, 3, at);
  check(sqlite3_step(m_put), SQLITE_DONE, "store a mark");
}

void ActivityStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "activity store", what);
}

}  // namespace devserver
