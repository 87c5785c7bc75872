#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver {

// One quest of a role: accepted (status 1) or done (status 4), with its finish count.
struct StoredQuest {
  int questId = 0;
  int status = 1;
  int finishTimes = 0;
};

// Each role's quests in a table of the accounts file. Every access is a prepared statement.
class QuestStore {
 public:
  static constexpr int ACCEPTED = 1;
  static constexpr int DONE = 4;
  static constexpr int FLAG_WORDS = 64;

  // Uses the open database, which outlives the store; throws std::runtime_error when the
  // table cannot be made.
  explicit QuestStore(sqlite3* db);
  ~QuestStore();
  QuestStore(const QuestStore&) = delete;
  QuestStore& operator=(const QuestStore&) = delete;

  // The role's quests in id order.
  std::vector<StoredQuest> list(std::string_view role);
  std::optional<StoredQuest> find(std::string_view role, int questId);
  void put(std::string_view role, const StoredQuest& quest);
  void remove(std::string_view role, int questId);
  // The done flags of the quest state: bit (id mod 32) of word (id div 32) per done quest.
  std::array<std::uint32_t, FLAG_WORDS> doneFlags(std::string_view role);

  // A quest of the stand-in configuration's `Quests` section: its type (1 main, 2 repeatable,
  // 3 side), daily count, the quest before it (-1: none), the NPCs that give it and take it
  // back, and its name.
  struct Rule {
    int id;
    int type;
    int timesPerDay;
    int preTaskId;
    int giverNpc;
    int takerNpc;
    const char* name;
  };
  static const std::vector<Rule>& rules();
  // The type and daily count of a quest; an unknown quest counts as a side quest done once.
  static int typeOf(int questId);
  static int timesPerDay(int questId);

 private:
  void check(int code, int expected, const char* what);

  sqlite3* m_db;
  sqlite3_stmt* m_list = nullptr;
  sqlite3_stmt* m_find = nullptr;
  sqlite3_stmt* m_put = nullptr;
  sqlite3_stmt* m_remove = nullptr;
};

}  // namespace devserver
