#include "devserver/FateCardStore.h"

#include <cstdint>

#include <sqlite3.h>

namespace devserver {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS fatecard_hand ("
    " role TEXT PRIMARY KEY, card INTEGER NOT NULL, level INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS fatecard_purse ("
    " role TEXT PRIMARY KEY, hunli INTEGER NOT NULL DEFAULT 0, seeded INTEGER NOT NULL DEFAULT 0)";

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

std::int64_t FateCardStore::soulPower(std::string_view role) {
  std::int64_t value = 0;
  m_statements.query("SELECT hunli FROM fatecard_purse WHERE role = ?1", {role},
                     [&value](sqlite3_stmt* row) { value = sqlite3_column_int64(row, 0); });
  return value;
}

void FateCardStore::setSoulPower(std::string_view role, std::int64_t value) {
  m_statements.query(
      "INSERT INTO fatecard_purse (role, hunli) VALUES (?1, ?2)"
      " ON CONFLICT(role) DO UPDATE SET hunli = ?2",
      {role, value});
}

bool FateCardStore::takeStartingSouls(std::string_view role) {
  bool seeded = false;
  m_statements.query("SELECT seeded FROM fatecard_purse WHERE role = ?1", {role},
                     [&seeded](sqlite3_stmt* row) { seeded = sqlite3_column_int(row, 0) != 0; });
  if (seeded) return false;
  m_statements.query(
      "INSERT INTO fatecard_purse (role, seeded) VALUES (?1, 1)"
      " ON CONFLICT(role) DO UPDATE SET seeded = 1",
      {role});
  return true;
}

}  // namespace devserver
