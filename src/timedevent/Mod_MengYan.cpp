#include "timedevent/Mod_MengYan.h"

#include "core/mvc/connection/Data.h"

namespace timedevent {

const core::ActionList& Mod_MengYan::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_MengYan::registerHandlers(core::Data&) {}

}  // namespace timedevent
