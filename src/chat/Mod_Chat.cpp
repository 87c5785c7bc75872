#include "chat/Mod_Chat.h"

#include "chat/ChatData.h"

#include "core/mvc/connection/Data.h"

namespace chat {

const core::ActionList& Mod_Chat::Actions() {
  static const core::ActionList list{{"GET_LINK_INFO", &GET_LINK_INFO}};
  return list;
}

void Mod_Chat::registerHandlers(core::Data& data) {
  const auto chat = data.createObject<ChatData>();
  data.registerDataCallback(GET_LINK_INFO,
                            [chat](const core::Reply& reply) { chat->updateLinkInfo(reply.body); });
}

}  // namespace chat
