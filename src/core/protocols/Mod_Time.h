#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace core {

// The server time module (24).
class Mod_Time {
 public:
  static constexpr const char* NAME = "Mod_Time";
  static constexpr int MODULE = 24;

  static inline const ActionRecord UpdateTime{
      .protocol_req = -1, .protocol_res = 3, .ignore = true, .module = MODULE, .action = 0};

  // The records named in lookups and descriptions, in their listed order.
  static const ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace core
