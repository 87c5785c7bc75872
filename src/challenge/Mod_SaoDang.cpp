#include "challenge/Mod_SaoDang.h"

#include "core/mvc/connection/Data.h"

namespace challenge {

const core::ActionList& Mod_SaoDang::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_SaoDang::registerHandlers(core::Data&) {}

}  // namespace challenge
