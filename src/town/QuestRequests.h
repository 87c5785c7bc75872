#pragma once

#include <functional>

#include "core/mvc/connection/DataBase.h"

namespace core {
class Data;
}  // namespace core

namespace town {

// The quest requests of the NPC dialog, each with a listener that acts on the server's
// answer for the quest asked for, once. A new request of a kind replaces the listener of the
// one before; a refused request (an operation result) leaves its listener waiting.
class QuestRequests {
 public:
  // Sends AcceptTask [npc, quest]; `onAccepted` runs at the first 511 of that quest, be it the
  // answer or a push. 511s of other quests leave it waiting.
  static core::CallResult accept(core::Data& data, int npcId, int questId,
                                 std::function<void()> onAccepted);
  // Sends SubmitTask [npc, quest, -1]. Nothing shows before the server answers: at the first
  // 515 with status 4 for that quest the pop-up tip QuestCompleted (text 3284) shows and
  // `onDone` runs (the hand-in effect).
  static core::CallResult submit(core::Data& data, int npcId, int questId,
                                 std::function<void()> onDone);
};

}  // namespace town
