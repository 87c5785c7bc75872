#include "activity/Mod_LoginGift.h"

#include "core/mvc/connection/Data.h"

namespace activity {

const core::ActionList& Mod_LoginGift::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_LoginGift::registerHandlers(core::Data&) {}

}  // namespace activity
