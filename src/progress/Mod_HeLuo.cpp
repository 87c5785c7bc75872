/*
 * Gives an empty action list and binds nothing, as the claim has no reply.
 */
#include "progress/Mod_HeLuo.h"

#include "core/mvc/connection/Data.h"

namespace progress {

const core::ActionList& Mod_HeLuo::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_HeLuo::registerHandlers(core::Data&) {}

}  // namespace progress
