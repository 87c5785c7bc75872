#include "devserver/FateCardStore.h"

#include <cstdint>

#include <sqlite3.h>

namespace devserver {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS fatecard_hand ("
    " role TEXT PRIMARY KEY, card INTEGER NOT NULL, level INTEGER NOT NULL)";

}  // namespace

FateCardStore::FateCardStore(sqlite3* db) : m_statements(db, "fate-card store") {
  sqlite::check(db, sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK,
                "fate-card store", "make a table");
}

FateCardStore::Hand FateCardStore::hand(std::string_view role) {
  Hand hand;
  m_statements.query("SELECT card, level FROM fatecard_hand WHERE role = ?1", {role},
                     [&hand](sqlite3_stmt* row) {
                       hand.card = sqlite3_column_int(row, 0);
                       hand.level = sqlite3_column_int(row, 1);
                     });
  return hand;
}

void FateCardStore::setCard(std::string_view role, int card) {
  m_statements.query(
      "INSERT INTO fatecard_hand (role, card, level) VALUES (?1, ?2, 1)"
      " ON CONFLICT(role) DO UPDATE SET card = ?2, level = 1",
      {role, std::int64_t{card}});
}

}  // namespace devserver
