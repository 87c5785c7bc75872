/*
 * Keeps farms, beads, messages, gold trees, watering counts, experience pools and pet experience
 * in SQLite tables, keyed by role or pet. Reads start from default values and lay the stored rows
 * over them, so a role needs no setup before its first read. Ripeness is worked out from the
 * caller's clock on each read and is not written back. The least bead count and the starting
 * waterings are likewise added on reading. The static functions hold the fixed prices, yields and
 * limits and touch no table.
 */
#include "devserver/HomeStore.h"

#include <algorithm>

#include <sqlite3.h>

namespace devserver {

namespace {

// Runs at every start, and IF NOT EXISTS leaves stored data alone; for the same reason a column
// added here would not reach a table that already exists. The seq columns give messages and
// waterers their order, and UNIQUE (role, waterer) is what lets a tree count each waterer once.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS home_fields ("
    " role TEXT NOT NULL, field INTEGER NOT NULL, state INTEGER NOT NULL, crop INTEGER NOT NULL,"
    " planted_at INTEGER NOT NULL, stolen INTEGER NOT NULL, PRIMARY KEY (role, field));"
    "CREATE TABLE IF NOT EXISTS home_beads ("
    " role TEXT NOT NULL, type INTEGER NOT NULL, count INTEGER NOT NULL,"
    " PRIMARY KEY (role, type));"
    "CREATE TABLE IF NOT EXISTS home_messages ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT, role TEXT NOT NULL, type INTEGER NOT NULL,"
    " actor TEXT NOT NULL, actor_name TEXT NOT NULL, hour INTEGER NOT NULL,"
    " kind1 INTEGER NOT NULL, count1 INTEGER NOT NULL, kind2 INTEGER NOT NULL,"
    " count2 INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS home_trees ("
    " role TEXT PRIMARY KEY, status INTEGER NOT NULL, flowered_at INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS home_tree_waterers ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT, role TEXT NOT NULL, waterer TEXT NOT NULL,"
    " name TEXT NOT NULL, UNIQUE (role, waterer));"
    "CREATE TABLE IF NOT EXISTS home_waterings ("
    " waterer TEXT NOT NULL, day INTEGER NOT NULL, count INTEGER NOT NULL,"
    " PRIMARY KEY (waterer, day));"
    "CREATE TABLE IF NOT EXISTS home_pools ("
    " role TEXT PRIMARY KEY, inputs INTEGER NOT NULL, free_refreshes INTEGER NOT NULL,"
    " exp INTEGER NOT NULL, drug INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS home_pool_days (role TEXT PRIMARY KEY, day INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS home_pet_exp (pet TEXT PRIMARY KEY, exp INTEGER NOT NULL)";

// Indexed by grade - 1, as grades start at 1.
constexpr std::int64_t kDrugExp[HomeStore::TOP_DRUG] = {1000, 2000, 3000, 4000, 6000, 10000};
constexpr std::int64_t kCapacityPerLevel = 2000;
constexpr std::int64_t kPetNeedExpFactor = 100;  // a level-n pet needs 100 n² for the next

// A crop's id is its index here. Crop 0 is of type 4, produces 30 and ripens 5 seconds after
// planting.
constexpr HomeStore::Crop kCrops[] = {{4, 30, 5}};
constexpr int kPrices[HomeStore::FIELDS] = {0, 0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90};

// SQLite returns a null pointer for an SQL NULL, which must not reach the string constructor. The
// text is copied because SQLite's pointer does not outlive the row.
std::string text(sqlite3_stmt* row, int column) {
  const auto* value = sqlite3_column_text(row, column);
  return value == nullptr ? std::string() : reinterpret_cast<const char*>(value);
}

}  // namespace

// Returns null for an unknown id, including the -1 of a field without a crop, so callers must test
// the result. The pointer refers to the static table and is not to be freed.
const HomeStore::Crop* HomeStore::crop(int id) {
  if (id < 0 || id >= static_cast<int>(std::size(kCrops))) return nullptr;
  return &kCrops[id];
}

std::int64_t HomeStore::drugExp(int grade) {
  return grade < 1 || grade > TOP_DRUG ? 0 : kDrugExp[grade - 1];
}

std::int64_t HomeStore::poolCapacity(int level) { return level * kCapacityPerLevel; }

// Grows with the square of the level, computed in 64 bits: level 3 needs 100 * 3 * 3 = 900.
std::int64_t HomeStore::petNeedExp(int level) {
  return kPetNeedExpFactor * level * static_cast<std::int64_t>(level);
}

// A price of 0 means either a free field or an id outside 0 to 11; the result does not tell them
// apart.
int HomeStore::unlockPrice(int field) { return field < 0 || field >= FIELDS ? 0 : kPrices[field]; }

// Creates the tables in one call, before any method can query them.
HomeStore::HomeStore(sqlite3* db) : m_statements(db, "home store") {
  sqlite::check(db, sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "home store",
                "make a table");
}

std::array<HomeStore::Field, HomeStore::FIELDS> HomeStore::fields(std::string_view role,
                                                                  std::int64_t now) {
  std::array<Field, FIELDS> list{};
  // Only a default: a stored row for field 0 or 1 replaces it below, state included.
  for (int id = 0; id < OPEN_AT_START; ++id) list[static_cast<std::size_t>(id)].state = OPEN;
  m_statements.query(
      "SELECT field, state, crop, planted_at, stolen FROM home_fields WHERE role = ?1", {role},
      [&list](sqlite3_stmt* row) {
        const int id = sqlite3_column_int(row, 0);
        // The stored id becomes an array index, so a row outside the range is skipped.
        if (id < 0 || id >= FIELDS) return;
        list[static_cast<std::size_t>(id)] = {
            sqlite3_column_int(row, 1), sqlite3_column_int(row, 2), sqlite3_column_int64(row, 3),
            sqlite3_column_int(row, 4) != 0};
      });
  for (Field& field : list) {
    const Crop* grown = crop(field.crop);
    // A crop planted at 100 with 5 seconds to grow reads as ripe from 105 on. A field whose crop
    // id is unknown stays growing.
    if (field.state == GROWING && grown != nullptr && now - field.plantedAt >= grown->seconds) {
      field.state = RIPE;
    }
  }
  return list;
}

// Replaces the whole row, so the caller passes a complete field, usually one read by fields with
// its changes made. A ripe state saved this way stays ripe, because only growing fields are timed.
void HomeStore::setField(std::string_view role, int id, const Field& field) {
  m_statements.query(
      "INSERT OR REPLACE INTO home_fields (role, field, state, crop, planted_at, stolen)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
      {role, std::int64_t{id}, std::int64_t{field.state}, std::int64_t{field.crop}, field.plantedAt,
       std::int64_t{field.stolen ? 1 : 0}});
}

std::array<std::int64_t, 5> HomeStore::beads(std::string_view role) {
  std::array<std::int64_t, 5> counts{};
  m_statements.query("SELECT type, count FROM home_beads WHERE role = ?1", {role},
                     [&counts](sqlite3_stmt* row) {
                       const int type = sqlite3_column_int(row, 0);
                       if (type >= 0 && type < 5) {
                         counts[static_cast<std::size_t>(type)] = sqlite3_column_int64(row, 1);
                       }
                     });
  // Raises the counts in the result only; the table keeps what was stored.
  for (std::int64_t& count : counts) count = std::max(count, m_leastBeads);
  return counts;
}

// Adds to the count as beads reports it, so the least count gets stored along with the sum: with 3
// stored and a least count of 50, adding 5 stores 55. An unknown type is ignored.
void HomeStore::addBeads(std::string_view role, int type, std::int64_t count) {
  if (type < 0 || type >= 5) return;
  setBeads(role, type, beads(role)[static_cast<std::size_t>(type)] + count);
}

void HomeStore::setBeads(std::string_view role, int type, std::int64_t count) {
  m_statements.query("INSERT OR REPLACE INTO home_beads (role, type, count) VALUES (?1, ?2, ?3)",
                     {role, std::int64_t{type}, count});
}

// Without a stored row the defaults of Pool stand. The day lives in a table of its own, and the
// left join with COALESCE reads a pool that has no day row as day 0. The put-ins are returned as
// stored even when their day is past; the caller compares inputsDay.
HomeStore::Pool HomeStore::pool(std::string_view role) {
  Pool pool;
  m_statements.query(
      "SELECT p.inputs, p.free_refreshes, p.exp, p.drug, COALESCE(d.day, 0) FROM home_pools p"
      " LEFT JOIN home_pool_days d ON d.role = p.role WHERE p.role = ?1",
      {role}, [&pool](sqlite3_stmt* row) {
        pool = {sqlite3_column_int(row, 0), sqlite3_column_int(row, 1),
                sqlite3_column_int64(row, 2), sqlite3_column_int(row, 3),
                sqlite3_column_int64(row, 4)};
      });
  return pool;
}

// Writes both tables that pool joins, so the put-ins and the day they count for stay together.
void HomeStore::setPool(std::string_view role, const Pool& pool) {
  m_statements.query(
      "INSERT OR REPLACE INTO home_pools (role, inputs, free_refreshes, exp, drug)"
      " VALUES (?1, ?2, ?3, ?4, ?5)",
      {role, std::int64_t{pool.inputs}, std::int64_t{pool.freeRefreshes}, pool.exp,
       std::int64_t{pool.drug}});
  m_statements.query("INSERT OR REPLACE INTO home_pool_days (role, day) VALUES (?1, ?2)",
                     {role, pool.inputsDay});
}

// A pet without a row has 0.
std::int64_t HomeStore::petExp(std::string_view pet) {
  std::int64_t exp = 0;
  m_statements.query("SELECT exp FROM home_pet_exp WHERE pet = ?1", {pet},
                     [&exp](sqlite3_stmt* row) { exp = sqlite3_column_int64(row, 0); });
  return exp;
}

void HomeStore::setPetExp(std::string_view pet, std::int64_t exp) {
  m_statements.query("INSERT OR REPLACE INTO home_pet_exp (pet, exp) VALUES (?1, ?2)", {pet, exp});
}

void HomeStore::addMessage(std::string_view role, const Message& message) {
  m_statements.query(
      "INSERT INTO home_messages (role, type, actor, actor_name, hour, kind1, count1, kind2,"
      " count2) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
      {role, std::int64_t{message.type}, message.actor, message.actorName, message.hour,
       std::int64_t{message.entries[0].first}, std::int64_t{message.entries[0].second},
       std::int64_t{message.entries[1].first}, std::int64_t{message.entries[1].second}});
  // Trims this role's messages only; both role conditions are needed, or other roles' rows would
  // take up places in the limit. After the 101st message the oldest one goes. The order is by seq,
  // since several messages can share an hour.
  m_statements.query(
      "DELETE FROM home_messages WHERE role = ?1 AND seq NOT IN (SELECT seq FROM home_messages"
      " WHERE role = ?1 ORDER BY seq DESC LIMIT ?2)",
      {role, std::int64_t{MESSAGE_LIMIT}});
}

std::vector<HomeStore::Message> HomeStore::messages(std::string_view role) {
  std::vector<Message> list;
  m_statements.query(
      "SELECT type, actor, actor_name, hour, kind1, count1, kind2, count2 FROM home_messages"
      " WHERE role = ?1 ORDER BY seq",
      {role}, [&list](sqlite3_stmt* row) {
        Message& message = list.emplace_back();
        message.type = sqlite3_column_int(row, 0);
        message.actor = text(row, 1);
        message.actorName = text(row, 2);
        message.hour = sqlite3_column_int64(row, 3);
        message.entries = {{{sqlite3_column_int(row, 4), sqlite3_column_int(row, 5)},
                            {sqlite3_column_int(row, 6), sqlite3_column_int(row, 7)}}};
      });
  return list;
}

// A role without a row has a tree in the watering state. The waterers come in the order they
// watered.
HomeStore::Tree HomeStore::tree(std::string_view role, std::int64_t now) {
  Tree tree;
  m_statements.query("SELECT status, flowered_at FROM home_trees WHERE role = ?1", {role},
                     [&tree](sqlite3_stmt* row) {
                       tree.status = sqlite3_column_int(row, 0);
                       tree.floweredAt = sqlite3_column_int64(row, 1);
                     });
  m_statements.query("SELECT waterer, name FROM home_tree_waterers WHERE role = ?1 ORDER BY seq",
                     {role}, [&tree](sqlite3_stmt* row) {
                       tree.waterers.push_back({text(row, 0), text(row, 1)});
                     });
  // The starting waterings are added on reading and the sum is capped: 7 to start with and 2
  // waterers give 9, and 5 waterers still give 10.
  tree.waterings =
      std::min(TREE_WATERINGS, static_cast<int>(tree.waterers.size()) + m_startWaterings);
  // A tree that flowered at 100 has 3 seconds left at 102 and reads as ripe from 105 on, while its
  // stored status remains flowering.
  if (tree.status == TREE_FLOWERING) {
    tree.left = std::max<std::int64_t>(0, tree.floweredAt + FLOWER_SECONDS - now);
    if (tree.left == 0) tree.status = TREE_RIPE;
  }
  return tree;
}

// A role that has already watered this cycle adds nothing, as the unique key makes the insert a
// no-op. The daily count is separate: countWatering has to be called for it.
void HomeStore::water(std::string_view role, const Waterer& waterer, std::int64_t now) {
  m_statements.query(
      "INSERT OR IGNORE INTO home_tree_waterers (role, waterer, name)"
      " VALUES (?1, ?2, ?3)",
      {role, waterer.guid, waterer.name});
  // Read again after the insert, so the new waterer is included in the count.
  const Tree watered = tree(role, now);
  // The status test keeps a later waterer from restarting the flowering time of a tree that is
  // flowering or ripe.
  if (watered.status == TREE_WATERING && watered.waterings >= TREE_WATERINGS) {
    m_statements.query(
        "INSERT OR REPLACE INTO home_trees (role, status, flowered_at)"
        " VALUES (?1, ?2, ?3)",
        {role, std::int64_t{TREE_FLOWERING}, now});
  }
}

// Removing the waterers lets the same roles water again in the new cycle. Starting waterings apply
// at once, but even when they reach the full number, flowering begins only with the next call of
// water.
void HomeStore::resetTree(std::string_view role) {
  m_statements.query("DELETE FROM home_tree_waterers WHERE role = ?1", {role});
  m_statements.query(
      "INSERT OR REPLACE INTO home_trees (role, status, flowered_at)"
      " VALUES (?1, ?2, 0)",
      {role, std::int64_t{TREE_WATERING}});
}

// Counts across all trees the waterer watered that day; a day without a row gives 0.
int HomeStore::wateredOn(std::string_view waterer, std::int64_t day) {
  int count = 0;
  m_statements.query("SELECT count FROM home_waterings WHERE waterer = ?1 AND day = ?2",
                     {waterer, day},
                     [&count](sqlite3_stmt* row) { count = sqlite3_column_int(row, 0); });
  return count;
}

// The first watering of a day inserts 1 and later ones raise it in the same statement, so no
// earlier read is needed.
void HomeStore::countWatering(std::string_view waterer, std::int64_t day) {
  m_statements.query(
      "INSERT INTO home_waterings (waterer, day, count) VALUES (?1, ?2, 1)"
      " ON CONFLICT (waterer, day) DO UPDATE SET count = count + 1",
      {waterer, day});
}

}  // namespace devserver
