/*
 * Keeps the player's quests in one State per run context and turns incoming message bodies into
 * changes of it. The four parsers read a body, write the lists, the status map and the done flags,
 * and call updateAcceptableList where the change can affect what is on offer. That rebuild reads
 * the lists and flags just written, so it has to run after them; it also picks the main quest to
 * announce for a higher level. The static queries, sorts and log groups work on the same State and
 * need no instance.
 */
#include "town/TaskData.h"

#include <algorithm>

#include "character/PlayerData.h"
#include "core/CustomObject.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "hud/guide/GuideView.h"
#include "platform/core/ByteArray.h"
#include "town/NPCType.h"

namespace town {

namespace {

using Record = QuestType::Record;

// The quest lists hold shared pointers, so one Quest can sit in several of them and a change
// through one shows in the others. AcceptableList holds plain pointers to table records, which it
// does not own.
struct State {
  TaskData::QuestList AcceptedList;
  std::vector<const Record*> AcceptableList;
  TaskData::QuestList CompletedList;
  TaskData::QuestList SpecialTaskList;
  std::map<std::int32_t, std::int32_t> TaskStatuseList;
  // All words start at zero, so __QuestHasDoned answers false for every id until flags are read.
  TaskData::Flags QuestDataFlag{};
  // -1 stands for no such quest; readers test for it before they look the id up.
  int _FutureAcceptable = -1;
  // The position is the quest type less 1: getTaskData files a quest of type 3 under index 2.
  // Reordering the groups would put quests under the wrong name.
  std::vector<TaskData::LogGroup> TASK_SHOWDATA{
      {"主线", 1, {}}, {"活动", 0, {}}, {"支线", 0, {}}, {"精英", 0, {}}};
};

// Looked up on every call, so the static functions follow whichever run context is current.
State& state() { return core::RunContext::current().get<State>(); }

// A count as sent, below 0 read as 0.
std::int32_t count(std::int32_t sent) { return std::max<std::int32_t>(sent, 0); }

// One accepted-quest record. Every condition sent is read, so the frame stays in step; the
// first MAX_QUEST_PARAMETER are kept.
TaskData::QuestPtr readQuest(platform::ByteArray& body) {
  auto quest = std::make_shared<TaskData::Quest>();
  // The reads follow the order of the fields in the message and cannot be rearranged.
  quest->tableId = body.readInt();
  quest->type = body.readInt();
  quest->status = body.readInt();
  const std::int32_t sent = count(body.readInt());
  for (std::int32_t i = 0; i < sent; ++i) {
    TaskData::Condition condition;
    condition.condition_type = body.readInt();
    condition.condition_id = body.readInt();
    condition.condition_value = body.readInt();
    condition.condition_require = body.readInt();
    if (i < TaskData::MAX_QUEST_PARAMETER) quest->conditionList.push_back(condition);
  }
  // Counts the conditions kept, not those sent: with 7 sent it is 5.
  quest->paramCount = static_cast<std::int32_t>(quest->conditionList.size());
  quest->nTime = body.readUnsignedInt();
  return quest;
}

TaskData::Flags readFlags(platform::ByteArray& body) {
  TaskData::Flags flags{};
  // Word 0 holds the bits of ids 0 to 31, word 1 those of 32 to 63, and so on through all 64
  // words.
  for (std::uint32_t& word : flags) word = body.readUnsignedInt();
  return flags;
}

// The table's daily limit. Callers compare with >=, so a finish count equal to it already means
// finished for now.
int timesPerDay(std::int32_t questId) {
  return QuestType::number(QuestType::getQuest(questId), "timesPerDay");
}

int tableType(const Record& quest) { return QuestType::number(quest, "type"); }

// Gives an iterator so that a caller can both read the record and erase it; end() when none
// matches.
TaskData::QuestList::iterator firstOf(TaskData::QuestList& list, std::int32_t id) {
  return std::find_if(list.begin(), list.end(),
                      [id](const TaskData::QuestPtr& quest) { return quest->tableId == id; });
}

bool holds(const TaskData::QuestList& list, std::int32_t id) {
  return std::any_of(list.begin(), list.end(),
                     [id](const TaskData::QuestPtr& quest) { return quest->tableId == id; });
}

// The sort rank: to hand in first (main quests first among them), then main quests.
int rank(std::int32_t status, int type) {
  // A side quest to hand in ranks 1 and so comes before a main quest still in progress, which
  // ranks 2.
  if (status == TaskData::STATUS_NOT_SUBMIT) return type == TaskData::TYPE_MAIN ? 0 : 1;
  return type == TaskData::TYPE_MAIN ? 2 : 3;
}

// The next main quest reachable at a higher level than the player's, or -1.
int futureAcceptable(int level) {
  // At level 68 this tries 69 and then 70; from level 70 on the loop does not run and the result
  // is -1.
  for (int i = 1; i <= TaskData::PLAYER_MAX_LEVEL - level; ++i) {
    const auto rows = QuestType::getQuestListByLevel(level + i);
    // Rows are walked from the back, so among several candidates of one level the last row wins.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
      if (tableType(**row) != TaskData::TYPE_MAIN) continue;
      const std::int32_t id = QuestType::number(**row, "id");
      if (TaskData::IsInListByTaskId(id, 0) || TaskData::IsInListByTaskId(id, 1)) continue;
      // A quest with a special record qualifies even when its done flag is set, the same exception
      // updateAcceptableList makes.
      if (TaskData::IsInListByTaskId(id, 2) || !TaskData::__QuestHasDoned(id)) return id;
    }
  }
  return -1;
}

void retryGuideTips() {
  if (core::View::hasInstance()) core::View::getInstance().guide()->showDelayTipWithOutView();
}

}  // namespace

void TaskData::UpdateTask(platform::ByteArray& body) {
  // Everything is read into locals first, so a read that throws part-way leaves the shared state
  // as it was.
  QuestList accepted;
  const std::int32_t acceptedCount = count(body.readInt());
  for (std::int32_t i = 0; i < acceptedCount; ++i) {
    auto quest = readQuest(body);
    // Records past the 20th are still read, because the special count follows them in the body.
    if (i < MAX_ACCEPT_NUM) accepted.push_back(std::move(quest));
  }
  QuestList special;
  // This count is a byte, unlike the accepted count; reading an int here would shift everything
  // after it.
  const std::int32_t specialCount = count(body.readByte());
  for (std::int32_t i = 0; i < specialCount; ++i) {
    auto quest = std::make_shared<Quest>();
    quest->tableId = body.readInt();
    quest->finishTime = body.readInt();
    quest->finishTimes = body.readInt();
    if (i < MAX_SPECIAL_NUM) special.push_back(std::move(quest));
  }
  const Flags flags = readFlags(body);

  State& tasks = state();
  tasks.AcceptedList = std::move(accepted);
  // The map is added to, not cleared, so an id missing from the new lists keeps its last status.
  for (const auto& quest : tasks.AcceptedList)
    tasks.TaskStatuseList[quest->tableId] = quest->status;
  tasks.SpecialTaskList = std::move(special);
  tasks.QuestDataFlag = flags;
  // Refilled from the special records alone; a quest finished earlier stays only if a record below
  // puts it back.
  tasks.CompletedList.clear();
  for (const auto& quest : tasks.SpecialTaskList) {
    // Reads the done flags through the shared state, so QuestDataFlag has to be assigned before
    // this loop.
    quest->status = __QuestHasDoned(quest->tableId) ? STATUS_DONE : STATUS_NOT_ACCEPT;
    tasks.TaskStatuseList[quest->tableId] = quest->status;
    // With a limit of 3, a finishTime of 3 completes the quest and 2 does not. Both lists then
    // share the same object.
    if (quest->finishTime >= timesPerDay(quest->tableId)) tasks.CompletedList.push_back(quest);
  }
  updateAcceptableList();
  retryGuideTips();
}

void TaskData::AcceptedTask(platform::ByteArray& body) {
  // Reset before reading, so a frame that fails to read leaves -1 and not the quest of the frame
  // before.
  m_lastAccepted = -1;
  auto quest = readQuest(body);
  State& tasks = state();
  tasks.TaskStatuseList[quest->tableId] = quest->status;
  // Taken before the move below, which leaves quest null.
  m_lastAccepted = quest->tableId;
  tasks.AcceptedList.push_back(std::move(quest));
  updateAcceptableList();
}

void TaskData::UpdateTaskParams(platform::ByteArray& body) {
  const std::int32_t questId = body.readInt();
  const std::int32_t paramType = body.readInt();
  const std::int32_t paramId = body.readInt();
  const std::int32_t value = body.readInt();
  State& tasks = state();
  const auto found = firstOf(tasks.AcceptedList, questId);
  // Parameters for a quest that is not accepted are read and then ignored.
  if (found == tasks.AcceptedList.end()) return;
  const QuestPtr quest = *found;
  if (paramType != PARAM_FINISH_TIMES) {
    for (Condition& condition : quest->conditionList) {
      // The type alone selects the condition; its id is overwritten along with its value. Progress
      // does not affect what can be accepted, so this branch returns without a rebuild.
      if (condition.condition_type != paramType) continue;
      condition.condition_id = paramId;
      condition.condition_value = value;
    }
    return;
  }
  quest->finishTimes = value;
  // With a limit of 3, a value of 2 only takes the quest out of the accepted list, so it can be
  // offered again; a value of 3 also files it as completed, which keeps it off the acceptable
  // list.
  if (value >= timesPerDay(questId)) tasks.CompletedList.push_back(quest);
  quest->status = STATUS_NOT_ACCEPT;
  tasks.TaskStatuseList[questId] = STATUS_NOT_ACCEPT;
  tasks.AcceptedList.erase(found);
  updateAcceptableList();
}

void TaskData::UpdateTaskStatus(platform::ByteArray& body) {
  m_lastStatus = {};
  const std::int32_t questId = body.readInt();
  const std::int32_t status = body.readInt();
  State& tasks = state();
  const auto found = firstOf(tasks.AcceptedList, questId);
  const bool accepted = found != tasks.AcceptedList.end();
  // The flags come with status 4; they are read before anything changes.
  const Flags flags = accepted && status == STATUS_DONE ? readFlags(body) : tasks.QuestDataFlag;
  m_lastStatus = {questId, status};
  if (accepted) {
    // A copy of the pointer, not a reference into the list: it keeps the quest alive after the
    // erase below, for the push into CompletedList.
    const QuestPtr quest = *found;
    quest->status = status;
    tasks.TaskStatuseList[questId] = status;
    if (status == STATUS_DONE) {
      // A repeatable quest below its daily limit stays in AcceptedList with status 4; the finish
      // count handled by UpdateTaskParams is what takes it out.
      const bool repeatable = tableType(QuestType::getQuest(questId)) == TYPE_REPEAT;
      if (!repeatable || quest->finishTimes >= timesPerDay(questId)) {
        tasks.AcceptedList.erase(found);
        tasks.CompletedList.push_back(quest);
      }
      tasks.QuestDataFlag = flags;
    }
  }
  updateAcceptableList();
}

void TaskData::updateAcceptableList() {
  const int level = playerLevel();
  std::vector<const Record*> acceptable;
  for (const Record* quest : QuestType::getQuestListByLevel(level)) {
    const std::int32_t id = QuestType::number(*quest, "id");
    // Accepted quests and those finished for now are not offered again.
    if (IsInListByTaskId(id, 0) || IsInListByTaskId(id, 1)) continue;
    // A done flag rules a quest out for good unless it has a special record, which lets it be
    // taken repeatedly.
    if (__QuestHasDoned(id) && !IsInListByTaskId(id, 2)) continue;
    const std::int32_t pre = QuestType::number(*quest, "preTaskId");
    // -1 means no quest has to come first; otherwise the done flag of the earlier quest decides.
    if (pre != -1 && !__QuestHasDoned(pre)) continue;
    acceptable.push_back(quest);
  }
  // Stored before isFuture is asked, since that reads this list. When isFuture is false the old
  // _FutureAcceptable stays, so readers check isFuture first.
  state().AcceptableList = std::move(acceptable);
  if (isFuture()) state()._FutureAcceptable = futureAcceptable(level);
}

void TaskData::GiveupTask(std::int32_t questId) {
  State& tasks = state();
  if (const auto found = firstOf(tasks.AcceptedList, questId); found != tasks.AcceptedList.end()) {
    tasks.AcceptedList.erase(found);
    tasks.TaskStatuseList[questId] = STATUS_NOT_ACCEPT;
  }
  // Runs even if the quest was not found; a quest given up returns to the list if it still passes
  // the filters.
  updateAcceptableList();
}

int TaskData::playerLevel() const {
  // Without player data the level counts as 0.
  return _data != nullptr ? static_cast<int>(_data->player()->level) : 0;
}

// These accessors return the live lists, so sorting or changing one is seen by every other reader.
TaskData::QuestList& TaskData::AcceptedList() { return state().AcceptedList; }
std::vector<const Record*>& TaskData::AcceptableList() { return state().AcceptableList; }
TaskData::QuestList& TaskData::CompletedList() { return state().CompletedList; }
TaskData::QuestList& TaskData::SpecialTaskList() { return state().SpecialTaskList; }
std::map<std::int32_t, std::int32_t>& TaskData::TaskStatuseList() {
  return state().TaskStatuseList;
}
TaskData::Flags& TaskData::QuestDataFlag() { return state().QuestDataFlag; }
int& TaskData::_FutureAcceptable() { return state()._FutureAcceptable; }

const std::vector<int>& TaskData::TowerTaskList() {
  static const std::vector<int> tower{116, 117, 118, 119, 120, 121};
  return tower;
}

TaskData::QuestPtr TaskData::GetTaskDataById(std::int32_t id) {
  QuestList& accepted = state().AcceptedList;
  const auto found = firstOf(accepted, id);
  return found == accepted.end() ? nullptr : *found;
}

bool TaskData::IsInListByTaskId(std::int32_t id, int list) {
  switch (list) {
    case 0:
      return holds(state().AcceptedList, id);
    case 1:
      return holds(state().CompletedList, id);
    case 2:
      return holds(state().SpecialTaskList, id);
    default:
      return false;
  }
}

bool TaskData::__IsQuestInAcceptableList(std::int32_t id) {
  const auto& acceptable = state().AcceptableList;
  return std::any_of(acceptable.begin(), acceptable.end(),
                     [id](const Record* quest) { return QuestType::number(*quest, "id") == id; });
}

bool TaskData::__QuestHasDoned(std::int32_t id) {
  // The bound is 64 * 32 = 2048. The check also keeps a negative id from becoming a huge index.
  if (id < 0 || static_cast<std::size_t>(id) >= MAX_QUEST_NUMBER * 32) return false;
  // For id 70 this reads word 2 and bit 6, as 70 = 2 * 32 + 6.
  return (state().QuestDataFlag[static_cast<std::size_t>(id) / 32] >> (id % 32)) & 1u;
}

std::int32_t TaskData::getStatus(std::int32_t id) {
  const auto& statuses = state().TaskStatuseList;
  const auto found = statuses.find(id);
  return found == statuses.end() ? STATUS_NOT_ACCEPT : found->second;
}

bool TaskData::isFuture() {
  const State& tasks = state();
  // Accepted quests are judged by the type sent with them, acceptable ones by the table's type.
  if (std::any_of(tasks.AcceptedList.begin(), tasks.AcceptedList.end(),
                  [](const QuestPtr& quest) { return quest->type == TYPE_MAIN; })) {
    return false;
  }
  return std::none_of(tasks.AcceptableList.begin(), tasks.AcceptableList.end(),
                      [](const Record* quest) { return tableType(*quest) == TYPE_MAIN; });
}

int TaskData::getNpcHeadTipFlag(int npcId) {
  bool inProgress = false;
  for (const auto& quest : state().AcceptedList) {
    if (QuestType::number(QuestType::getQuest(quest->tableId), "commitTaskNpcId") != npcId)
      continue;
    // Nothing outranks this mark, so it returns at once; a quest in progress is only remembered,
    // as a later one may be ready to hand in.
    if (quest->status == STATUS_NOT_SUBMIT) return NPC_QUEST_DONE;
    if (quest->status == STATUS_NOT_COMPLETE) inProgress = true;
  }
  if (inProgress) return NPC_QUEST_ACCEPTED;
  const std::string quests = NPCType::getNpc(npcId).field("quest");
  if (quests.empty()) return NPC_QUEST_NULL;
  for (const std::string& id : core::CustomObject::splitList(quests)) {
    // Empty pieces are skipped, since atoi would turn them into id 0.
    if (!id.empty() && __IsQuestInAcceptableList(std::atoi(id.c_str())))
      return NPC_QUEST_ACCEPTABLE;
  }
  return NPC_QUEST_NULL;
}

void TaskData::sortList(QuestList& list) {
  // Stable, so quests of equal rank keep their order and repeated sorting does not shuffle them.
  std::stable_sort(list.begin(), list.end(), [](const QuestPtr& a, const QuestPtr& b) {
    return rank(a->status, a->type) < rank(b->status, b->type);
  });
}

void TaskData::sortList(std::vector<const Record*>& list) {
  // No quest here can be handed in, so only ranks 2 and 3 occur: main quests, then the rest.
  std::stable_sort(list.begin(), list.end(), [](const Record* a, const Record* b) {
    return rank(STATUS_NOT_ACCEPT, tableType(*a)) < rank(STATUS_NOT_ACCEPT, tableType(*b));
  });
}

std::vector<TaskData::LogGroup>& TaskData::getTaskData(int list) {
  State& tasks = state();
  for (LogGroup& group : tasks.TASK_SHOWDATA) {
    // The groups are reused, so the next call overwrites what an earlier caller still refers to.
    group.value.clear();
    group.opened = &group == &tasks.TASK_SHOWDATA.front() ? 1 : 0;
  }
  const auto add = [&tasks](std::int32_t id, std::int32_t status, bool first) {
    const Record& quest = QuestType::getQuest(id);
    const int type = tableType(quest);
    // Guards the index below: types 1 to 4 map to groups 0 to 3, and any other type gets no entry.
    if (type < TYPE_MAIN || type > TYPE_BOSS) return;
    const auto name = quest.find("name");
    tasks.TASK_SHOWDATA[static_cast<std::size_t>(type - 1)].value.push_back(
        {status, name == quest.end() ? std::string() : name->second, first ? 1 : 0, id});
  };
  bool first = true;
  if (list == 0) {
    for (const auto& quest : tasks.AcceptedList) {
      add(quest->tableId, quest->status, first);
      first = false;
    }
  } else {
    for (const Record* quest : tasks.AcceptableList) {
      add(QuestType::number(*quest, "id"), STATUS_NOT_ACCEPT, first);
      first = false;
    }
  }
  return tasks.TASK_SHOWDATA;
}

}  // namespace town

namespace core {

std::shared_ptr<town::TaskData> Data::task() { return createObject<town::TaskData>(); }

}  // namespace core
