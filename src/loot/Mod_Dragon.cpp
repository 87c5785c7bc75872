#include "loot/Mod_Dragon.h"

#include "core/mvc/connection/Data.h"

namespace loot {

const core::ActionList& Mod_Dragon::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_Dragon::registerHandlers(core::Data&) {}

}  // namespace loot
