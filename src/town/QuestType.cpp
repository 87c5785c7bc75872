/*
 * Serves quest and quest dialog rows as shared records, and lists quests up to a level. init must
 * come first: it binds the sections and sets up one cache for each kind. The level list scans the
 * document's rows but takes its records from the quest cache.
 */
#include "town/QuestType.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace town {

namespace {

using Record = QuestType::Record;

struct State {
  pugi::xml_node Quests_XML;
  core::RowCache<int, Record> quests;
  core::RowCache<int, Record> dialogs;
};

State& state() { return core::RunContext::current().get<State>(); }

int numberOf(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

void QuestType::init() {
  State& quests = state();
  // Drops the old caches, so record references and pointers handed out earlier must not be used
  // after this.
  quests = State{};
  quests.Quests_XML = launcher::Config::section("Quests");
  quests.quests = {quests.Quests_XML, "Quest", core::numberKey("id"),
                   core::formatRecord(Quest_DATA_FORMAT)};
  quests.dialogs = {launcher::Config::section("QuestDialogs"), "QuestDialog", core::numberKey("id"),
                    core::formatRecord(QuestDialog_DATA_FORMAT)};
}

const Record& QuestType::getQuest(int id) { return state().quests.get(id); }

const Record& QuestType::getQuestDialog(int id) { return state().dialogs.get(id); }

std::vector<const Record*> QuestType::getQuestListByLevel(int level, int interval) {
  // Only an upper limit: level 30 with interval 5 lists every quest up to level 35, including
  // those far below 30.
  const int top = interval == -1 ? level : level + interval;
  std::vector<std::pair<int, const Record*>> found;
  for (const auto& row : platform::Xml::rows(state().Quests_XML, "Quest")) {
    if (numberOf(platform::Xml::attribute(row, "level")) > top) continue;
    const int id = numberOf(platform::Xml::attribute(row, "id"));
    found.emplace_back(id, &getQuest(id));
  }
  // Two rows with the same id both stay in the list, and both entries refer to the record of that
  // id.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<const Record*> list;
  list.reserve(found.size());
  for (const auto& entry : found) list.push_back(entry.second);
  return list;
}

int QuestType::number(const Record& record, const std::string& name) {
  const auto found = record.find(name);
  return found == record.end() ? 0 : numberOf(found->second);
}

// A missing attribute reads as 0 and therefore does not count as unset.
bool QuestType::unset(const Record& record, const std::string& name) {
  return number(record, name) == -1;
}

}  // namespace town
