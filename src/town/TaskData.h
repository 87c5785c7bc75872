#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"
#include "town/QuestType.h"

namespace town {

// The player's quests as the pushes of module 5 leave them: the accepted quests with their
// conditions, the quests acceptable now, those finished for now, the special records and the
// done flags. The lists are shared by the run (the windows, the HUD and the scene read them
// without an instance); the registry's instance owns the parsers and the rebuild.
class TaskData : public core::SubData {
 public:
  // Quest statuses.
  static constexpr std::int32_t STATUS_INVALID = -1;
  static constexpr std::int32_t STATUS_NOT_ACCEPT = 0;
  static constexpr std::int32_t STATUS_NOT_COMPLETE = 1;
  static constexpr std::int32_t STATUS_NOT_SUBMIT = 2;
  static constexpr std::int32_t STATUS_FAILED = 3;
  static constexpr std::int32_t STATUS_DONE = 4;
  // Quest types, as the table's `type` and the records' sent type.
  static constexpr int TYPE_MAIN = 1;
  static constexpr int TYPE_REPEAT = 2;
  static constexpr int TYPE_SUB = 3;
  static constexpr int TYPE_BOSS = 4;
  // NPC head marks: a mark with a higher value wins.
  static constexpr int NPC_QUEST_NULL = -1;
  static constexpr int NPC_QUEST_ACCEPTABLE = 0;
  static constexpr int NPC_QUEST_ACCEPTED = 1;
  static constexpr int NPC_QUEST_DONE = 2;
  // Condition types, also the parameter types of reply 514.
  static constexpr std::int32_t CONDITION_TYPE_INVALID = -1;
  static constexpr std::int32_t CONDITION_TYPE_ITEM = 0;
  static constexpr std::int32_t CONDITION_TYPE_MONSTER = 1;
  static constexpr std::int32_t CONDITION_TYPE_COPYSCENE = 2;
  static constexpr std::int32_t CONDITION_TYPE_TIMES = 3;
  // The parameter type of 514 that carries a repeatable quest's finish count.
  static constexpr std::int32_t PARAM_FINISH_TIMES = 10;
  // Bounds of the messages.
  static constexpr std::int32_t MAX_ACCEPT_NUM = 20;
  static constexpr std::int32_t MAX_SPECIAL_NUM = 10;
  static constexpr std::int32_t MAX_QUEST_PARAMETER = 5;
  static constexpr std::size_t MAX_QUEST_NUMBER = 64;
  static constexpr int PLAYER_MAX_LEVEL = 70;

  struct Condition {
    std::int32_t condition_type = CONDITION_TYPE_INVALID;
    std::int32_t condition_id = 0;
    std::int32_t condition_value = 0;
    std::int32_t condition_require = 0;
  };
  // One accepted quest, or one special record.
  struct Quest {
    std::int32_t status = STATUS_INVALID;
    std::int32_t type = -1;
    std::uint32_t nTime = 0;
    std::int32_t tableId = 0;
    std::string desc;
    std::int32_t paramCount = 0;
    std::int32_t finishTime = 0;
    std::int32_t finishTimes = 0;
    std::vector<Condition> conditionList;
  };
  using QuestPtr = std::shared_ptr<Quest>;
  using QuestList = std::vector<QuestPtr>;
  using Flags = std::array<std::uint32_t, MAX_QUEST_NUMBER>;

  // The raw parsers of replies 507, 511, 514 and 515. Counts above the message bounds, below
  // 0 or beyond the frame drop the frame whole: nothing changes and EndOfDataError is raised.
  void UpdateTask(platform::ByteArray& body);
  void AcceptedTask(platform::ByteArray& body);
  void UpdateTaskParams(platform::ByteArray& body);
  void UpdateTaskStatus(platform::ByteArray& body);
  // Rebuilds the acceptable quests for the player's level; the level change calls it too.
  void updateAcceptableList();
  // Operation result 20: the first accepted record of the quest goes, its status becomes 0.
  void GiveupTask(std::int32_t questId);

  // The quest of the 511 read last, and the quest and status of the 515 read last; -1 before
  // and after a frame that did not read.
  struct StatusChange {
    std::int32_t questId = -1;
    std::int32_t status = STATUS_INVALID;
  };
  std::int32_t lastAcceptedId() const { return m_lastAccepted; }
  const StatusChange& lastStatusChange() const { return m_lastStatus; }

  // The shared lists.
  static QuestList& AcceptedList();
  static std::vector<const QuestType::Record*>& AcceptableList();
  static QuestList& CompletedList();
  static QuestList& SpecialTaskList();
  static std::map<std::int32_t, std::int32_t>& TaskStatuseList();
  static Flags& QuestDataFlag();
  static int& _FutureAcceptable();
  static const std::vector<int>& TowerTaskList();

  // The first accepted record of the quest, or null.
  static QuestPtr GetTaskDataById(std::int32_t id);
  // Whether list 0 (accepted), 1 (completed) or 2 (special) holds the quest.
  static bool IsInListByTaskId(std::int32_t id, int list);
  static bool __IsQuestInAcceptableList(std::int32_t id);
  // Bit (id mod 32) of word (id div 32); ids outside the 2048 bits are never done.
  static bool __QuestHasDoned(std::int32_t id);
  // The last status seen, 0 for a quest never seen.
  static std::int32_t getStatus(std::int32_t id);
  // No main quest is at hand: none accepted and none acceptable.
  static bool isFuture();
  // The head mark of an NPC: to hand in over in progress over to take over none.
  static int getNpcHeadTipFlag(int npcId);
  // Status 2 first (main quests first among them), then main quests, then the others.
  static void sortList(QuestList& list);
  static void sortList(std::vector<const QuestType::Record*>& list);

  // The quest-log groups: name, whether open, and the entries of the quests of that type.
  struct LogEntry {
    std::int32_t state = 0;
    std::string name;
    int focus = 0;
    std::int32_t quest_id = 0;
  };
  struct LogGroup {
    std::string name;
    int opened = 0;
    std::vector<LogEntry> value;
  };
  // Groups main, activity, side, elite of list 0 (accepted) or any other (acceptable); the
  // same four groups every call.
  static std::vector<LogGroup>& getTaskData(int list);

  // --- Quest texts (TaskDataTexts.cpp). Names enter the HTML escaped; links are "event:"
  // anchors whose targets are way-finding links.
  // "[主]", "[活动]", "[支]", "[精]" by the table's type; "" for any other.
  static std::string getTypeDesById(int questId);
  // The asset root, "icons/npc_dialog/", the NPC's `Head` and the movie suffix.
  static std::string getNpcIconById(int npcId);
  // "发布任务NPC:" or "完成任务NPC:", an NPC link showing its name, a blank.
  static std::string accpetNpcHTMLTextById(int questId);
  static std::string commitNpcHTMLTextById(int questId);
  // The text of the quest's kind, the first condition attribute that is set; "" for none.
  static std::string ConditionHTMLTextById(int questId);
  // Each reward above 0 with its label, the value in green and two blanks; then the items.
  static std::string getQuestAwardById(int questId);
  // The target of the first link of the text.
  static std::string getTargetByStr(const std::string& text);

  // The quest to follow as the HUD's trace shows it. `label` is a way-finding target (an HTML
  // caption in the future record); the optional ids are there for their kinds only.
  struct TraceInfo {
    std::string label;
    std::string icon;
    std::optional<int> questid;
    std::optional<int> npcId;
    std::optional<int> missionId;
    std::string text;
    int state = 0;     // 2 for a quest to hand in
    int isFuture = 0;  // 1 for the next main quest at a higher level
    int level = 0;
  };
  // The trace of an accepted quest by its condition kind; only `questid` without a kind.
  static TraceInfo getOneTaskInfo(int questId);
  // The trace of an acceptable quest: its giving NPC.
  static TraceInfo accpetNpcHTMLTextByIdPhone(int questId);
  // Sorts both lists, then: the first quest to hand in, else the first that is neither a
  // tower nor an elite quest, else the first of those, else the future main quest; none
  // without any.
  static std::optional<TraceInfo> getCurrTaskInfo();

  // One row of the phone quest panel. `target` is the way-finding target of the first link of
  // `need`; the future row (the next main quest at a higher level) has none and no `tableId`.
  struct PhoneEntry {
    std::string name;
    std::string need;
    std::string award;
    std::string target;
    int type = 0;  // the list: 0 accepted, 1 acceptable
    std::int32_t tableId = 0;
    int isFuture = 0;
    int level = 0;
  };
  // The rows of list 0 (accepted) or 1 (acceptable), each list sorted in place first; a quest
  // to hand in needs only the link to its hand-in NPC, and the future row heads list 1.
  static std::vector<PhoneEntry> getTaskPhoneData(int list);

 private:
  int playerLevel() const;

  std::int32_t m_lastAccepted = -1;
  StatusChange m_lastStatus;
};

}  // namespace town
