#include "family/Mod_Family.h"

#include "core/mvc/connection/Data.h"

namespace family {

const core::ActionList& Mod_Family::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_Family::registerHandlers(core::Data&) {}

}  // namespace family
