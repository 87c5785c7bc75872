/*
 * Keeps the stone of each pet's hole as one SQLite row and gives a pet's holes back as an array of
 * fixed size. Holes without a row read as EMPTY, so a new pet needs no setup. set does not look at
 * the pet's level; a caller that cares compares the hole with openHoles first.
 */
#include "devserver/PetStoneStore.h"

#include <algorithm>
#include <utility>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

// The key of pet and hole together allows one stone per hole, and makes the INSERT OR REPLACE
// overwrite it.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS pet_stones ("
    " pet TEXT NOT NULL, hole INTEGER NOT NULL, stone INTEGER NOT NULL, PRIMARY KEY (pet, hole))";

using sqlite::bindText;
using sqlite::ResetOnExit;

}  // namespace

PetStoneStore::PetStoneStore(sqlite3* db) : m_db(db) {
  check(sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "make the table");
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&m_holes, "SELECT hole, stone FROM pet_stones WHERE pet = ?1"},
      {&m_set, "INSERT OR REPLACE INTO pet_stones (pet, hole, stone) VALUES (?1, ?2, ?3)"},
  };
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
  }
}

PetStoneStore::~PetStoneStore() {
  sqlite3_finalize(m_holes);
  sqlite3_finalize(m_set);
}

// Counts the opening levels reached: level 25 passes 1, 10 and 20, which gives 3, and level 0
// gives 0. As OPEN_LEVEL ascends, the open holes are those with an index below the result.
int PetStoneStore::openHoles(int level) {
  return static_cast<int>(std::count_if(OPEN_LEVEL.begin(), OPEN_LEVEL.end(),
                                        [level](int open) { return open <= level; }));
}

std::array<int, PetStoneStore::HOLES> PetStoneStore::holes(std::string_view pet) {
  std::array<int, HOLES> stones;
  stones.fill(EMPTY);
  ResetOnExit reset{m_holes};
  bindText(m_holes, 1, pet);
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(m_holes)) == SQLITE_ROW) {
    const int hole = sqlite3_column_int(m_holes, 0);
    // The index comes from the file, so it is tested before it reaches the array; rows with other
    // holes are skipped.
    if (hole >= 0 && hole < HOLES) stones[static_cast<std::size_t>(hole)] = sqlite3_column_int(m_holes, 1);
  }
  // The loop also ends on an error. Only SQLITE_DONE shows that all rows were read, so half a list
  // is not returned as complete.
  check(code, SQLITE_DONE, "read a pet's stones");
  return stones;
}

// Storing EMPTY clears a hole: the row stays, but reads the same as a missing one. Holes count
// from 0 to 4.
void PetStoneStore::set(std::string_view pet, int hole, int stone) {
  ResetOnExit reset{m_set};
  bindText(m_set, 1, pet);
  sqlite3_bind_int(m_set, 2, hole);
  sqlite3_bind_int(m_set, 3, stone);
  check(sqlite3_step(m_set), SQLITE_DONE, "store a pet's stone");
}

void PetStoneStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "pet stones", what);
}

}  // namespace devserver
