#include "commerce/Mod_Rank.h"

#include "core/mvc/connection/Data.h"

namespace commerce {

const core::ActionList& Mod_Rank::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_Rank::registerHandlers(core::Data&) {}

}  // namespace commerce
