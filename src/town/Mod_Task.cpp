#include "town/Mod_Task.h"

#include "core/mvc/connection/Data.h"

namespace town {

const core::ActionList& Mod_Task::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_Task::registerHandlers(core::Data&) {}

}  // namespace town
