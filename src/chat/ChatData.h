#pragma once

#include <memory>

#include "chat/ChatRecord.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace character {
class PetData;
}
namespace items {
class ItemBase;
}

namespace chat {

// The chat model: the line that arrived last and the item or pet of the last link asked about.
class ChatData : public core::SubData {
 public:
  static constexpr int LINK_ITEM = 0;
  static constexpr int LINK_PET = 1;

  // Push 801 (raw) into the chat record. False, the record unchanged, for a body that ends
  // early.
  bool receiveMessage(platform::ByteArray& body);
  // The reply to GET_LINK_INFO (raw): the flag, then for an item its table id and the item
  // record, for a pet the pet record. False for a body that ends early, or an item id of no
  // item class (the previous item is released all the same).
  bool updateLinkInfo(platform::ByteArray& body);

  // The one chat record, refilled by every line.
  ChatRecord& record() { return m_record; }
  int linkFlag() const { return m_linkFlag; }
  const std::shared_ptr<items::ItemBase>& linkItem() const { return m_linkItem; }
  const std::shared_ptr<character::PetData>& linkPet() const { return m_linkPet; }

 private:
  ChatRecord m_record;
  int m_linkFlag = LINK_ITEM;
  std::shared_ptr<items::ItemBase> m_linkItem;
  std::shared_ptr<character::PetData> m_linkPet;
};

}  // namespace chat
