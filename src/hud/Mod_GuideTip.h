#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/Protocol.h"

namespace core {
class Data;
}  // namespace core

namespace hud {

// The table of module 17, the tutorial: unlock and tip pushes, the items it hands out, and
// the report of a tip done. Every reply reaches its parser raw.
class Mod_GuideTip {
 public:
  static constexpr const char* NAME = "Mod_GuideTip";
  static constexpr int MODULE = 17;

  static inline const core::ActionRecord Guide_Function_Open{
      .protocol_req = core::Protocol::DEFAULT,
      .protocol_res = core::Protocol::REC_FUNCTION_OPEN,
      .ignore = true,
      .module = MODULE,
      .action = 0};
  static inline const core::ActionRecord Guide_Tip_Open{
      .protocol_req = core::Protocol::REQ_TIP_OPENED,
      .protocol_res = core::Protocol::REC_TIP_OPEN,
      .ignore = true,
      .module = MODULE,
      .action = 1,
      .request = {core::DataUtils::IntUtil}};
  static inline const core::ActionRecord GUIDE_ITEM_GET{
      .protocol_req = core::Protocol::DEFAULT,
      .protocol_res = core::Protocol::RES_TIP_ITEM_GET,
      .ignore = true,
      .module = MODULE,
      .action = 2};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace hud
