/*
 * Stores a single world boss event and the damage each role has done to it. open starts an event
 * with full life and an empty damage list, hit takes life away and credits the role, and current
 * and damages read the state back. hit does not look at the event's times; current is the method
 * that compares them with the clock value given.
 */
#include "devserver/WorldBossStore.h"

#include <algorithm>

#include <sqlite3.h>

namespace devserver {

namespace {

// The check on id allows one row at most, which is why the other queries name no id.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS world_boss ("
    " id INTEGER PRIMARY KEY CHECK (id = 1), town INTEGER NOT NULL, start_at INTEGER NOT NULL,"
    " end_at INTEGER NOT NULL, life INTEGER NOT NULL, life_max INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS world_boss_damage ("
    " role TEXT PRIMARY KEY, name TEXT NOT NULL, hurt INTEGER NOT NULL)";

}  // namespace

WorldBossStore::WorldBossStore(sqlite3* db) : m_statements(db, "world boss store") {
  sqlite::check(db, sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK,
                "world boss store", "make the tables");
}

// Replaces whatever event was there. Life and maximum share ?4, so both start at LIFE.
void WorldBossStore::open(int town, std::int64_t startAt, std::int64_t endAt) {
  m_statements.query(
      "INSERT OR REPLACE INTO world_boss (id, town, start_at, end_at, life, life_max)"
      " VALUES (1, ?1, ?2, ?3, ?4, ?4)",
      {std::int64_t{town}, startAt, endAt, std::int64_t{LIFE}});
  m_statements.query("DELETE FROM world_boss_damage", {});
}

std::optional<WorldBossStore::Event> WorldBossStore::current(std::int64_t now) {
  std::optional<Event> event;
  // An event ending exactly at now is over, while one that has not started yet is still returned.
  m_statements.query(
      "SELECT town, start_at, end_at, life, life_max FROM world_boss WHERE end_at > ?1", {now},
      [&event](sqlite3_stmt* row) {
        event = Event{sqlite3_column_int(row, 0), sqlite3_column_int64(row, 1),
                      sqlite3_column_int64(row, 2), sqlite3_column_int(row, 3),
                      sqlite3_column_int(row, 4)};
      });
  return event;
}

int WorldBossStore::hit(std::string_view role, std::string_view name, int damage) {
  int life = 0;
  m_statements.query("SELECT life FROM world_boss", {},
                     [&life](sqlite3_stmt* row) { life = sqlite3_column_int(row, 0); });
  // Only life really taken is credited: 50 damage against 30 life stores 30 and returns 0.
  // Negative damage counts as 0, and without an event life is 0, so nothing is lost.
  const int lost = std::clamp(damage, 0, life);
  m_statements.query("UPDATE world_boss SET life = ?1", {std::int64_t{life - lost}});
  // A role's later hits add to its row and refresh its name.
  m_statements.query(
      "INSERT INTO world_boss_damage (role, name, hurt) VALUES (?1, ?2, ?3)"
      " ON CONFLICT (role) DO UPDATE SET hurt = hurt + ?3, name = ?2",
      {role, name, std::int64_t{lost}});
  return life - lost;
}

std::vector<WorldBossStore::Damage> WorldBossStore::damages() {
  std::vector<Damage> list;
  // Equal damage is ordered by role, which keeps the ranking steady between calls.
  m_statements.query("SELECT role, name, hurt FROM world_boss_damage ORDER BY hurt DESC, role", {},
                     [&list](sqlite3_stmt* row) {
                       list.push_back({reinterpret_cast<const char*>(sqlite3_column_text(row, 0)),
                                       reinterpret_cast<const char*>(sqlite3_column_text(row, 1)),
                                       sqlite3_column_int(row, 2)});
                     });
  return list;
}

}  // namespace devserver
