#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace commerce {

// The table of module 22; its records come with its features.
class Mod_Rank {
 public:
  static constexpr const char* NAME = "Mod_Rank";
  static constexpr int MODULE = 22;

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace commerce
