#pragma once

#include "core/protocols/ActionRecord.h"
#include "core/protocols/DataUtils.h"

namespace core {
class Data;
}  // namespace core

namespace timedevent {

// The table of module 10; its records come with its features.
class Mod_Boss {
 public:
  static constexpr const char* NAME = "Mod_Boss";
  static constexpr int MODULE = 10;

  // Push 925: the world-boss event opens (1) or closes, with its boss scene's id.
  static inline const core::ActionRecord ACTIVITY_SWITCH{
      .protocol_req = -1,
      .protocol_res = 925,
      .module = MODULE,
      .action = 20,
      .response = {core::DataUtils::IntUtil, core::DataUtils::IntUtil}};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace timedevent
