#include "town/QuestType.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "core/RunContext.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace town {

namespace {

using Record = QuestType::Record;

struct State {
  pugi::xml_node Quests_XML;
  pugi::xml_node QuestDialogs_XML;
  std::map<int, Record> quests;
  std::map<int, Record> dialogs;
};

State& state() { return core::RunContext::current().get<State>(); }

int numberOf(const std::string& text) { return std::atoi(text.c_str()); }

// The cached record of id; on a miss the first `rowName` row with that id, or none.
Record& cachedRow(std::map<int, Record>& cache, int id, pugi::xml_node section, const char* rowName,
                  const std::vector<std::string>& format) {
  if (const auto found = cache.find(id); found != cache.end()) return found->second;
  Record& record = cache[id];
  for (const auto& row : platform::Xml::rowsWhere(section, "id", id)) {
    if (std::string(row.name()) != rowName) continue;
    core::CustomObject::listFromXmltoObj(row, record, format);
    break;
  }
  return record;
}

}  // namespace

void QuestType::init() {
  State& quests = state();
  quests = State{};
  quests.Quests_XML = launcher::Config::section("Quests");
  quests.QuestDialogs_XML = launcher::Config::section("QuestDialogs");
}

Record& QuestType::getQuest(int id) {
  return cachedRow(state().quests, id, state().Quests_XML, "Quest", Quest_DATA_FORMAT);
}

Record& QuestType::getQuestDialog(int id) {
  return cachedRow(state().dialogs, id, state().QuestDialogs_XML, "QuestDialog",
                   QuestDialog_DATA_FORMAT);
}

std::vector<Record*> QuestType::getQuestListByLevel(int level, int interval) {
  const int top = interval == -1 ? level : level + interval;
  std::vector<std::pair<int, Record*>> found;
  for (const auto& row : platform::Xml::rows(state().Quests_XML, "Quest")) {
    if (numberOf(platform::Xml::attribute(row, "level")) > top) continue;
    const int id = numberOf(platform::Xml::attribute(row, "id"));
    found.emplace_back(id, &getQuest(id));
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Record*> list;
  list.reserve(found.size());
  for (const auto& entry : found) list.push_back(entry.second);
  return list;
}

int QuestType::number(const Record& record, const std::string& name) {
  const auto found = record.find(name);
  return found == record.end() ? 0 : numberOf(found->second);
}

bool QuestType::unset(const Record& record, const std::string& name) {
  return number(record, name) == -1;
}

}  // namespace town
