#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// Each role's pet-duel line-up, passed waves and duel activity, in tables of the accounts
// file. Every access is a prepared statement.
class DuelStore {
 public:
  static constexpr int SLOTS = 10;
  // Slots open from the start; each passed wave opens the next one.
  static constexpr int FIRST_OPEN = 5;

  struct Slot {
    bool open = false;
    std::string pet;  // GUID; empty for none
    int skill = -1;
  };
  using LineUp = std::array<Slot, SLOTS>;

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // tables cannot be made.
  explicit DuelStore(sqlite3* db);
  ~DuelStore();
  DuelStore(const DuelStore&) = delete;
  DuelStore& operator=(const DuelStore&) = delete;

  // The role's line-up; a role without stored slots has the first ones open and none filled.
  LineUp lineUp(std::string_view role);
  void setLineUp(std::string_view role, const LineUp& slots);
  std::vector<int> passedWaves(std::string_view role);
  void addPassedWave(std::string_view role, int wave);
  // The duel activity (18 to 23) that the role's scene entry opens: the stored one, else the
  // one for roles without (0 for none).
  int activity(std::string_view role);
  void setActivity(std::string_view role, int activity);
  void setUnstoredActivity(int activity) { m_unstoredActivity = activity; }

 private:
  void check(int code, int expected, const char* what);

  sqlite3* m_db;
  sqlite3_stmt* m_slots = nullptr;
  sqlite3_stmt* m_putSlot = nullptr;
  sqlite3_stmt* m_waves = nullptr;
  sqlite3_stmt* m_addWave = nullptr;
  sqlite3_stmt* m_activity = nullptr;
  sqlite3_stmt* m_setActivity = nullptr;
  int m_unstoredActivity = 0;
};

}  // namespace devserver
