#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace family {

// The table of module 19; its records come with its features.
class Mod_Family {
 public:
  static constexpr const char* NAME = "Mod_Family";
  static constexpr int MODULE = 19;

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace family
