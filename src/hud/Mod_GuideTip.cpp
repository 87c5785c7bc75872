#include "hud/Mod_GuideTip.h"

#include "core/mvc/connection/Data.h"

namespace hud {

const core::ActionList& Mod_GuideTip::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_GuideTip::registerHandlers(core::Data&) {}

}  // namespace hud
