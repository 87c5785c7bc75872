#include "mission/Mod_Mission.h"

#include "core/mvc/connection/Data.h"

namespace mission {

const core::ActionList& Mod_Mission::Actions() {
  static const core::ActionList list{
      {"Enter_Mission", &Enter_Mission},
      {"Leave_Mission", &Leave_Mission},
  };
  return list;
}

void Mod_Mission::registerHandlers(core::Data&) {}

}  // namespace mission
