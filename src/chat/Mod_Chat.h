#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace chat {

// The table of module 7; its records come with its features.
class Mod_Chat {
 public:
  static constexpr const char* NAME = "Mod_Chat";
  static constexpr int MODULE = 7;

  // A linked item or pet (request: owner GUID, item or pet GUID, flag 0 item / 1 pet; reply
  // raw, ChatData::updateLinkInfo).
  static inline const core::ActionRecord GET_LINK_INFO{
      .protocol_req = 145,
      .protocol_res = 146,
      .ignore = true,
      .module = MODULE,
      .action = 2,
      .request = {core::DataUtils::GuidUtil, core::DataUtils::GuidUtil, core::DataUtils::IntUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace chat
