#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/Protocol.h"

namespace core {
class Data;
}  // namespace core

namespace town {

// The table of module 5 (quests). Every reply reaches its reader raw; the server pushes the
// quest state, and answers the requests only with pushes and operation results.
class Mod_Task {
 public:
  static constexpr const char* NAME = "Mod_Task";
  static constexpr int MODULE = 5;

  // The whole quest state, pushed.
  static inline const core::ActionRecord UpdateTask{
      .protocol_req = -1, .protocol_res = 507, .ignore = true, .module = MODULE, .action = 0};
  // One quest's new status, pushed.
  static inline const core::ActionRecord UpdateTaskStatus{
      .protocol_req = -1, .protocol_res = 515, .ignore = true, .module = MODULE, .action = 1};
  // One quest's progress, pushed.
  static inline const core::ActionRecord UpdateTaskParams{
      .protocol_req = -1, .protocol_res = 514, .ignore = true, .module = MODULE, .action = 2};
  // NPC id, quest id, -1.
  static inline const core::ActionRecord SubmitTask{
      .protocol_req = 509,
      .protocol_res = -1,
      .ignore = true,
      .module = MODULE,
      .action = 3,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // Quest id; operation result 20 confirms.
  static inline const core::ActionRecord CanceledTask{.protocol_req = 510,
                                                      .protocol_res = -1,
                                                      .ignore = true,
                                                      .module = MODULE,
                                                      .action = 4,
                                                      .request = {core::DataUtils::IntUtil}};
  // Never sent.
  static inline const core::ActionRecord Conversation{
      .protocol_req = 517,
      .protocol_res = 518,
      .ignore = true,
      .module = MODULE,
      .action = 5,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil},
      .response = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};
  // Names reply 511 too but is never bound: every 511 goes to AcceptTask.
  static inline const core::ActionRecord AcceptedTask{
      .protocol_req = -1, .protocol_res = 511, .ignore = true, .module = MODULE, .action = 6};
  // NPC id, quest id; reply 511, also when pushed unasked.
  static inline const core::ActionRecord AcceptTask{
      .protocol_req = 508,
      .protocol_res = 511,
      .ignore = true,
      .module = MODULE,
      .action = 7,
      .request = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace town
