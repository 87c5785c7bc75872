#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace challenge {

// The table of module 18; its records come with its features.
class Mod_Tower {
 public:
  static constexpr const char* NAME = "Mod_Tower";
  static constexpr int MODULE = 18;

  // The tower's battle report, pushed by the server; never sent.
  static inline const core::ActionRecord WAR_REPORT{
      .protocol_res = 412, .ignore = true, .module = MODULE, .action = 1};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace challenge
