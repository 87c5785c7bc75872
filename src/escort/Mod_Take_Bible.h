#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace escort {

// The table of module 11, the escort run.
class Mod_Take_Bible {
 public:
  static constexpr const char* NAME = "Mod_Take_Bible";
  static constexpr int MODULE = 11;

  // The road snapshot: the requester's counters and every runner.
  static inline const core::ActionRecord GET_PLAYERS{
      .protocol_req = 906, .protocol_res = 908, .ignore = true, .module = MODULE, .action = 0};
  // A new role for the next escort; the answer is its id.
  static inline const core::ActionRecord REFRESH_ROLE{.protocol_req = 909,
                                                      .protocol_res = 910,
                                                      .module = MODULE,
                                                      .action = 1,
                                                      .response = {core::DataUtils::IntUtil}};
  // Starts the own escort; the runner arrives as a runner change.
  static inline const core::ActionRecord START{
      .protocol_req = 911, .module = MODULE, .action = 2};
  // A runner joins, changes or leaves the road (push only).
  static inline const core::ActionRecord ADD_PLAYER{
      .protocol_res = 913, .ignore = true, .module = MODULE, .action = 3};
  // Robbing a runner: the escort owner's GUID. The report comes as reply 401 of the mission fight.
  static inline const core::ActionRecord ROB_PLAYER{.protocol_req = 916,
                                                    .protocol_res = 401,
                                                    .ignore = true,
                                                    .module = MODULE,
                                                    .action = 4,
                                                    .request = {core::DataUtils::GuidUtil}};
  // The own GUID and the option: 0 takes 10 minutes off, 1 ends the run.
  static inline const core::ActionRecord Vip_Speed_Up{
      .protocol_req = 921,
      .ignore = true,
      .module = MODULE,
      .action = 5,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::ByteUtil}};
  // The next role becomes the best one. Shares action 5, so the repeat guard takes both as one.
  static inline const core::ActionRecord Vip_Refresh_To_Top{
      .protocol_req = 924, .ignore = true, .module = MODULE, .action = 5};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the snapshot, the refresh answer and the runner change to the escort model.
  static void registerHandlers(core::Data& data);
};

}  // namespace escort
