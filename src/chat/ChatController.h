#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "chat/ChatData.h"
#include "core/mvc/connection/DataBase.h"
#include "core/mvc/registry/SubController.h"

namespace chat {

// The chat model's queries, and the one sender of chat lines.
class ChatController : public core::SubControllerWithOwnData<ChatData> {
 public:
  int linkFlag() const { return ownData->linkFlag(); }
  const std::shared_ptr<items::ItemBase>& linkItem() const { return ownData->linkItem(); }
  const std::shared_ptr<character::PetData>& linkPet() const { return ownData->linkPet(); }

  // Sends one line on the channel (SEND_CHAT) as given: the caller masks what must be masked.
  // The text travels in 128 bytes and the name in 32, each cut at a whole character; `guid` is
  // the own GUID on the world and family channels, the partner's on the private one.
  core::CallResult sendLine(int channel, std::string_view text, const std::string& guid,
                            std::string_view name);
};

}  // namespace chat
