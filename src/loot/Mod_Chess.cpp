#include "loot/Mod_Chess.h"

#include "core/mvc/connection/Data.h"

namespace loot {

const core::ActionList& Mod_Chess::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_Chess::registerHandlers(core::Data&) {}

}  // namespace loot
