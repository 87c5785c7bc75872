#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/Sqlite.h"

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// The arena's ladder (seeded rivals and the roles that joined), each role's counters and
// cool-down, and the reports of its fights, in tables of the accounts file. Every access is a
// prepared statement.
class ArenaStore {
 public:
  static constexpr int SEEDED = 10;
  static constexpr int CHALLENGES = 5;

  struct Entry {
    std::string guid;
    std::string name;
    int level = 1;
    int model = 0;
    int rank = 0;  // from 0
    int wins = 0;
    int left = CHALLENGES;
    int bought = 0;
    std::int64_t coolUntil = 0;  // seconds of the system clock
  };
  struct Report {
    std::string owner;
    std::int64_t at = 0;  // seconds of the system clock
    int kind = 0;         // 0: the owner challenged
    std::string other;
    std::string otherName;
    bool win = false;
    int change = 0;  // below 0: the owner rose
    int newRank = 0;
    std::string label;
    std::string data;
    std::vector<std::uint8_t> body;  // the fight's reply 401
  };

  // Uses the open database, which outlives the store; seeds the rivals once. Throws
  // std::runtime_error when the tables cannot be made.
  explicit ArenaStore(sqlite3* db);
  ~ArenaStore();
  ArenaStore(const ArenaStore&) = delete;
  ArenaStore& operator=(const ArenaStore&) = delete;

  std::optional<Entry> entry(std::string_view guid);
  // The role's entry; a role without one joins below the last rank.
  Entry join(std::string_view guid, std::string_view name, int level, int model);
  void put(const Entry& entry);
  // The entries from rank `first` on, at most `count`, by rank.
  std::vector<Entry> ladder(int first, int count);
  void addReport(const Report& report);
  // The owner's newest reports first, at most `count`.
  std::vector<Report> reports(std::string_view owner, int count);
  std::optional<Report> report(std::string_view owner, std::string_view label);
  // The reputation (声望) a role earned in its fights; 0 until stored.
  std::int64_t reputation(std::string_view guid);
  void setReputation(std::string_view guid, std::int64_t reputation);

 private:
  void check(int code, int expected, const char* what);
  Entry readEntry(sqlite3_stmt* statement);
  Report readReport(sqlite3_stmt* statement);

  sqlite3* m_db;
  sqlite3_stmt* m_entry = nullptr;
  sqlite3_stmt* m_put = nullptr;
  sqlite3_stmt* m_ladder = nullptr;
  sqlite3_stmt* m_count = nullptr;
  sqlite3_stmt* m_addReport = nullptr;
  sqlite3_stmt* m_reports = nullptr;
  sqlite3_stmt* m_report = nullptr;
  sqlite::Statements m_sql;
};

}  // namespace devserver
