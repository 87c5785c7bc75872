#include "chat/Mod_Chat.h"

#include "core/mvc/connection/Data.h"

namespace chat {

const core::ActionList& Mod_Chat::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_Chat::registerHandlers(core::Data&) {}

}  // namespace chat
