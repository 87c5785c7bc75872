#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace fatecard {

// The table of module 9; its records come with its features.
class Mod_SwapCard {
 public:
  static constexpr const char* NAME = "Mod_SwapCard";
  static constexpr int MODULE = 9;

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace fatecard
