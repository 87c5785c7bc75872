#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// The missions the server offers, each role's record of them and each role's mission run, in
// tables of the accounts file. Every access is a prepared statement.
class MissionStore {
 public:
  static constexpr int NORMAL = 1;
  static constexpr int HERO = 2;
  // Refreshes a hero mission starts with.
  static constexpr int HERO_REFRESHES = 3;
  // Monster groups of one mission at most.
  static constexpr std::size_t MAX_GROUPS = 16;

  struct Mission {
    int id = 0;
    int town = 0;
    int kind = NORMAL;
    std::vector<int> groups;  // the monster groups of a run, in fight order
  };
  // A role's record of one mission.
  struct Record {
    bool passed = false;
    int grade = 0;  // the best grade, 1 (A) to 5; 0 before a pass
    bool usedUp = false;  // hero missions: fought since the last refresh
    int refreshesLeft = HERO_REFRESHES;
  };
  // A role's mission run, from its creation until it leaves.
  struct Run {
    int mission = 0;
    std::vector<int> groupsLeft;
    int gift = 0;  // the reward box once the last group fell; 0 before
    bool picked = false;
  };

  // Uses the open database, which outlives the store; makes the tables and, when the mission
  // table is empty, seeds the stand-in town's missions. Throws std::runtime_error when it
  // cannot.
  explicit MissionStore(sqlite3* db);
  ~MissionStore();
  MissionStore(const MissionStore&) = delete;
  MissionStore& operator=(const MissionStore&) = delete;

  // Adds or replaces a mission; at most MAX_GROUPS groups are kept.
  void define(const Mission& mission);
  std::optional<Mission> mission(int id);
  // The town's missions of that kind in id order.
  std::vector<Mission> missions(int town, int kind);

  Record record(std::string_view role, int mission);
  void setRecord(std::string_view role, int mission, const Record& record);

  std::optional<Run> run(std::string_view role);
  void setRun(std::string_view role, const Run& run);
  void endRun(std::string_view role);

 private:
  void check(int code, int expected, const char* what);
  void seed();

  sqlite3* m_db;
  sqlite3_stmt* m_define = nullptr;
  sqlite3_stmt* m_mission = nullptr;
  sqlite3_stmt* m_missions = nullptr;
  sqlite3_stmt* m_count = nullptr;
  sqlite3_stmt* m_record = nullptr;
  sqlite3_stmt* m_setRecord = nullptr;
  sqlite3_stmt* m_run = nullptr;
  sqlite3_stmt* m_setRun = nullptr;
  sqlite3_stmt* m_endRun = nullptr;
};

}  // namespace devserver
