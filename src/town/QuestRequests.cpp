/*
 * Sends the accept and hand-in requests of quests and waits for the server message that confirms
 * the quest in question. Each request kind has one listener slot in the run context's state. The
 * listeners read no reply themselves: they check what the quest model last recorded.
 */
#include "town/QuestRequests.h"

#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/utils/LangManager.h"
#include "town/Mod_Task.h"
#include "town/TaskData.h"

namespace town {

namespace {

constexpr int kQuestCompletedText = 3284;

struct State {
  core::DataListener accepting;
  core::DataListener submitting;
};

State& state() { return core::RunContext::current().get<State>(); }

// Puts a listener on the record in place of the one pending in `slot`; once `answered`
// holds, it removes itself and runs `then`.
void listenOnce(core::Data& data, const core::ActionRecord& record, core::DataListener State::*slot,
                std::function<bool()> answered, std::function<void()> then) {
  // The old listener is cancelled on the record passed now, so a slot must always be used with the
  // same record.
  core::DataListener& pending = state().*slot;
  if (pending) data.cancelPatch(record, pending);
  // Holds data by reference and the record by address, so both must outlive the wait.
  pending = core::DataListener([&data, &record, slot, answered, then] {
    if (!answered()) return;
    data.cancelPatch(record, state().*slot);
    // Cleared before the follow-up runs, so a request made from it finds the slot free.
    state().*slot = {};
    if (then) then();
  });
  data.patch(record, pending);
}

}  // namespace

core::CallResult QuestRequests::accept(core::Data& data, int npcId, int questId,
                                       std::function<void()> onAccepted) {
  const core::CallResult sent = data.call(Mod_Task::AcceptTask, {}, {npcId, questId});
  // A request that was not sent leaves the listener of the previous one in place.
  if (sent != core::CallResult::Sent) return sent;
  const auto task = data.task();
  listenOnce(
      data, Mod_Task::AcceptTask, &State::accepting,
      [task, questId] { return task->lastAcceptedId() == questId; }, std::move(onAccepted));
  return sent;
}

core::CallResult QuestRequests::submit(core::Data& data, int npcId, int questId,
                                       std::function<void()> onDone) {
  const core::CallResult sent = data.call(Mod_Task::SubmitTask, {}, {npcId, questId, -1});
  if (sent != core::CallResult::Sent) return sent;
  const auto task = data.task();
  // SubmitTask has no reply number of its own, so the wait is on the status push. A push for
  // another quest, or one with another status, keeps it waiting.
  listenOnce(
      data, Mod_Task::UpdateTaskStatus, &State::submitting,
      [task, questId] {
        const auto& change = task->lastStatusChange();
        return change.questId == questId && change.status == TaskData::STATUS_DONE;
      },
      [onDone = std::move(onDone)] {
        // Without a view only the tip is left out; the callback still runs.
        if (core::View::hasInstance()) {
          core::View::getInstance().showTip(core::LangManager::Text(kQuestCompletedText));
        }
        if (onDone) onDone();
      });
  return sent;
}

}  // namespace town
