#include "chat/Mod_Friend.h"

#include "core/mvc/connection/Data.h"

namespace chat {

const core::ActionList& Mod_Friend::Actions() {
  static const core::ActionList list{{"FRINED_ACTION", &FRINED_ACTION}};
  return list;
}

void Mod_Friend::registerHandlers(core::Data&) {}

}  // namespace chat
