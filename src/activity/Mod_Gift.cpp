#include "activity/Mod_Gift.h"

#include "core/mvc/connection/Data.h"

namespace activity {

const core::ActionList& Mod_Gift::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_Gift::registerHandlers(core::Data&) {}

}  // namespace activity
