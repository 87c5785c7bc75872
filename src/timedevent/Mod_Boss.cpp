#include "timedevent/Mod_Boss.h"

#include "core/mvc/connection/Data.h"

namespace timedevent {

const core::ActionList& Mod_Boss::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_Boss::registerHandlers(core::Data&) {}

}  // namespace timedevent
