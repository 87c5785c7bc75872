#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace escort {

// The table of module 11; its records come with its features.
class Mod_Take_Bible {
 public:
  static constexpr const char* NAME = "Mod_Take_Bible";
  static constexpr int MODULE = 11;

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace escort
