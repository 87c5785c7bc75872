#include "formation/Mod_Deploy.h"

#include "core/mvc/connection/Data.h"

namespace formation {

const core::ActionList& Mod_Deploy::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_Deploy::registerHandlers(core::Data&) {}

}  // namespace formation
