#include "town/Mod_Npc.h"

#include "core/mvc/connection/Data.h"

namespace town {

const core::ActionList& Mod_Npc::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_Npc::registerHandlers(core::Data&) {}

}  // namespace town
