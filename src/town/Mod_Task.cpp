/*
 * Names the eight quest records for lookup and routes four server replies to the quest model. Each
 * handler passes the raw body on, so the model does the parsing. SubmitTask, CanceledTask and
 * Conversation get no handler here.
 */
#include "town/Mod_Task.h"

#include "core/mvc/connection/Data.h"
#include "town/TaskData.h"

namespace town {

const core::ActionList& Mod_Task::Actions() {
  static const core::ActionList list{
      {"UpdateTask", &UpdateTask},
      {"UpdateTaskStatus", &UpdateTaskStatus},
      {"UpdateTaskParams", &UpdateTaskParams},
      {"SubmitTask", &SubmitTask},
      {"CanceledTask", &CanceledTask},
      {"Conversation", &Conversation},
      {"AcceptedTask", &AcceptedTask},
      {"AcceptTask", &AcceptTask},
  };
  return list;
}

void Mod_Task::registerHandlers(core::Data& data) {
  const auto task = data.task();
  data.registerDataCallback(UpdateTask,
                            [task](const core::Reply& reply) { task->UpdateTask(reply.body); });
  data.registerDataCallback(
      UpdateTaskStatus, [task](const core::Reply& reply) { task->UpdateTaskStatus(reply.body); });
  data.registerDataCallback(
      UpdateTaskParams, [task](const core::Reply& reply) { task->UpdateTaskParams(reply.body); });
  // The one handler whose names differ: reply 511 arrives under AcceptTask and is read by the
  // model's AcceptedTask. QuestRequests::accept puts its listener on this same record.
  data.registerDataCallback(AcceptTask,
                            [task](const core::Reply& reply) { task->AcceptedTask(reply.body); });
}

}  // namespace town
