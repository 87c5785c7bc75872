#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/Protocol.h"

namespace core {
class Data;
}  // namespace core

namespace hud {

// The table of module 17, the tutorial; its other records come with the guide.
class Mod_GuideTip {
 public:
  static constexpr const char* NAME = "Mod_GuideTip";
  static constexpr int MODULE = 17;

  // Push 1000: a function was unlocked.
  static inline const core::ActionRecord Guide_Function_Open{
      .protocol_res = core::Protocol::REC_FUNCTION_OPEN,
      .ignore = true,
      .module = MODULE,
      .action = 0};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace hud
