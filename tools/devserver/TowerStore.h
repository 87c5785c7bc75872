#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// Each role's tower climb in a table of the accounts file: the last layer cleared in the
// current climb, the best layer ever reached and the resets used on the day they were counted.
class TowerStore {
 public:
  static constexpr int LAYERS = 100;

  struct Climb {
    int layer = 0;
    int best = 0;
    int resets = 0;
    std::int64_t resetDay = 0;  // the server day the resets count for
  };
  struct Best {
    std::string role;
    int layer = 0;
  };

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // table cannot be made.
  explicit TowerStore(sqlite3* db);
  ~TowerStore();
  TowerStore(const TowerStore&) = delete;
  TowerStore& operator=(const TowerStore&) = delete;

  // A role without a stored climb stands at the bottom.
  Climb climb(std::string_view role);
  void setClimb(std::string_view role, const Climb& climb);
  // The best climbers, best layer first, at most `count`.
  std::vector<Best> top(int count);

 private:
  void check(int code, int expected, const char* what);

  sqlite3* m_db;
  sqlite3_stmt* m_get = nullptr;
  sqlite3_stmt* m_put = nullptr;
  sqlite3_stmt* m_top = nullptr;
  sqlite3_stmt* m_putDay = nullptr;
};

}  // namespace devserver
