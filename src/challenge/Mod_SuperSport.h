#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace challenge {

// The table of module 15, the arena. Every record is raw; a fight (a challenge or a stored
// report) is answered by reply 401 of the mission fight.
class Mod_SuperSport {
 public:
  static constexpr const char* NAME = "Mod_SuperSport";
  static constexpr int MODULE = 15;

  // The arena info: own rank, award, counters, the opponents and the newest reports.
  static inline const core::ActionRecord GET_INFO{
      .protocol_req = 952, .protocol_res = 954, .ignore = true, .module = MODULE, .action = 0};
  // A challenge: the opponent's GUID and the challenged flag (1 or 0).
  static inline const core::ActionRecord CHALLENGE{
      .protocol_req = 955,
      .ignore = true,
      .module = MODULE,
      .action = 1,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};
  // The own GUID and the operation: 0 clears the cool-down, 1 buys one challenge.
  static inline const core::ActionRecord OPERATE{
      .protocol_req = 961,
      .ignore = true,
      .module = MODULE,
      .action = 2,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::ByteUtil}};
  // The arena ranking.
  static inline const core::ActionRecord GET_RANK_LIST{
      .protocol_req = 964, .protocol_res = 965, .ignore = true, .module = MODULE, .action = 3};
  // A stored report: its owner's GUID, its label and data (128 and 260 bytes).
  static inline const core::ActionRecord VIEW_REPORT{
      .protocol_req = 966,
      .ignore = true,
      .module = MODULE,
      .action = 4,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::MultiByteUtil,
                  core::DataUtils::MultiByteUtil}};
  // The cool-down was cleared; never sent, its body is not read.
  static inline const core::ActionRecord CLEAR_CD_SUC{
      .protocol_res = 970, .ignore = true, .module = MODULE, .action = 5};

  static constexpr int LABEL_SIZE = 128;
  static constexpr int DATA_SIZE = 260;

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the info, ranking and clearing replies to the arena model's parsers.
  static void registerHandlers(core::Data& data);
};

}  // namespace challenge
