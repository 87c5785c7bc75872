#pragma once

#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// The monster groups that missions fight and the reports players saved, in tables of the
// accounts file. Every access is a prepared statement.
class FightStore {
 public:
  // One monster of a group, on its station (0..8) of the defending side.
  struct Monster {
    int station = 0;
    int monsterId = 0;
    std::string name;
    int level = 1;
    int health = 0;
    int attack = 0;
  };
  // A saved report: its share label and share data as the client sent them.
  struct SavedReport {
    std::string label;
    std::string data;
  };

  // Uses the open database, which outlives the store; makes the tables and, when the group
  // table is empty, seeds the stand-in groups. Throws std::runtime_error when it cannot.
  explicit FightStore(sqlite3* db);
  ~FightStore();
  FightStore(const FightStore&) = delete;
  FightStore& operator=(const FightStore&) = delete;

  // The group's monsters in station order; empty for an unknown group.
  std::vector<Monster> group(int groupId);
  void saveReport(std::string_view role, std::string_view label, std::string_view data);
  // The role's saved reports, oldest first.
  std::vector<SavedReport> reports(std::string_view role);

 private:
  void check(int code, int expected, const char* what);
  void seed();

  sqlite3* m_db;
  sqlite3_stmt* m_group = nullptr;
  sqlite3_stmt* m_insertMonster = nullptr;
  sqlite3_stmt* m_save = nullptr;
  sqlite3_stmt* m_reports = nullptr;
};

}  // namespace devserver
