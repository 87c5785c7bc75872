/*
 * Keeps tower climbs in SQLite through statements prepared once in the constructor and finalized
 * in the destructor. A climb is spread over two tables keyed by role: layer, best and resets in
 * one, the day of those resets in the other. climb joins the two into one struct, setClimb writes
 * both, and top ranks from the first alone. The calls share the prepared statements, so each
 * method holds a ResetOnExit for the statement it steps.
 */
#include "devserver/TowerStore.h"

#include <utility>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS tower_climbs ("
    " role TEXT PRIMARY KEY, layer INTEGER NOT NULL, best INTEGER NOT NULL,"
    " resets INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS tower_reset_days (role TEXT PRIMARY KEY, day INTEGER NOT NULL)";

using sqlite::bindText;
using sqlite::columnText;
using sqlite::ResetOnExit;

}  // namespace

TowerStore::TowerStore(sqlite3* db) : m_db(db) {
  check(sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "make a table");
  // Preparing a statement fails when its tables are missing, so the schema has to run first. The
  // left join keeps a climb that has no row in tower_reset_days and reads its day as 0.
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&m_get,
       "SELECT c.layer, c.best, c.resets, COALESCE(d.day, 0) FROM tower_climbs c"
       " LEFT JOIN tower_reset_days d ON d.role = c.role WHERE c.role = ?1"},
      {&m_putDay, "INSERT OR REPLACE INTO tower_reset_days (role, day) VALUES (?1, ?2)"},
      {&m_put,
       "INSERT OR REPLACE INTO tower_climbs (role, layer, best, resets) VALUES (?1, ?2, ?3, ?4)"},
      {&m_top, "SELECT role, best FROM tower_climbs WHERE best > 0 ORDER BY best DESC LIMIT ?1"},
  };
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
  }
}

TowerStore::~TowerStore() {
  for (sqlite3_stmt* statement : {m_get, m_put, m_top, m_putDay}) sqlite3_finalize(statement);
}

TowerStore::Climb TowerStore::climb(std::string_view role) {
  ResetOnExit reset{m_get};
  bindText(m_get, 1, role);
  if (sqlite3_step(m_get) != SQLITE_ROW) return {};
  return {sqlite3_column_int(m_get, 0), sqlite3_column_int(m_get, 1), sqlite3_column_int(m_get, 2),
          sqlite3_column_int64(m_get, 3)};
}

void TowerStore::setClimb(std::string_view role, const Climb& climb) {
  ResetOnExit reset{m_put};
  bindText(m_put, 1, role);
  sqlite3_bind_int(m_put, 2, climb.layer);
  sqlite3_bind_int(m_put, 3, climb.best);
  sqlite3_bind_int(m_put, 4, climb.resets);
  check(sqlite3_step(m_put), SQLITE_DONE, "store a climb");
  ResetOnExit resetDay{m_putDay};
  bindText(m_putDay, 1, role);
  sqlite3_bind_int64(m_putDay, 2, climb.resetDay);
  check(sqlite3_step(m_putDay), SQLITE_DONE, "store a climb's day");
}

std::vector<TowerStore::Best> TowerStore::top(int count) {
  std::vector<Best> list;
  // Roles whose best is still 0 are filtered out, so the list can be shorter than count. SQLite
  // takes a negative limit as no limit.
  ResetOnExit reset{m_top};
  sqlite3_bind_int(m_top, 1, count);
  while (sqlite3_step(m_top) == SQLITE_ROW) {
    list.push_back({columnText(m_top, 0), sqlite3_column_int(m_top, 1)});
  }
  return list;
}

void TowerStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "tower store", what);
}

}  // namespace devserver
