#include "chat/Mod_Mail.h"

#include "core/mvc/Data.h"

namespace chat {

const core::ActionList& Mod_Mail::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_Mail::registerHandlers(core::Data&) {}

}  // namespace chat
