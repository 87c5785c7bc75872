#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// One formation of a role: its level and, per slot, the skill (-1: none) and the unit's GUID
// ("ffffffffffffffff": none).
struct StoredFormation {
  static constexpr int SLOTS = 9;
  int id = 0;
  int level = 1;
  bool active = false;
  std::array<int, SLOTS> skills{};
  std::array<std::string, SLOTS> units;
};

// One place of a role's formation skill list.
struct StoredSkill {
  int id = -1;
  bool learned = false;
};

// Each role's five formations and eight formation skills in tables of the accounts file.
// Every access is a prepared statement.
class FormationStore {
 public:
  static constexpr int FORMATIONS = 5;
  static constexpr int SKILLS = 8;
  // The slot of formation 1 that holds a new role's main role.
  static constexpr int START_SLOT = 4;
  // The skill a new role may learn first; its next level is the next id.
  static constexpr int FIRST_SKILL = 2001;

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // tables cannot be made.
  explicit FormationStore(sqlite3* db);
  ~FormationStore();
  FormationStore(const FormationStore&) = delete;
  FormationStore& operator=(const FormationStore&) = delete;

  // The role's five formations in id order; a role without any is given five at level 1,
  // formation 1 active with the main role on START_SLOT.
  std::vector<StoredFormation> list(std::string_view role);
  void put(std::string_view role, const StoredFormation& formation);
  // Makes that formation the only active one.
  void activate(std::string_view role, int id);
  // The role's eight skill places; a role without any may learn FIRST_SKILL.
  std::vector<StoredSkill> skills(std::string_view role);
  void putSkill(std::string_view role, int place, const StoredSkill& skill);

 private:
  void check(int code, int expected, const char* what);

  sqlite3* m_db;
  sqlite3_stmt* m_list = nullptr;
  sqlite3_stmt* m_put = nullptr;
  sqlite3_stmt* m_activate = nullptr;
  sqlite3_stmt* m_skills = nullptr;
  sqlite3_stmt* m_putSkill = nullptr;
};

}  // namespace devserver
