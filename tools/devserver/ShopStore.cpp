/*
 * Runs the SQL behind three separate records: the sold items a role can buy back, its market
 * purchases and the goods each family has researched. Queries go through one statement cache,
 * which prepares a text on first use and throws on failure. The buy-back methods depend on a
 * shared order, ascending seq: an item's place in the list from buyback is the index that
 * takeBuyback expects.
 */
#include "devserver/ShopStore.h"

#include <sqlite3.h>

namespace devserver {

namespace {

// Two statements in one string, which sqlite3_exec runs in turn; sqlite3_prepare_v2 would compile
// only the first. AUTOINCREMENT keeps seq values from being reused, so a higher seq means a later
// sale.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS shop_buyback ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT, role TEXT NOT NULL, table_id INTEGER NOT NULL,"
    " count INTEGER NOT NULL, price INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS family_research ("
    " family TEXT NOT NULL, table_id INTEGER NOT NULL, PRIMARY KEY (family, table_id))";

// A role's market purchases of its last buying day.
constexpr const char* kMarketSchema =
    "CREATE TABLE IF NOT EXISTS market_day ("
    " role TEXT PRIMARY KEY, day INTEGER NOT NULL, groups INTEGER NOT NULL)";

}  // namespace

ShopStore::ShopStore(sqlite3* db) : m_statements(db, "shop store") {
  sqlite::check(db, sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "shop store",
                "make a table");
  sqlite::check(db, sqlite3_exec(db, kMarketSchema, nullptr, nullptr, nullptr), SQLITE_OK,
                "shop store", "make the market table");
}

void ShopStore::addBuyback(std::string_view role, const Sold& sold) {
  m_statements.query(
      "INSERT INTO shop_buyback (role, table_id, count, price) VALUES (?1, ?2, ?3, ?4)",
      {role, std::int64_t{sold.tableId}, std::int64_t{sold.count}, sold.price});
  // Keeps the role's 30 highest seq values and drops the rest: if it owns rows 1 to 31, row 1
  // goes. Running after the insert makes the new item count towards the limit.
  m_statements.query(
      "DELETE FROM shop_buyback WHERE role = ?1 AND seq NOT IN (SELECT seq FROM shop_buyback"
      " WHERE role = ?1 ORDER BY seq DESC LIMIT ?2)",
      {role, std::int64_t{BUYBACK_SIZE}});
}

std::vector<ShopStore::Sold> ShopStore::buyback(std::string_view role) {
  std::vector<Sold> list;
  m_statements.query("SELECT table_id, count, price FROM shop_buyback WHERE role = ?1 ORDER BY seq",
                     {role}, [&list](sqlite3_stmt* row) {
                       list.push_back({sqlite3_column_int(row, 0), sqlite3_column_int(row, 1),
                                       sqlite3_column_int64(row, 2)});
                     });
  return list;
}

std::optional<ShopStore::Sold> ShopStore::takeBuyback(std::string_view role, int index) {
  // SQLite treats a negative OFFSET as 0, which would hand out the oldest item.
  if (index < 0) return std::nullopt;
  std::optional<Sold> taken;
  std::int64_t seq = 0;
  m_statements.query(
      "SELECT seq, table_id, count, price FROM shop_buyback WHERE role = ?1 ORDER BY seq"
      " LIMIT 1 OFFSET ?2",
      {role, std::int64_t{index}}, [&](sqlite3_stmt* row) {
        seq = sqlite3_column_int64(row, 0);
        taken = Sold{sqlite3_column_int(row, 1), sqlite3_column_int(row, 2),
                     sqlite3_column_int64(row, 3)};
      });
  // seq is unique across all roles, so it identifies the row by itself. An index past the end
  // matched no row, so taken is empty and nothing is deleted.
  if (taken) m_statements.query("DELETE FROM shop_buyback WHERE seq = ?1", {seq});
  return taken;
}

int ShopStore::marketGroups(std::string_view role, std::int64_t day) {
  int groups = 0;
  m_statements.query("SELECT groups FROM market_day WHERE role = ?1 AND day = ?2", {role, day},
                     [&groups](sqlite3_stmt* row) { groups = sqlite3_column_int(row, 0); });
  return groups;
}

// The key is the role alone, so each role has one row and a new day overwrites the last. After
// storing 3 for day 100, marketGroups gives 3 for day 100 and 0 for day 101.
void ShopStore::setMarketGroups(std::string_view role, std::int64_t day, int groups) {
  m_statements.query("INSERT OR REPLACE INTO market_day (role, day, groups) VALUES (?1, ?2, ?3)",
                     {role, day, std::int64_t{groups}});
}

bool ShopStore::researched(std::string_view family, int tableId) {
  bool found = false;
  m_statements.query("SELECT 1 FROM family_research WHERE family = ?1 AND table_id = ?2",
                     {family, std::int64_t{tableId}}, [&found](sqlite3_stmt*) { found = true; });
  return found;
}

void ShopStore::addResearch(std::string_view family, int tableId) {
  // A pair that is already stored would break the primary key; OR IGNORE turns that into no
  // change.
  m_statements.query("INSERT OR IGNORE INTO family_research (family, table_id) VALUES (?1, ?2)",
                     {family, std::int64_t{tableId}});
}

}  // namespace devserver
