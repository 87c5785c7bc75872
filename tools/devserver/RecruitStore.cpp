/*
 * Combines an offer list built into the program with per-role state rows in SQLite. The
 * constructor makes the table and compiles one read and one write statement, which later calls
 * reuse with new bindings. The states method starts from the offer list and lays the stored rows
 * over it, so a role with no rows still gets an entry for each offer.
 */
#include "devserver/RecruitStore.h"

#include <utility>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS recruit_states ("
    " role TEXT NOT NULL, pos INTEGER NOT NULL, state INTEGER NOT NULL,"
    " PRIMARY KEY (role, pos))";

using sqlite::bindText;
using sqlite::ResetOnExit;

}  // namespace

const std::vector<RecruitStore::Offer>& RecruitStore::offers() {
  // Built on the first call and kept until the program ends, so the pointers offerAt returns stay
  // valid.
  static const std::vector<Offer> list{
      {.pos = 0, .tableId = 3, .fame = 0, .takeLevel = 1, .price = 0, .name = "雪狼", .model = 2},
      {.pos = 1, .tableId = 4, .fame = 0, .takeLevel = 1, .price = 500, .name = "青鸾", .model = 4},
      {.pos = 2,
       .tableId = 5,
       .fame = 300,
       .takeLevel = 1,
       .price = 2000,
       .name = "石猴",
       .model = 5},
      {.pos = 3,
       .tableId = 6,
       .fame = 1000,
       .takeLevel = 20,
       .price = 10000,
       .name = "火麒麟",
       .model = 6},
  };
  return list;
}

const RecruitStore::Offer* RecruitStore::offerAt(int pos) {
  for (const Offer& offer : offers()) {
    if (offer.pos == pos) return &offer;
  }
  return nullptr;
}

RecruitStore::RecruitStore(sqlite3* db) : m_db(db) {
  // The table has to exist before the statements are prepared, because SQLite looks up table names
  // when it compiles them.
  check(sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "make a table");
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&m_states, "SELECT pos, state FROM recruit_states WHERE role = ?1"},
      {&m_setState, "INSERT OR REPLACE INTO recruit_states (role, pos, state) VALUES (?1, ?2, ?3)"},
  };
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
  }
}

RecruitStore::~RecruitStore() {
  for (sqlite3_stmt* statement : {m_states, m_setState}) sqlite3_finalize(statement);
}

std::map<int, int> RecruitStore::states(std::string_view role) {
  std::map<int, int> out;
  for (const Offer& offer : offers()) out[offer.pos] = 0;
  // The reset also runs when check throws, which leaves the shared statement ready for the next
  // call.
  ResetOnExit reset{m_states};
  bindText(m_states, 1, role);
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(m_states)) == SQLITE_ROW) {
    // Replaces the 0 set above; a stored position that has no offer becomes an extra entry.
    out[sqlite3_column_int(m_states, 0)] = sqlite3_column_int(m_states, 1);
  }
  check(code, SQLITE_DONE, "read the recruit states");
  return out;
}

// The key is role and position, so a second call for the same pair replaces the earlier state.
void RecruitStore::setState(std::string_view role, int pos, int state) {
  ResetOnExit reset{m_setState};
  bindText(m_setState, 1, role);
  sqlite3_bind_int(m_setState, 2, pos);
  sqlite3_bind_int(m_setState, 3, state);
  check(sqlite3_step(m_setState), SQLITE_DONE, "store a recruit state");
}

void RecruitStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "recruit", what);
}

}  // namespace devserver
