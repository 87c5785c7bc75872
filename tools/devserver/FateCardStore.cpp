/*
 * Stores each role's fate-card state in SQLite: the card in hand and its level, chips, soul power
 * and the room with its dealt cards. Reads fall back to starting values when a role has no row and
 * do not write them, so a row appears only with the first change. Writes are upserts that name the
 * columns they touch, which matters for the purse table, where soul power and the mark for the
 * starting souls share a row but are set by different methods. A room's deal is packed into one
 * text column and unpacked on reading.
 */
#include "devserver/FateCardStore.h"

#include <cstdint>
#include <sstream>
#include <string>

#include <sqlite3.h>

namespace devserver {

namespace {

// The defaults in fatecard_purse let either of its two writers create the row without knowing the
// other's column.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS fatecard_hand ("
    " role TEXT PRIMARY KEY, card INTEGER NOT NULL, level INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS fatecard_purse ("
    " role TEXT PRIMARY KEY, hunli INTEGER NOT NULL DEFAULT 0, seeded INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS fatecard_chips ("
    " role TEXT PRIMARY KEY, chips INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS fatecard_room ("
    " role TEXT PRIMARY KEY, room INTEGER NOT NULL, deal TEXT NOT NULL,"
    " flips INTEGER NOT NULL, day INTEGER NOT NULL)";

// The deal as text: per card "kind value revealed", space-separated.
std::string writeDeal(const FateCardStore::Room& room) {
  // The numbers must go out in the order readDeal() takes them in. A prize of 2 and 50 on a card
  // of 0 becomes "2 50 0 "; the trailing space does no harm, as the reader skips blanks.
  std::ostringstream text;
  for (int k = 0; k < FateCardStore::Room::CARDS; ++k) {
    const auto at = static_cast<std::size_t>(k);
    text << room.prizes[at].first << ' ' << room.prizes[at].second << ' ' << room.cards[at] << ' ';
  }
  return text.str();
}

// Fails on a text with too few numbers or something that is not one, leaving the room partly
// filled, so the caller has to drop it. Numbers beyond the last card are not looked at.
bool readDeal(const std::string& text, FateCardStore::Room& room) {
  std::istringstream in(text);
  for (int k = 0; k < FateCardStore::Room::CARDS; ++k) {
    const auto at = static_cast<std::size_t>(k);
    if (!(in >> room.prizes[at].first >> room.prizes[at].second >> room.cards[at])) return false;
  }
  return true;
}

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

// Level goes back to 1 even when the role sets the card it already holds; use setHand() to keep or
// raise a level.
void FateCardStore::setCard(std::string_view role, int card) {
  m_statements.query(
      "INSERT INTO fatecard_hand (role, card, level) VALUES (?1, ?2, 1)"
      " ON CONFLICT(role) DO UPDATE SET card = ?2, level = 1",
      {role, std::int64_t{card}});
}

void FateCardStore::setHand(std::string_view role, const Hand& hand) {
  m_statements.query(
      "INSERT INTO fatecard_hand (role, card, level) VALUES (?1, ?2, ?3)"
      " ON CONFLICT(role) DO UPDATE SET card = ?2, level = ?3",
      {role, std::int64_t{hand.card}, std::int64_t{hand.level}});
}

// A stored 0 is a row like any other, so a role that has lost all its chips does not get the
// starting ones again.
std::int64_t FateCardStore::chips(std::string_view role) {
  std::int64_t value = STARTING_CHIPS;
  m_statements.query("SELECT chips FROM fatecard_chips WHERE role = ?1", {role},
                     [&value](sqlite3_stmt* row) { value = sqlite3_column_int64(row, 0); });
  return value;
}

void FateCardStore::setChips(std::string_view role, std::int64_t value) {
  m_statements.query(
      "INSERT INTO fatecard_chips (role, chips) VALUES (?1, ?2)"
      " ON CONFLICT(role) DO UPDATE SET chips = ?2",
      {role, value});
}

std::int64_t FateCardStore::soulPower(std::string_view role) {
  std::int64_t value = 0;
  m_statements.query("SELECT hunli FROM fatecard_purse WHERE role = ?1", {role},
                     [&value](sqlite3_stmt* row) { value = sqlite3_column_int64(row, 0); });
  return value;
}

// Updates hunli alone. Replacing the whole row would put seeded back to 0, and takeStartingSouls()
// would then answer true a second time.
void FateCardStore::setSoulPower(std::string_view role, std::int64_t value) {
  m_statements.query(
      "INSERT INTO fatecard_purse (role, hunli) VALUES (?1, ?2)"
      " ON CONFLICT(role) DO UPDATE SET hunli = ?2",
      {role, value});
}

std::optional<FateCardStore::Room> FateCardStore::room(std::string_view role) {
  std::optional<Room> found;
  m_statements.query("SELECT room, deal, flips, day FROM fatecard_room WHERE role = ?1", {role},
                     [&found](sqlite3_stmt* row) {
                       Room room;
                       room.room = sqlite3_column_int(row, 0);
                       const auto* deal =
                           reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
                       room.freeFlipsUsed = sqlite3_column_int(row, 2);
                       room.day = sqlite3_column_int64(row, 3);
                       // A deal that is null or cannot be read counts as no room at all, so the
                       // caller never sees a half-filled one. The text pointer belongs to the
                       // statement and is only good during this row; readDeal() copies it into a
                       // string.
                       if (deal != nullptr && readDeal(deal, room)) found = room;
                     });
  return found;
}

void FateCardStore::setRoom(std::string_view role, const Room& room) {
  // The value bound below is a view into this string, which therefore has to live until the query
  // has run.
  const std::string deal = writeDeal(room);
  m_statements.query(
      "INSERT INTO fatecard_room (role, room, deal, flips, day) VALUES (?1, ?2, ?3, ?4, ?5)"
      " ON CONFLICT(role) DO UPDATE SET room = ?2, deal = ?3, flips = ?4, day = ?5",
      {role, std::int64_t{room.room}, std::string_view(deal), std::int64_t{room.freeFlipsUsed},
       room.day});
}

// True once per role: the first call sets the mark and later ones find it. It adds no soul power
// itself; the caller grants the souls on true. An existing hunli amount is left as it is, and a
// new row starts with 0.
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
