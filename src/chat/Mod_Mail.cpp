/*
 * Connects reply 981 to the mail model, which gets the raw body and reads it itself; the list for
 * lookups is empty.
 */
#include "chat/Mod_Mail.h"

#include "chat/MailData.h"
#include "core/mvc/connection/Data.h"

namespace chat {

const core::ActionList& Mod_Mail::Actions() {
  static const core::ActionList list;
  return list;
}

void Mod_Mail::registerHandlers(core::Data& data) {
  const auto mail = data.createObject<MailData>();
  data.registerDataCallback(OPEN_MAIL,
                            [mail](const core::Reply& reply) { mail->updateMailList(reply.body); });
}

}  // namespace chat
