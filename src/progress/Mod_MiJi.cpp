#include "progress/Mod_MiJi.h"

#include "core/mvc/connection/Data.h"

namespace progress {

const core::ActionList& Mod_MiJi::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_MiJi::registerHandlers(core::Data&) {}

}  // namespace progress
