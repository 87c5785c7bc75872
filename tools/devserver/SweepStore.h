#pragma once

#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// The rounds each role has swept, by sweep kind (0 normal, 1 elite) and mission, in a table of
// the accounts file. Every access is a prepared statement.
class SweepStore {
 public:
  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // table cannot be made.
  explicit SweepStore(sqlite3* db);
  ~SweepStore();
  SweepStore(const SweepStore&) = delete;
  SweepStore& operator=(const SweepStore&) = delete;

  void addRound(std::string_view role, int kind, int mission, int silver);
  // The rounds stored for the role, kind and mission.
  int rounds(std::string_view role, int kind, int mission);

 private:
  void check(int code, int expected, const char* what);

  sqlite3* m_db;
  sqlite3_stmt* m_add = nullptr;
  sqlite3_stmt* m_count = nullptr;
};

}  // namespace devserver
