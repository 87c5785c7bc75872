/*
 * Supplies an empty action list for the tower's module and binds no handler.
 */
#include "challenge/Mod_Tower.h"

#include "core/mvc/connection/Data.h"

namespace challenge {

const core::ActionList& Mod_Tower::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_Tower::registerHandlers(core::Data&) {}

}  // namespace challenge
