#include "escort/Mod_Take_Bible.h"

#include "core/mvc/connection/Data.h"

namespace escort {

const core::ActionList& Mod_Take_Bible::Actions() {
  static const core::ActionList list{{"ROB_PLAYER", &ROB_PLAYER}};
  return list;
}

void Mod_Take_Bible::registerHandlers(core::Data&) {}

}  // namespace escort
