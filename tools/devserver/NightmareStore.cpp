/*
 * Stores one climb per role in SQLite and derives each layer's monsters by arithmetic, without the
 * table. Queries go through m_statements with their values in ?N order, and the reading ones copy
 * the columns out inside a row callback.
 */
#include "devserver/NightmareStore.h"

#include <sqlite3.h>

namespace devserver {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS nightmare ("
    " role TEXT PRIMARY KEY, layer INTEGER NOT NULL, best INTEGER NOT NULL,"
    " visit_day INTEGER NOT NULL, visiting INTEGER NOT NULL)";

}  // namespace

NightmareStore::NightmareStore(sqlite3* db) : m_statements(db, "nightmare store") {
  sqlite::check(db, sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK,
                "nightmare store", "make the table");
}

NightmareStore::Climb NightmareStore::climb(std::string_view role) {
  // Stays at its defaults when no row arrives, which is how a new role gets layer 1 and visit day
  // -1.
  Climb climb;
  m_statements.query("SELECT layer, best, visit_day, visiting FROM nightmare WHERE role = ?1",
                     {role}, [&climb](sqlite3_stmt* row) {
                       climb = Climb{sqlite3_column_int(row, 0), sqlite3_column_int(row, 1),
                                     sqlite3_column_int64(row, 2),
                                     sqlite3_column_int(row, 3) != 0};
                     });
  return climb;
}

void NightmareStore::setClimb(std::string_view role, const Climb& climb) {
  // Rewrites the role's whole row, so every field of the climb has to be filled in.
  m_statements.query(
      "INSERT OR REPLACE INTO nightmare (role, layer, best, visit_day, visiting)"
      " VALUES (?1, ?2, ?3, ?4, ?5)",
      {role, std::int64_t{climb.layer}, std::int64_t{climb.best}, climb.visitDay,
       std::int64_t{climb.visiting ? 1 : 0}});
}

std::vector<NightmareStore::Row> NightmareStore::onLayer(int layer, int limit) {
  std::vector<Row> rows;
  // The role name breaks ties in best, so the limit cuts at the same place each time.
  m_statements.query(
      "SELECT role, best FROM nightmare WHERE layer = ?1 ORDER BY best DESC, role LIMIT ?2",
      {std::int64_t{layer}, std::int64_t{limit}}, [&rows](sqlite3_stmt* row) {
        rows.push_back({sqlite::columnText(row, 0), sqlite3_column_int(row, 1)});
      });
  return rows;
}

std::vector<int> NightmareStore::monsters(int layer) {
  // Each layer shows the five stand-in monsters in a turned order.
  std::vector<int> ids;
  // Layer 1 gives 1 2 3 4 5, layer 2 gives 2 3 4 5 1 and layer 3 gives 3 4 5 1 2. Layers count
  // from 1; layer 0 would put id 0 in the first slot.
  for (int slot = 0; slot < MONSTERS; ++slot) ids.push_back((slot + layer - 1) % MONSTERS + 1);
  return ids;
}

int NightmareStore::trueMonster(int layer) { return monsters(layer).front(); }

}  // namespace devserver
