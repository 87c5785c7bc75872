#include "familywar/Mod_FamilyWar.h"

#include "core/mvc/connection/Data.h"

namespace familywar {

const core::ActionList& Mod_FamilyWar::Actions() {
  static const core::ActionList list{{"PREPARE_ENTER_SCENE", &PREPARE_ENTER_SCENE}};
  return list;
}

void Mod_FamilyWar::registerHandlers(core::Data&) {}

}  // namespace familywar
