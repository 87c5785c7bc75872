#include "challenge/Mod_SuperSport.h"

#include "core/mvc/connection/Data.h"

namespace challenge {

const core::ActionList& Mod_SuperSport::Actions() {
  static const core::ActionList list{{"CHALLENGE", &CHALLENGE}};
  return list;
}

void Mod_SuperSport::registerHandlers(core::Data&) {}

}  // namespace challenge
