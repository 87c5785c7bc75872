/*
 * Keeps the roles' items, container sizes and stars in SQLite. The constructor makes the tables
 * and prepares the statements; the methods bind their arguments to one of these, step it and copy
 * the result out. Because the statements are shared members, a method finishes with one before it
 * can be used again, and rows are returned as copies rather than as open cursors. seed(),
 * topUpStones() and firstFree() are built on the simpler reads and writes.
 */
#include "devserver/ItemStore.h"

#include <array>
#include <utility>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

// The key of items allows one item per slot. Stars are keyed by GUID instead of place, so an item
// that moves to another slot or container keeps its star without a second write.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS items ("
    " role TEXT NOT NULL,"
    " container INTEGER NOT NULL,"
    " slot INTEGER NOT NULL,"
    " guid TEXT NOT NULL,"
    " table_id INTEGER NOT NULL,"
    " count INTEGER NOT NULL,"
    " PRIMARY KEY (role, container, slot));"
    "CREATE TABLE IF NOT EXISTS item_stars ("
    " role TEXT NOT NULL,"
    " guid TEXT NOT NULL,"
    " star INTEGER NOT NULL,"
    " PRIMARY KEY (role, guid));"
    "CREATE TABLE IF NOT EXISTS container_sizes ("
    " role TEXT NOT NULL,"
    " container INTEGER NOT NULL,"
    " size INTEGER NOT NULL,"
    " PRIMARY KEY (role, container))";

// Pairs of container number and slots, used by size() while the role has no stored size.
constexpr std::pair<int, int> kStartSizes[] = {{0, 100}, {1, 10}, {2, 10}, {3, 18}, {4, 15}, {5, 14}};

// A new role's items: a stack of stamina potions and a sword in the bag, clothes worn.
const StoredItem kSeed[] = {
    {ItemStore::BAG, 0, "", 12010001, 5},
    {ItemStore::BAG, 1, "", 10010001, 1},
    {ItemStore::EQUIP, 1, "", 10020001, 1},
};

// The kinds of the stone kit: a spirit stone and a luck stone.
constexpr int kSeedStones[] = {16010001, 12040001};

using sqlite::bindText;
using sqlite::columnText;
using sqlite::ResetOnExit;

// The item of the statement's current row, its columns in the order the queries select them.
StoredItem rowItem(sqlite3_stmt* statement) {
  return {sqlite3_column_int(statement, 0), sqlite3_column_int(statement, 1),
          columnText(statement, 2),         sqlite3_column_int(statement, 3),
          sqlite3_column_int(statement, 4), sqlite3_column_int(statement, 5)};
}

}  // namespace

ItemStore::ItemStore(sqlite3* db) : m_db(db) {
  // The tables must exist before the loop below, since SQLite resolves table names when it
  // prepares a statement.
  check(sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "make the tables");
  // Each entry names the member that receives the compiled statement. A new statement needs an
  // entry here, with the array's size raised, and a place in the destructor's list.
  const std::array<std::pair<sqlite3_stmt**, const char*>, 9> statements{{
      {&m_list,
       "SELECT i.container, i.slot, i.guid, i.table_id, i.count, COALESCE(s.star, 0) FROM items i"
       " LEFT JOIN item_stars s ON s.role = i.role AND s.guid = i.guid"
       " WHERE i.role = ?1 AND i.container = ?2 ORDER BY i.slot"},
      {&m_at,
       "SELECT i.container, i.slot, i.guid, i.table_id, i.count, COALESCE(s.star, 0) FROM items i"
       " LEFT JOIN item_stars s ON s.role = i.role AND s.guid = i.guid"
       " WHERE i.role = ?1 AND i.container = ?2 AND i.slot = ?3"},
      {&m_find,
       "SELECT i.container, i.slot, i.guid, i.table_id, i.count, COALESCE(s.star, 0) FROM items i"
       " LEFT JOIN item_stars s ON s.role = i.role AND s.guid = i.guid"
       " WHERE i.role = ?1 AND i.guid = ?2 LIMIT 1"},
      {&m_put,
       "INSERT OR REPLACE INTO items (role, container, slot, guid, table_id, count)"
       " VALUES (?1, ?2, ?3, ?4, ?5, ?6)"},
      {&m_remove, "DELETE FROM items WHERE role = ?1 AND container = ?2 AND slot = ?3"},
      {&m_size, "SELECT size FROM container_sizes WHERE role = ?1 AND container = ?2"},
      {&m_setSize,
       "INSERT OR REPLACE INTO container_sizes (role, container, size) VALUES (?1, ?2, ?3)"},
      {&m_any, "SELECT 1 FROM items WHERE role = ?1 LIMIT 1"},
      {&m_setStar, "INSERT OR REPLACE INTO item_stars (role, guid, star) VALUES (?1, ?2, ?3)"},
  }};
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
  }
}

// Statements must be finalized while the database is still open, which is why the connection has
// to outlive the store.
ItemStore::~ItemStore() {
  for (sqlite3_stmt* statement :
       {m_list, m_at, m_find, m_put, m_remove, m_size, m_setSize, m_any, m_setStar}) {
    sqlite3_finalize(statement);
  }
}

int ItemStore::size(std::string_view role, int container) {
  ResetOnExit reset{m_size};
  bindText(m_size, 1, role);
  sqlite3_bind_int(m_size, 2, container);
  // A stored size wins over the start size, even a smaller one. Without a row, container 5 gives
  // 14 and container 6, which has no start size, gives 0.
  if (sqlite3_step(m_size) == SQLITE_ROW) return sqlite3_column_int(m_size, 0);
  for (const auto& [number, slots] : kStartSizes) {
    if (number == container) return slots;
  }
  return 0;
}

void ItemStore::setSize(std::string_view role, int container, int size) {
  ResetOnExit reset{m_setSize};
  bindText(m_setSize, 1, role);
  sqlite3_bind_int(m_setSize, 2, container);
  sqlite3_bind_int(m_setSize, 3, size);
  check(sqlite3_step(m_setSize), SQLITE_DONE, "store a container size");
}

std::vector<StoredItem> ItemStore::list(std::string_view role, int container) {
  ResetOnExit reset{m_list};
  bindText(m_list, 1, role);
  sqlite3_bind_int(m_list, 2, container);
  std::vector<StoredItem> items;
  while (sqlite3_step(m_list) == SQLITE_ROW) items.push_back(rowItem(m_list));
  return items;
}

std::optional<StoredItem> ItemStore::at(std::string_view role, int container, int slot) {
  ResetOnExit reset{m_at};
  bindText(m_at, 1, role);
  sqlite3_bind_int(m_at, 2, container);
  sqlite3_bind_int(m_at, 3, slot);
  if (sqlite3_step(m_at) != SQLITE_ROW) return std::nullopt;
  return rowItem(m_at);
}

// The tables do not force GUIDs to be unique. While an item stands in two slots, as between the
// put() and the remove() of a move, either row may be returned.
std::optional<StoredItem> ItemStore::find(std::string_view role, std::string_view guid) {
  ResetOnExit reset{m_find};
  bindText(m_find, 1, role);
  bindText(m_find, 2, guid);
  if (sqlite3_step(m_find) != SQLITE_ROW) return std::nullopt;
  return rowItem(m_find);
}

int ItemStore::firstFree(std::string_view role, int container) {
  int slot = 0;
  // The list is sorted by slot, so the first item whose slot differs from the running number marks
  // a gap: slots 0, 1, 3 give 2. With no gap the number ends one past the last item, so a bag of
  // 100 with slots 0 to 99 filled reaches 100 and answers -1.
  for (const StoredItem& item : list(role, container)) {
    if (item.slot != slot) break;
    ++slot;
  }
  return slot < size(role, container) ? slot : -1;
}

// The item's star is not written here; a changed star needs setStar() as well.
void ItemStore::put(std::string_view role, const StoredItem& item) {
  ResetOnExit reset{m_put};
  bindText(m_put, 1, role);
  sqlite3_bind_int(m_put, 2, item.container);
  sqlite3_bind_int(m_put, 3, item.slot);
  bindText(m_put, 4, item.guid);
  sqlite3_bind_int(m_put, 5, item.tableId);
  sqlite3_bind_int(m_put, 6, item.count);
  check(sqlite3_step(m_put), SQLITE_DONE, "store an item");
}

// An empty slot is no error. The star row stays, so an item put back later under the same GUID has
// its star again.
void ItemStore::remove(std::string_view role, int container, int slot) {
  ResetOnExit reset{m_remove};
  bindText(m_remove, 1, role);
  sqlite3_bind_int(m_remove, 2, container);
  sqlite3_bind_int(m_remove, 3, slot);
  check(sqlite3_step(m_remove), SQLITE_DONE, "remove an item");
}

void ItemStore::setStar(std::string_view role, std::string_view guid, int star) {
  ResetOnExit reset{m_setStar};
  bindText(m_setStar, 1, role);
  bindText(m_setStar, 2, guid);
  sqlite3_bind_int(m_setStar, 3, star);
  check(sqlite3_step(m_setStar), SQLITE_DONE, "store a star");
}

bool ItemStore::seed(std::string_view role) {
  {
    ResetOnExit reset{m_any};
    bindText(m_any, 1, role);
    // Any item in any container counts, worn ones included. A role that has lost its last item is
    // therefore seeded again.
    if (sqlite3_step(m_any) == SQLITE_ROW) return false;
  }
  int serial = 0;
  for (StoredItem item : kSeed) {
    // Item GUIDs: the role's GUID with its last digits replaced by a serial, unique per role.
    item.guid = std::string(role.substr(0, 12)) + "i" + std::to_string(100 + serial++);
    put(role, item);
  }
  return true;
}

bool ItemStore::topUpStones(std::string_view role) {
  bool added = false;
  for (const int stone : kSeedStones) {
    // A count of 0, the default, switches the kit off.
    if (m_seedStones <= 0) break;
    bool held = false;
    for (const int container : {BAG, WAREHOUSE}) {
      // One piece in the bag or the warehouse is enough to count as held; a smaller stack is not
      // filled up to the kit's count.
      for (const StoredItem& item : list(role, container)) held = held || item.tableId == stone;
    }
    // The free slot is looked up anew for each stone, after the previous put(). With slots 0 and 1
    // taken, the stones go to 2 and 3 and their GUIDs end in "k2" and "k3".
    const int slot = firstFree(role, BAG);
    if (held || slot < 0) continue;
    put(role, {BAG, slot, std::string(role.substr(0, 12)) + "k" + std::to_string(slot), stone,
               m_seedStones});
    added = true;
  }
  return added;
}

// Callers pass the code that means success for their step: SQLITE_OK for making tables and
// preparing, SQLITE_DONE for a finished write.
void ItemStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "items", what);
}

}  // namespace devserver
