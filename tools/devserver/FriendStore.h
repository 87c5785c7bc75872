#pragma once

#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// Each role's relations in a table of the accounts file: friends (group 0), the blacklist
// (1) and recent contacts (2), each list in the order its players joined. A player stands
// in the friends or the blacklist, never both.
class FriendStore {
 public:
  static constexpr int FRIENDS = 0;
  static constexpr int BLACKLIST = 1;
  static constexpr int RECENT = 2;
  static constexpr int GROUPS = 3;

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // table cannot be made.
  explicit FriendStore(sqlite3* db);
  ~FriendStore();
  FriendStore(const FriendStore&) = delete;
  FriendStore& operator=(const FriendStore&) = delete;

  std::vector<std::string> list(std::string_view owner, int group);
  bool has(std::string_view owner, std::string_view target, int group);
  // Adds the target at the end of the group; joining the friends leaves the blacklist and
  // the other way round.
  void add(std::string_view owner, std::string_view target, int group);
  void remove(std::string_view owner, std::string_view target, int group);
  // Makes two roles each other's recent contact.
  void makeRecentContacts(std::string_view first, std::string_view second);
  // The roles that hold the role as a friend.
  std::vector<std::string> friendsOf(std::string_view target);

 private:
  void check(int code, int expected, const char* what);
  std::vector<std::string> column(sqlite3_stmt* statement);

  sqlite3* m_db;
  sqlite3_stmt* m_list = nullptr;
  sqlite3_stmt* m_has = nullptr;
  sqlite3_stmt* m_add = nullptr;
  sqlite3_stmt* m_remove = nullptr;
  sqlite3_stmt* m_holders = nullptr;
};

}  // namespace devserver
