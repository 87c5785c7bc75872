/*
 * Keeps one growth number per pet and one row of three counters per role in SQLite, through four
 * statements prepared once and used again for each call. The constructor makes the tables first,
 * then prepares the statements. Reading a pet or role without a row gives the starting values and
 * writes nothing; a row appears only with the first set call. Result codes go through check, which
 * adds this store's label.
 */
#include "devserver/PetGrowthStore.h"

#include <utility>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

// IF NOT EXISTS leaves a table from an earlier run as it is, so a column added here would not
// reach an existing file.
constexpr const char* kSchemas[] = {
    "CREATE TABLE IF NOT EXISTS pet_growth (pet TEXT PRIMARY KEY, grow INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS pet_points ("
    " role TEXT PRIMARY KEY, grow_points INTEGER NOT NULL, fly_paid INTEGER NOT NULL,"
    " fly_free INTEGER NOT NULL)",
};

using sqlite::bindText;
using sqlite::ResetOnExit;

}  // namespace

PetGrowthStore::PetGrowthStore(sqlite3* db) : m_db(db) {
  for (const char* schema : kSchemas) {
    check(sqlite3_exec(m_db, schema, nullptr, nullptr, nullptr), SQLITE_OK, "make a table");
  }
  // Pairs each member's address with its SQL so that one loop can fill them all. A new statement
  // also needs its place in the destructor's list. The tables must exist by now, since preparing
  // checks their names.
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&m_grow, "SELECT grow FROM pet_growth WHERE pet = ?1"},
      {&m_setGrow, "INSERT OR REPLACE INTO pet_growth (pet, grow) VALUES (?1, ?2)"},
      {&m_points, "SELECT grow_points, fly_paid, fly_free FROM pet_points WHERE role = ?1"},
      {&m_setPoints,
       "INSERT OR REPLACE INTO pet_points (role, grow_points, fly_paid, fly_free)"
       " VALUES (?1, ?2, ?3, ?4)"},
  };
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
  }
}

// Finalizing a null statement does nothing. The database stays open, as the store does not own it.
PetGrowthStore::~PetGrowthStore() {
  for (sqlite3_stmt* statement : {m_grow, m_setGrow, m_points, m_setPoints}) {
    sqlite3_finalize(statement);
  }
}

int PetGrowthStore::grow(std::string_view pet) {
  ResetOnExit reset{m_grow};
  bindText(m_grow, 1, pet);
  const int code = sqlite3_step(m_grow);
  // No row is a normal answer, so it is handled before check, which accepts nothing but a row.
  if (code == SQLITE_DONE) return START_GROW;
  check(code, SQLITE_ROW, "read a pet's growth");
  return sqlite3_column_int(m_grow, 0);
}

void PetGrowthStore::setGrow(std::string_view pet, int grow) {
  ResetOnExit reset{m_setGrow};
  bindText(m_setGrow, 1, pet);
  sqlite3_bind_int(m_setGrow, 2, grow);
  check(sqlite3_step(m_setGrow), SQLITE_DONE, "store a pet's growth");
}

PetGrowthStore::Points PetGrowthStore::points(std::string_view role) {
  ResetOnExit reset{m_points};
  bindText(m_points, 1, role);
  const int code = sqlite3_step(m_points);
  // The empty braces take the defaults of Points: 10 growth points, 3 paid and 1 free ascension.
  if (code == SQLITE_DONE) return {};
  check(code, SQLITE_ROW, "read a role's growth points");
  // Filled by position, so the SELECT's columns and the fields of Points must keep the same order.
  return {sqlite3_column_int(m_points, 0), sqlite3_column_int(m_points, 1),
          sqlite3_column_int(m_points, 2)};
}

// Replaces the whole row. To change one counter, read points first, alter that field and store all
// three.
void PetGrowthStore::setPoints(std::string_view role, const Points& points) {
  ResetOnExit reset{m_setPoints};
  bindText(m_setPoints, 1, role);
  sqlite3_bind_int(m_setPoints, 2, points.growPoints);
  sqlite3_bind_int(m_setPoints, 3, points.flyPaid);
  sqlite3_bind_int(m_setPoints, 4, points.flyFree);
  check(sqlite3_step(m_setPoints), SQLITE_DONE, "store a role's growth points");
}

void PetGrowthStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "pet growth", what);
}

}  // namespace devserver
