// The character panel's requests of the development server's game session.
#include <algorithm>

#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/ItemStore.h"
#include "role/RoleDetailInfoView.h"

namespace devserver {

namespace {

using character::Mod_Home;
using character::Mod_Player;
using core::DataUtils;

// Carried-pet slot k, counted from 0, costs 100 ingots for each slot past the fifth.
int petSlotsPrice(int from, int lastIndex) {
  int price = 0;
  for (int slot = from; slot <= lastIndex; ++slot) price += 100 * (slot - 4);
  return price;
}

}  // namespace

std::map<int, GameSession::Handler> GameSession::roleHandlers() {
  return {
      {Mod_Home::PET_RECRUIT_ACTION.protocol_req,
       {&Mod_Home::PET_RECRUIT_ACTION, {}, &GameSession::onRecruitAction}},
  };
}

void GameSession::takeOff(int slot, const std::string& guid) {
  ItemStore& items = m_accounts.items();
  std::optional<StoredItem> item =
      m_role.empty() ? std::nullopt : items.at(m_role, ItemStore::EQUIP, slot);
  const int toSlot = item ? items.firstFree(m_role, ItemStore::BAG) : -1;
  if (!item || item->guid != guid || toSlot < 0) {
    return log("refused " + describe(Mod_Player::UseItem) + " taking off slot " +
               std::to_string(slot) + (item && toSlot < 0 ? ": the bag is full" : ""));
  }
  items.remove(m_role, ItemStore::EQUIP, slot);
  item->container = ItemStore::BAG;
  item->slot = toSlot;
  items.put(m_role, *item);
  log("answered " + describe(Mod_Player::UseItem) + ": took off " + guid + " to bag slot " +
      std::to_string(toSlot));
  platform::ByteArray moved;
  moved.setEndian(platform::Endian::Little);
  moved.writeByte(ItemStore::EQUIP);
  moved.writeByte(slot);
  DataUtils::write(DataUtils::GuidUtil, guid, moved);
  moved.writeByte(ItemStore::BAG);
  moved.writeByte(toSlot);
  sendFrame(Mod_Player::ItemPostionChange.protocol_res, moved);
  // The update comes after the move, so the listeners of the reply see the item in the bag.
  platform::ByteArray updated;
  updated.setEndian(platform::Endian::Little);
  updated.writeByte(ItemStore::BAG);
  DataUtils::write(DataUtils::GuidUtil, guid, updated);
  updated.writeShort(0);  // no field changed
  updated.writeInt(item->tableId);
  updated.writeByte(toSlot);
  updated.writeByte(1);  // no gain to announce
  sendFrame(Mod_Player::UseItem.protocol_res, updated);
}

void GameSession::openPetSlots(int lastIndex) {
  const int size = m_role.empty() ? 0 : m_accounts.petSlots(m_role);
  const std::string where = " for the carried pets up to slot " + std::to_string(lastIndex);
  if (m_role.empty() || lastIndex < size || lastIndex >= Accounts::MAX_PET_SLOTS) {
    return log("refused " + describe(Mod_Player::OpenBox) + where);
  }
  const int price = petSlotsPrice(size, lastIndex);
  if (!chargeIngots(price, describe(Mod_Player::OpenBox) + where)) return;
  m_accounts.setPetSlots(m_role, lastIndex + 1);
  log("answered " + describe(Mod_Player::OpenBox) + where + ": " + std::to_string(price) +
      " ingots");
  if (const auto role = m_accounts.findByGuid(m_role)) sendPets(*role);
}

void GameSession::onRecruitAction(const core::ValueList& values) {
  const std::string name = std::string(Mod_Home::NAME) + " PET_RECRUIT_ACTION";
  if (m_role.empty()) return log("refused " + name + ": no role");
  // Only carried pets are kept here; each listed one is found by its GUID and released from
  // the slot it is stored in.
  const std::vector<PetRow> pets = m_accounts.pets(m_role);
  std::vector<PetRow> released;
  for (const core::Value& entry : values.at(0).asList()) {
    const core::ValueList& record = entry.asList();
    const int operation = static_cast<int>(record.at(0).asInt());
    const std::string guid = record.at(3).asText();
    const auto pet = std::find_if(pets.begin(), pets.end(),
                                  [&guid](const PetRow& row) { return row.guid == guid; });
    if (operation != role::RoleDetailInfoView::ZOO_REQUEST_DROP_BAG_PET || pet == pets.end() ||
        !m_accounts.releasePet(m_role, guid)) {
      log("refused " + name + ": operation " + std::to_string(operation) + " of " + guid);
      continue;
    }
    released.push_back(*pet);
  }
  if (released.empty()) return;
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeByte(character::PetData::PET_VECTOR_LIST);
  body.writeByte(static_cast<int>(released.size()));
  for (const PetRow& pet : released) {
    body.writeByte(pet.slot);
    DataUtils::write(DataUtils::GuidUtil, pet.guid, body);
  }
  log("answered " + name + ": released " + std::to_string(released.size()) + " pets");
  sendFrame(Mod_Player::PET_DELETE.protocol_res, body);
}

}  // namespace devserver
