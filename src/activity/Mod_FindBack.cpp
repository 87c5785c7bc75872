#include "activity/Mod_FindBack.h"

#include "core/mvc/connection/Data.h"

namespace activity {

const core::ActionList& Mod_FindBack::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_FindBack::registerHandlers(core::Data&) {}

}  // namespace activity
