#pragma once

#include "core/protocols/ActionRecord.h"

namespace core {
class Data;
}  // namespace core

namespace familywar {

// The table of module 23; its records come with its features.
class Mod_FamilyWar {
 public:
  static constexpr const char* NAME = "Mod_FamilyWar";
  static constexpr int MODULE = 23;

  // The records named in lookups and descriptions, in their listed order.
  static const core::ActionList& Actions();
  // Binds the replies to the handlers of the data root's models.
  static void registerHandlers(core::Data& data);
};

}  // namespace familywar
