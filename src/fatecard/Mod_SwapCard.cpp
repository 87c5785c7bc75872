#include "fatecard/Mod_SwapCard.h"

#include "core/mvc/connection/Data.h"

namespace fatecard {

const core::ActionList& Mod_SwapCard::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_SwapCard::registerHandlers(core::Data&) {}

}  // namespace fatecard
