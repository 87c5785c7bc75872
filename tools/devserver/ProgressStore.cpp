#include "devserver/ProgressStore.h"

#include <sqlite3.h>

namespace devserver {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS progress_techs ("
    " role TEXT NOT NULL, id INTEGER NOT NULL, level INTEGER NOT NULL,"
    " ends_at INTEGER NOT NULL, PRIMARY KEY (role, id))";

constexpr std::array<int, ProgressStore::LAST_TECH + 1> kOpenLevels = {0, 20, 25, 30, 35, 40};

}  // namespace

int ProgressStore::openLevel(int id) {
  return id >= FIRST_TECH && id <= LAST_TECH ? kOpenLevels[static_cast<std::size_t>(id)] : 0;
}

int ProgressStore::upgradeSeconds(int level) {
  constexpr int kQuickLevels = 2;
  return level < kQuickLevels ? 20 * (level + 1) : level * 5 * 60;
}

ProgressStore::ProgressStore(sqlite3* db) : m_sql(db, "progress") {
  sqlite::check(db, sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "progress",
                "make a table");
}

std::map<int, ProgressStore::Tech> ProgressStore::techs(std::string_view role) {
  std::map<int, Tech> out;
  for (int id = FIRST_TECH; id <= LAST_TECH; ++id) out[id] = {};
  m_sql.query("SELECT id, level, ends_at FROM progress_techs WHERE role = ?1", {role},
              [&out](sqlite3_stmt* row) {
                const int id = sqlite3_column_int(row, 0);
                if (!out.contains(id)) return;
                out[id] = {sqlite3_column_int(row, 1), sqlite3_column_int64(row, 2)};
              });
  return out;
}

void ProgressStore::setTech(std::string_view role, int id, const Tech& tech) {
  m_sql.query(
      "INSERT OR REPLACE INTO progress_techs (role, id, level, ends_at) VALUES (?1, ?2, ?3, ?4)",
      {role, std::int64_t{id}, std::int64_t{tech.level}, tech.endsAt});
}

}  // namespace devserver
