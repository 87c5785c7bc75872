/*
 * Decodes two raw message bodies into the chat model: an arriving chat line, and the answer about
 * a linked item or pet. The sequence of reads is the layout of the body, so the reads must not be
 * reordered.
 */
#include "chat/ChatData.h"

#include <optional>

#include "character/PetData.h"
#include "character/PlayerData.h"
#include "character/RoleType.h"
#include "core/mvc/connection/Data.h"
#include "items/ItemBase.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"

namespace chat {

namespace {

constexpr std::size_t kNameSize = 32;
constexpr std::size_t kFaceSize = 10;

}  // namespace

bool ChatData::receiveMessage(platform::ByteArray& body) {
  // The reads fill a copy that replaces the record after the last of them, so a body that breaks
  // off midway leaves the previous line whole. Fields not read here keep their old values.
  ChatRecord line = m_record;
  line.messageType = body.readInt();
  const std::size_t length = body.readUnsignedByte();
  line.message = length == 0 ? "" : body.readUTFBytes(length);
  const int modelId = body.readInt();
  line.uid = readGuid(body);
  line.name = body.readUTFBytes(kNameSize);
  line.extraId = body.readInt();
  line.paramId = body.readInt();
  line.familyguid = readGuid(body);
  const bool faces = body.readUnsignedByte() != 0;
  // The two face lists are read only when the flag byte is non-zero; otherwise both become empty.
  line.eipIds = faces ? body.readUTFBytes(kFaceSize) : "";
  line.eipIndexs = faces ? body.readUTFBytes(kFaceSize) : "";
  line.sex = character::RoleType::getRoleGender(modelId);
  line.icon = launcher::URI::getRoleIconUrl(character::RoleType::getRoleSign(modelId));
  line.isSelf = data() != nullptr && line.uid == data()->player()->playerId;
  m_record = std::move(line);
  return true;
}

bool ChatData::updateLinkInfo(platform::ByteArray& body) {
  const int flag = body.readInt();
  if (flag != LINK_ITEM) {
    // One pet record, made on the first pet reply and refilled by the later ones.
    const auto pet = m_linkPet ? m_linkPet : std::make_shared<character::PetData>();
    pet->formatData(body);
    m_linkPet = pet;
    m_linkFlag = flag;
    return true;
  }
  const int tableId = body.readInt();
  const std::optional<items::ItemBase::Record> record =
      items::ItemBase::readRecord(items::ItemBase::getItemClass(tableId), body);
  // The new record is read before the old item is given up. Without a record the method ends with
  // the flag set and no linked item.
  items::ItemBase::DestroyItem(m_linkItem);
  m_linkItem.reset();
  m_linkFlag = flag;
  if (!record) return false;
  m_linkItem = items::ItemBase::CreateItem(tableId, false);
  m_linkItem->applyRecord(*record);
  return true;
}

}  // namespace chat

namespace core {

std::shared_ptr<chat::ChatData> Data::chat() { return createObject<chat::ChatData>(); }

}  // namespace core
