/*
 * Keeps each role's quests as rows of status and finish count, and holds a fixed table of quest
 * rules beside them. The two are separate: a quest can be stored without having a rule, and typeOf
 * and timesPerDay then fall back to set values. doneFlags is not stored but worked out from list
 * at each call, so it follows every put and remove.
 */
#include "devserver/QuestStore.h"

#include <utility>

#include <sqlite3.h>

#include "devserver/Sqlite.h"

namespace devserver {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS quests ("
    " role TEXT NOT NULL,"
    " quest_id INTEGER NOT NULL,"
    " status INTEGER NOT NULL,"
    " finish_times INTEGER NOT NULL,"
    " PRIMARY KEY (role, quest_id))";

// The pointer leads into the static list of rules, so it stays valid for the whole run. Null means
// that the quest has no rule, and callers must test for it.
const QuestStore::Rule* ruleOf(int questId) {
  for (const QuestStore::Rule& rule : QuestStore::rules()) {
    if (rule.id == questId) return &rule;
  }
  return nullptr;
}

using sqlite::bindText;
using sqlite::ResetOnExit;

// Reads columns by position, so both SELECTs below must name quest_id, status and finish_times in
// this order.
StoredQuest row(sqlite3_stmt* statement) {
  return {sqlite3_column_int(statement, 0), sqlite3_column_int(statement, 1),
          sqlite3_column_int(statement, 2)};
}

}  // namespace

QuestStore::QuestStore(sqlite3* db) : m_db(db) {
  // Must come before the prepare loop, because SQLite refuses to prepare a statement on a table
  // that does not exist.
  check(sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr), SQLITE_OK, "make the table");
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&m_list,
       "SELECT quest_id, status, finish_times FROM quests WHERE role = ?1 ORDER BY quest_id"},
      {&m_find,
       "SELECT quest_id, status, finish_times FROM quests WHERE role = ?1 AND quest_id = ?2"},
      {&m_put,
       "INSERT OR REPLACE INTO quests (role, quest_id, status, finish_times)"
       " VALUES (?1, ?2, ?3, ?4)"},
      {&m_remove, "DELETE FROM quests WHERE role = ?1 AND quest_id = ?2"},
  };
  for (const auto& [target, sql] : statements) {
    check(sqlite3_prepare_v2(m_db, sql, -1, target, nullptr), SQLITE_OK, "prepare");
  }
}

QuestStore::~QuestStore() {
  for (sqlite3_stmt* statement : {m_list, m_find, m_put, m_remove}) sqlite3_finalize(statement);
}

// Ordered by quest id, so the result does not depend on the order in which the quests were stored.
std::vector<StoredQuest> QuestStore::list(std::string_view role) {
  ResetOnExit reset{m_list};
  bindText(m_list, 1, role);
  std::vector<StoredQuest> quests;
  while (sqlite3_step(m_list) == SQLITE_ROW) quests.push_back(row(m_list));
  return quests;
}

std::optional<StoredQuest> QuestStore::find(std::string_view role, int questId) {
  ResetOnExit reset{m_find};
  bindText(m_find, 1, role);
  sqlite3_bind_int(m_find, 2, questId);
  if (sqlite3_step(m_find) != SQLITE_ROW) return std::nullopt;
  return row(m_find);
}

// Replaces the whole row, finish count included, so a status change must carry the old count
// along.
void QuestStore::put(std::string_view role, const StoredQuest& quest) {
  ResetOnExit reset{m_put};
  bindText(m_put, 1, role);
  sqlite3_bind_int(m_put, 2, quest.questId);
  sqlite3_bind_int(m_put, 3, quest.status);
  sqlite3_bind_int(m_put, 4, quest.finishTimes);
  check(sqlite3_step(m_put), SQLITE_DONE, "store a quest");
}

// Removing a quest that is not stored is no error, since the DELETE ends with SQLITE_DONE either
// way.
void QuestStore::remove(std::string_view role, int questId) {
  ResetOnExit reset{m_remove};
  bindText(m_remove, 1, role);
  sqlite3_bind_int(m_remove, 2, questId);
  check(sqlite3_step(m_remove), SQLITE_DONE, "remove a quest");
}

std::array<std::uint32_t, QuestStore::FLAG_WORDS> QuestStore::doneFlags(std::string_view role) {
  std::array<std::uint32_t, FLAG_WORDS> flags{};
  for (const StoredQuest& quest : list(role)) {
    // Only finished quests set a bit. The id must fit the FLAG_WORDS words of 32 bits; others are
    // left out, as they would index past the array.
    if (quest.status != DONE || quest.questId < 0 || quest.questId >= FLAG_WORDS * 32) continue;
    // Quest 35 sets bit 3 of word 1. The unsigned 1u keeps the shift well defined up to bit 31.
    flags[static_cast<std::size_t>(quest.questId / 32)] |= 1u << (quest.questId % 32);
  }
  return flags;
}

// Built on the first call and never changed, which is what lets ruleOf hand out pointers into it.
const std::vector<QuestStore::Rule>& QuestStore::rules() {
  static const std::vector<Rule> kRules{
      {1, 1, 1, -1, 1, 1, "初入江湖"},  {2, 1, 1, 1, 1, 2, "小试身手"},
      {3, 3, 1, -1, 2, 2, "铁匠的材料"}, {5, 2, 2, -1, 1, 1, "每日巡逻"},
      {8, 1, 1, 2, 2, 2, "奇术初探"},
  };
  return kRules;
}

// A quest without a rule counts as type 3; in timesPerDay it gets 1.
int QuestStore::typeOf(int questId) {
  const Rule* rule = ruleOf(questId);
  return rule == nullptr ? 3 : rule->type;
}

int QuestStore::timesPerDay(int questId) {
  const Rule* rule = ruleOf(questId);
  return rule == nullptr ? 1 : rule->timesPerDay;
}

void QuestStore::check(int code, int expected, const char* what) {
  sqlite::check(m_db, code, expected, "quest store", what);
}

}  // namespace devserver
