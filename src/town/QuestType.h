#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/CustomObject.h"

namespace town {

// The quests and their dialogs of the game configuration (sections `Quests` with rows `Quest`
// and `QuestDialogs` with rows `QuestDialog`). Both sections stay in the document; a row is
// read into a shared record on its first lookup; every id without a row shares one empty
// record.
class QuestType {
 public:
  using Record = core::CustomObject::Record;

  static inline const std::vector<std::string> Quest_DATA_FORMAT = {"id",
                                                                    "type",
                                                                    "level",
                                                                    "preTaskId",
                                                                    "name",
                                                                    "desc",
                                                                    "taskTracking",
                                                                    "timesPerDay",
                                                                    "updatatime",
                                                                    "accpetTaskDialogId",
                                                                    "undoneTaskDialogId",
                                                                    "commitTaskDialogId",
                                                                    "item",
                                                                    "itemNum",
                                                                    "accpetTaskNpcId",
                                                                    "commitTaskNpcId",
                                                                    "gold",
                                                                    "money",
                                                                    "jinLingZhu",
                                                                    "muLingZhu",
                                                                    "shuiLingZhu",
                                                                    "huoLingZhu",
                                                                    "tuLingZhu",
                                                                    "exp",
                                                                    "expPet",
                                                                    "Activity",
                                                                    "copySceneId",
                                                                    "copySceneItemId",
                                                                    "targetNpcID",
                                                                    "targetNpcDiglogID",
                                                                    "bshow",
                                                                    "encourageItemId",
                                                                    "encourageItemNum",
                                                                    "encourageOptionalItemId",
                                                                    "encourageOptionalItemNum",
                                                                    "monsterId",
                                                                    "monsterNum",
                                                                    "needItemId",
                                                                    "needItemNum",
                                                                    "monsterName",
                                                                    "sceneID",
                                                                    "guideid",
                                                                    "pet",
                                                                    "skill",
                                                                    "pata",
                                                                    "matrixid",
                                                                    "matrixlevel",
                                                                    "acceptTaskVideoId",
                                                                    "acceptTaskVideoFile",
                                                                    "commitTaskVideoId",
                                                                    "commitTaskVideoFile"};
  static inline const std::vector<std::string> QuestDialog_DATA_FORMAT = {
      "id",      "text",  "npcicon", "answer1", "type1", "result1",
      "answer2", "type2", "result2", "answer3", "type3", "result3"};

  // Keeps the first section of each kind; the caches of an earlier document go.
  static void init();

  static const Record& getQuest(int id);
  static const Record& getQuestDialog(int id);
  // The quests whose `level` (as a number) is at most level, or level + interval when
  // interval is not -1: the records getQuest hands out, highest id first.
  static std::vector<const Record*> getQuestListByLevel(int level, int interval = -1);

  // An attribute read as a number, as the rows compare them: "" is 0, "-1" is -1.
  static int number(const Record& record, const std::string& name);
  // Whether the attribute reads as -1, the mark of an unused condition.
  static bool unset(const Record& record, const std::string& name);
};

}  // namespace town
