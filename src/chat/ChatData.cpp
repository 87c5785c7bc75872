#include "chat/ChatData.h"

#include <optional>

#include "character/PetData.h"
#include "items/ItemBase.h"
#include "platform/core/ByteArray.h"

namespace chat {

void ChatData::updateLinkInfo(platform::ByteArray& body) {
  const int flag = body.readInt();
  if (flag != LINK_ITEM) {
    auto pet = std::make_shared<character::PetData>();
    pet->formatData(body);
    m_linkPet = std::move(pet);
    m_linkFlag = flag;
    return;
  }
  const int tableId = body.readInt();
  const std::optional<items::ItemBase::Record> record =
      items::ItemBase::readRecord(items::ItemBase::getItemClass(tableId), body);
  if (!record) return;
  auto item = items::ItemBase::CreateItem(tableId, false);
  if (!item) return;
  item->applyRecord(*record);
  m_linkItem = std::move(item);
  m_linkFlag = flag;
}

}  // namespace chat
