/*
 * Keeps directed relations between roles, one SQLite row for each owner, target and group. A
 * relation says nothing about the opposite direction, which needs a row of its own. The methods
 * share five statements prepared in the constructor, so each call resets its statement when done.
 * add() goes through remove() to keep friends and blacklist apart.
 */
#include "devserver/FriendStore.h"

#include <utility>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

// The group is part of the key, so a target can be a friend and a recent contact of the same owner
// at once. The implicit rowid grows with each insert and supplies the joining order for the
// queries.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS friend_relations ("
    " owner TEXT NOT NULL, target TEXT NOT NULL, grp INTEGER NOT NULL,"
    " PRIMARY KEY (owner, target, grp))";

using sqlite::bindText;
using sqlite::columnText;
using sqlite::ResetOnExit;

}  // namespace

FriendStore::FriendStore(sqlite3* db) : m_db(db) {
  check(sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "make a table");
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&m_list, "SELECT target FROM friend_relations WHERE owner = ?1 AND grp = ?2 ORDER BY rowid"},
      {&m_has, "SELECT 1 FROM friend_relations WHERE owner = ?1 AND target = ?2 AND grp = ?3"},
      {&m_add, "INSERT OR IGNORE INTO friend_relations (owner, target, grp) VALUES (?1, ?2, ?3)"},
      {&m_remove, "DELETE FROM friend_relations WHERE owner = ?1 AND target = ?2 AND grp = ?3"},
      {&m_holders,
       "SELECT owner FROM friend_relations WHERE target = ?1 AND grp = 0 ORDER BY rowid"},
  };
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
  }
}

FriendStore::~FriendStore() {
  for (sqlite3_stmt* statement : {m_list, m_has, m_add, m_remove, m_holders}) {
    sqlite3_finalize(statement);
  }
}

// Steps a statement the caller has already bound; the caller also holds the reset guard, so none
// is set here.
std::vector<std::string> FriendStore::column(sqlite3_stmt* statement) {
  std::vector<std::string> out;
  while (sqlite3_step(statement) == SQLITE_ROW) out.push_back(columnText(statement, 0));
  return out;
}

std::vector<std::string> FriendStore::list(std::string_view owner, int group) {
  ResetOnExit reset{m_list};
  bindText(m_list, 1, owner);
  sqlite3_bind_int(m_list, 2, group);
  return column(m_list);
}

// Looks from the target's side: if A lists B as a friend, friendsOf(B) holds A whether or not B
// lists A.
std::vector<std::string> FriendStore::friendsOf(std::string_view target) {
  ResetOnExit reset{m_holders};
  bindText(m_holders, 1, target);
  return column(m_holders);
}

bool FriendStore::has(std::string_view owner, std::string_view target, int group) {
  ResetOnExit reset{m_has};
  bindText(m_has, 1, owner);
  bindText(m_has, 2, target);
  sqlite3_bind_int(m_has, 3, group);
  return sqlite3_step(m_has) == SQLITE_ROW;
}

void FriendStore::add(std::string_view owner, std::string_view target, int group) {
  // Leaves the opposite group before joining; recent contacts affect neither. Adding a target that
  // is already in the group is ignored by the insert, so it keeps its old place in the list.
  if (group == FRIENDS) remove(owner, target, BLACKLIST);
  if (group == BLACKLIST) remove(owner, target, FRIENDS);
  ResetOnExit reset{m_add};
  bindText(m_add, 1, owner);
  bindText(m_add, 2, target);
  sqlite3_bind_int(m_add, 3, group);
  check(sqlite3_step(m_add), SQLITE_DONE, "store a relation");
}

void FriendStore::remove(std::string_view owner, std::string_view target, int group) {
  ResetOnExit reset{m_remove};
  bindText(m_remove, 1, owner);
  bindText(m_remove, 2, target);
  sqlite3_bind_int(m_remove, 3, group);
  // Deleting no row also ends in SQLITE_DONE, which lets add() call this without asking first
  // whether the relation exists.
  check(sqlite3_step(m_remove), SQLITE_DONE, "remove a relation");
}

// Needs two rows, as each role has a list of its own; a pair that met before does not move to the
// end.
void FriendStore::makeRecentContacts(std::string_view first, std::string_view second) {
  add(first, second, RECENT);
  add(second, first, RECENT);
}

void FriendStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "friend store", what);
}

}  // namespace devserver
