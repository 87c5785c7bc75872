/*
 * Binds the two incoming mail records to their MailData readers and hands out an empty action
 * list.
 */
#include "chat/mail/Mod_Mail.h"

#include "chat/mail/MailData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"

namespace chat {

const core::ActionList& Mod_Mail::Actions() {
  static const core::ActionList list;
  return list;
}

// The three records without a protocol_res get no reader.
void Mod_Mail::registerHandlers(core::Data& data) {
  core::bindStrictReader(data, OPEN_MAIL, &MailData::updateMailList);
  core::bindStrictReader(data, HAS_NEW_MAIL, &MailData::updateNewMail);
}

}  // namespace chat
