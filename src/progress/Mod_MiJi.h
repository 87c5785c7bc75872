#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace progress {

// The table of module 28, the daily guide: the request of today's counts of six features.
class Mod_MiJi {
 public:
  static constexpr const char* NAME = "Mod_MiJi";
  static constexpr int MODULE = 28;

  // No values; the reply 1006 is twelve ints, read raw by the guide's model.
  static inline const core::ActionRecord REQUEST_DATA{
      .protocol_req = 1003, .protocol_res = 1006, .ignore = true, .module = MODULE, .action = 0};

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the count reply to the guide's model, which takes it only whole.
  static void registerHandlers(core::Data& data);
};

}  // namespace progress
