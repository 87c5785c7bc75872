/*
 * Names the chat actions for lookup and binds the two that bring data in to their ChatData
 * readers.
 */
#include "chat/Mod_Chat.h"

#include "chat/ChatData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"

namespace chat {

const core::ActionList& Mod_Chat::Actions() {
  // Entries hold the addresses of the action ids, not copies of their values.
  static const core::ActionList list{{"SEND_CHAT", &SEND_CHAT},
                                     {"RECEIVE_CHAT", &RECEIVE_CHAT},
                                     {"GET_LINK_INFO", &GET_LINK_INFO}};
  return list;
}

void Mod_Chat::registerHandlers(core::Data& data) {
  core::bindStrictReader(data, RECEIVE_CHAT, &ChatData::receiveMessage);
  core::bindStrictReader(data, GET_LINK_INFO, &ChatData::updateLinkInfo);
}

}  // namespace chat
