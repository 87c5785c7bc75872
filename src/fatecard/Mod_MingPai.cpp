#include "fatecard/Mod_MingPai.h"

#include "core/mvc/connection/Data.h"

namespace fatecard {

const core::ActionList& Mod_MingPai::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_MingPai::registerHandlers(core::Data&) {}

}  // namespace fatecard
