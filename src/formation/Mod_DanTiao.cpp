#include "formation/Mod_DanTiao.h"

#include "core/mvc/connection/Data.h"

namespace formation {

const core::ActionList& Mod_DanTiao::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_DanTiao::registerHandlers(core::Data&) {}

}  // namespace formation
