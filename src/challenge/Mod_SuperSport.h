#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace challenge {

// The table of module 15; its records come with its features.
class Mod_SuperSport {
 public:
  static constexpr const char* NAME = "Mod_SuperSport";
  static constexpr int MODULE = 15;

  // A challenge: the opponent's GUID and the challenged flag (1 or 0). The report comes as reply
  // 401 of the mission fight.
  static inline const core::ActionRecord CHALLENGE{
      .protocol_req = 955,
      .ignore = true,
      .module = MODULE,
      .action = 1,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};
  // A stored report: its owner's GUID, its share label and data (128 and 260 bytes as the sender
  // cut them). The report comes as reply 401 of the mission fight.
  static inline const core::ActionRecord VIEW_REPORT{
      .protocol_req = 966,
      .ignore = true,
      .module = MODULE,
      .action = 4,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::MultiByteUtil,
                  core::DataUtils::MultiByteUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace challenge
