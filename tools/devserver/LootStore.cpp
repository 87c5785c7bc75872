/*
 * Keeps the progress of the roles in the dragon caves and on the dice board, next to the fixed
 * tables of caves, attack styles and board squares. The static lookups need no database, while the
 * other methods run their SQL through m_statements. A role without a row reads as a newcomer: the
 * reading methods start from default values and overwrite them only when a row is found. Several
 * methods write different columns of the same row, so their upserts name just the columns they
 * own.
 */
#include "devserver/LootStore.h"

#include <sqlite3.h>

namespace devserver {

namespace {

// A loot_caves row holds both the open flag and the dragon, and a loot_roles row both the current
// cave and the attack count. Either half may be written first, so the inserts below must supply a
// value for the other.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS loot_caves ("
    " role TEXT NOT NULL, level INTEGER NOT NULL, open INTEGER NOT NULL, state INTEGER NOT NULL,"
    " hp INTEGER NOT NULL, PRIMARY KEY (role, level));"
    "CREATE TABLE IF NOT EXISTS loot_roles ("
    " role TEXT PRIMARY KEY, current INTEGER NOT NULL, attacks INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS loot_drops ("
    " role TEXT NOT NULL, slot INTEGER NOT NULL, table_id INTEGER NOT NULL,"
    " count INTEGER NOT NULL, PRIMARY KEY (role, slot));"
    "CREATE TABLE IF NOT EXISTS loot_board ("
    " role TEXT PRIMARY KEY, step INTEGER NOT NULL, points INTEGER NOT NULL,"
    " farthest INTEGER NOT NULL, throws INTEGER NOT NULL, lost_fight INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS loot_board_taken ("
    " role TEXT NOT NULL, step INTEGER NOT NULL, PRIMARY KEY (role, step))";

// Rows stand in level order, because cave() finds them by position. The values follow Cave's
// fields: the second row opens at 25, costs 1000 silver, and its dragon has 2000 life when little
// and 6000 when big.
const LootStore::Cave kCaves[LootStore::CAVES] = {
    {20, -1, 0, {1, 2, 3}, {4, 5}, 1000, 3000},   {25, 0, 1000, {1, 2, 3}, {4, 5}, 2000, 6000},
    {30, 1, 20, {2, 3, 6}, {4, 5}, 4000, 12000},  {40, 1, 50, {2, 3, 6}, {4, 5}, 8000, 24000},
    {50, 1, 100, {3, 6}, {4, 5}, 16000, 48000}};

// The third and fourth values depend on the pay type: style 2 costs 5 ingots and leaves the count
// at 0, style 3 costs one item 12010001. The ids used in kCaves and kKingStyles must be present
// here, or style() answers null for them.
const LootStore::Style kStyles[] = {
    {1, LootStore::INGOTS, 2, 0, 100, 300, 3, {12010001, 12040001}},
    {2, LootStore::INGOTS, 5, 0, 300, 600, 4, {12040001, 16010001, 12040002}},
    {3, LootStore::ITEMS, 12010001, 1, 200, 500, 3, {12010001, 16020001}},
    {4, LootStore::INGOTS, 10, 0, 800, 1600, 5, {12040002, 16010001, 16020001}},
    {5, LootStore::INGOTS, 20, 0, 1500, 3000, 6, {12040002, 16010002, 16010001}},
    {6, LootStore::INGOTS, 8, 0, 400, 900, 4, {12040001, 12040002, 16020001}},
    {7, LootStore::INGOTS, 10, 0, 500, 1000, 5, {12040002, 16010002}},
    {8, LootStore::INGOTS, 20, 0, 1000, 2000, 6, {16010002, 16010001}},
    {9, LootStore::INGOTS, 50, 0, 2000, 4000, 8, {16010002, 16020001, 12040002}}};

const std::vector<int> kKingStyles = {7, 8, 9};
constexpr int kKingHp = 20000;

}  // namespace

const LootStore::Cave* LootStore::cave(int level) {
  // The range is tested before the index is formed: level 1 reads row 0, level 5 row 4.
  return level < 1 || level > CAVES ? nullptr : &kCaves[level - 1];
}

const LootStore::Style* LootStore::style(int id) {
  for (const Style& each : kStyles) {
    if (each.id == id) return &each;
  }
  return nullptr;
}

const std::vector<int>& LootStore::kingStyles() { return kKingStyles; }

int LootStore::kingHp() { return kKingHp; }

LootStore::LootStore(sqlite3* db) : m_statements(db, "loot store") {
  // The schema is several statements in one string, which sqlite3_exec runs one after the other.
  sqlite::check(db, sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "loot store",
                "make a table");
}

std::array<bool, LootStore::CAVES> LootStore::opened(std::string_view role) {
  // The braces set every cave to closed, the free first one too, until open() has stored it.
  std::array<bool, CAVES> list{};
  m_statements.query("SELECT level, open FROM loot_caves WHERE role = ?1", {role},
                     [&list](sqlite3_stmt* row) {
                       const int level = sqlite3_column_int(row, 0);
                       // Rows with a level outside 1 to 5 are passed over, as they would index
                       // beyond the array.
                       if (level >= 1 && level <= CAVES) {
                         list[static_cast<std::size_t>(level - 1)] = sqlite3_column_int(row, 1) != 0;
                       }
                     });
  return list;
}

void LootStore::open(std::string_view role, int level) {
  // A first insert must also fill the dragon's columns, so the present dragon is read beforehand:
  // opening cave 2 afresh stores state 0 and life 2000. If the row exists, only the flag changes
  // and a wounded dragon keeps its wounds.
  const Dragon now = dragon(role, level);
  m_statements.query(
      "INSERT INTO loot_caves (role, level, open, state, hp) VALUES (?1, ?2, 1, ?3, ?4)"
      " ON CONFLICT (role, level) DO UPDATE SET open = 1",
      {role, std::int64_t{level}, std::int64_t{now.state}, std::int64_t{now.hp}});
}

int LootStore::current(std::string_view role) {
  int level = 1;
  m_statements.query("SELECT current FROM loot_roles WHERE role = ?1", {role},
                     [&level](sqlite3_stmt* row) { level = sqlite3_column_int(row, 0); });
  return level;
}

void LootStore::setCurrent(std::string_view role, int level) {
  // A new row starts with 0 attacks; an existing one keeps its count, so changing caves does not
  // set back the way to the king.
  m_statements.query(
      "INSERT INTO loot_roles (role, current, attacks) VALUES (?1, ?2, 0)"
      " ON CONFLICT (role) DO UPDATE SET current = ?2",
      {role, std::int64_t{level}});
}

LootStore::Dragon LootStore::dragon(std::string_view role, int level) {
  const Cave* row = cave(level);
  // The fallback for a cave without a row. A level outside the table gives a little dragon with 0
  // life instead of an error.
  Dragon found{LITTLE, row == nullptr ? 0 : row->littleHp};
  m_statements.query("SELECT state, hp FROM loot_caves WHERE role = ?1 AND level = ?2",
                     {role, std::int64_t{level}}, [&found](sqlite3_stmt* stored) {
                       found = {sqlite3_column_int(stored, 0), sqlite3_column_int(stored, 1)};
                     });
  return found;
}

void LootStore::setDragon(std::string_view role, int level, const Dragon& dragon) {
  // The 0 for the open flag applies to a new row only. On conflict the flag is left alone, so
  // storing a dragon never closes a cave.
  m_statements.query(
      "INSERT INTO loot_caves (role, level, open, state, hp) VALUES (?1, ?2, 0, ?3, ?4)"
      " ON CONFLICT (role, level) DO UPDATE SET state = ?3, hp = ?4",
      {role, std::int64_t{level}, std::int64_t{dragon.state}, std::int64_t{dragon.hp}});
}

std::array<LootStore::Drop, LootStore::DROP_SLOTS> LootStore::drops(std::string_view role) {
  // Slots without a row keep table id -1 and count 0, which marks them as empty.
  std::array<Drop, DROP_SLOTS> list{};
  m_statements.query("SELECT slot, table_id, count FROM loot_drops WHERE role = ?1", {role},
                     [&list](sqlite3_stmt* row) {
                       const int slot = sqlite3_column_int(row, 0);
                       if (slot < 0 || slot >= DROP_SLOTS) return;
                       list[static_cast<std::size_t>(slot)] = {sqlite3_column_int(row, 1),
                                                              sqlite3_column_int(row, 2)};
                     });
  return list;
}

void LootStore::setDrop(std::string_view role, int slot, const Drop& drop) {
  // A negative table id clears the slot, so storing a default Drop is the way to take one away.
  if (drop.tableId < 0) {
    m_statements.query("DELETE FROM loot_drops WHERE role = ?1 AND slot = ?2",
                       {role, std::int64_t{slot}});
    return;
  }
  m_statements.query(
      "INSERT OR REPLACE INTO loot_drops (role, slot, table_id, count) VALUES (?1, ?2, ?3, ?4)",
      {role, std::int64_t{slot}, std::int64_t{drop.tableId}, std::int64_t{drop.count}});
}

int LootStore::countAttack(std::string_view role) {
  // A role's first attack creates the row with cave 1, the same value current() gives without a
  // row, and answers 1.
  m_statements.query(
      "INSERT INTO loot_roles (role, current, attacks) VALUES (?1, 1, 1)"
      " ON CONFLICT (role) DO UPDATE SET attacks = attacks + 1",
      {role});
  int count = 0;
  m_statements.query("SELECT attacks FROM loot_roles WHERE role = ?1", {role},
                     [&count](sqlite3_stmt* row) { count = sqlite3_column_int(row, 0); });
  return count;
}

LootStore::BoardSquare LootStore::square(int step) {
  // Steps count from 1, hence the shift by one before and after dividing. Step 100 is square 100
  // of layer 1, and step 101 is square 1 of layer 2.
  const int number = (step - 1) % BOARD_SQUARES + 1;
  const int layer = (step - 1) / BOARD_SQUARES + 1;
  // Step 0 needs its own test, because integer division rounds -1 / 100 to 0 and would place it in
  // layer 1. Step 201 falls in layer 3 and is plain.
  if (step < 1 || layer > BOARD_LAYERS) return {};
  switch (number % 10) {
    case 0:
      return {Square::Rest, 0};
    case 1:
      // The first square of either layer is a plain start. The others ending in 1 grow with the
      // layer: step 11 gives 200, step 111 gives 400.
      return number == 1 ? BoardSquare{} : BoardSquare{Square::Exp, 200 * layer};
    case 3:
      return {Square::Stone, 1};
    case 5:
      return {Square::Money, 100 * layer};
    case 6:
      return {Square::Fight, FIGHT_GROUP};
    case 7:
      // The amount is positive for Back too; the kind alone tells the direction. Step 7 leads to 9
      // and step 9 back to 7, so a caller that applied every square it was moved to would go round
      // without end.
      return {Square::Forward, 2};
    case 9:
      return {Square::Back, 2};
    default:
      return {};
  }
}

LootStore::Board LootStore::board(std::string_view role) {
  Board found;
  m_statements.query(
      "SELECT step, points, farthest, throws, lost_fight FROM loot_board WHERE role = ?1", {role},
      [&found](sqlite3_stmt* row) {
        // The columns are matched to Board's fields by position, so the SELECT and the struct must
        // keep the same order.
        found = {sqlite3_column_int(row, 0), sqlite3_column_int(row, 1),
                 sqlite3_column_int(row, 2), sqlite3_column_int(row, 3),
                 sqlite3_column_int(row, 4) != 0};
      });
  return found;
}

// Replaces the whole row. To change one field, start from board() and store the result, or the
// other fields fall back to whatever the passed Board holds.
void LootStore::setBoard(std::string_view role, const Board& board) {
  m_statements.query(
      "INSERT OR REPLACE INTO loot_board (role, step, points, farthest, throws, lost_fight)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
      {role, std::int64_t{board.step}, std::int64_t{board.points}, std::int64_t{board.farthest},
       std::int64_t{board.throws}, std::int64_t{board.lostFight ? 1 : 0}});
}

std::vector<int> LootStore::taken(std::string_view role) {
  std::vector<int> steps;
  // The steps come in no promised order.
  m_statements.query("SELECT step FROM loot_board_taken WHERE role = ?1", {role},
                     [&steps](sqlite3_stmt* row) { steps.push_back(sqlite3_column_int(row, 0)); });
  return steps;
}

void LootStore::take(std::string_view role, int step) {
  // Taking a step twice leaves one row and raises no error. The caller is not told, so it has to
  // look in taken() before it gives a prize.
  m_statements.query("INSERT OR IGNORE INTO loot_board_taken (role, step) VALUES (?1, ?2)",
                     {role, std::int64_t{step}});
}

}  // namespace devserver
