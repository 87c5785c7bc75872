// The character panel's requests of the development server's game session.
#include <algorithm>

#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/protocols/DataUtils.h"
#include "crafting/PetRecruitView.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/ItemStore.h"
#include "devserver/PetGrowthStore.h"
#include "role/PetPointOperateEnum.h"

namespace devserver {

namespace {

using character::Mod_Home;
using character::Mod_Player;
using core::DataUtils;

// The ascension rows of the stand-in game configuration's PetGetLevels, by the pet's level:
// the price when no free ascension is left, the levels it adds, the surcharge past the
// player's level.
struct Ascension {
  // Compared for equality, not as a lower bound: a pet of level 15 matches no row and cannot
  // ascend until it reaches 20.
  int level;
  int costvalue;
  int feisheng;
  int gold;
};
constexpr Ascension kAscensions[] = {
    {1, 20, 5, 10}, {10, 30, 5, 10}, {20, 50, 5, 20}, {30, 80, 10, 30}, {40, 100, 10, 50},
};

// Carried-pet slot k, counted from 0, costs 100 ingots for each slot past the fifth.
int petSlotsPrice(int from, int lastIndex) {
  int price = 0;
  // With five slots open, going up to index 7 adds 100, 200 and 300, which makes 600 ingots. Index
  // 4 costs nothing.
  for (int slot = from; slot <= lastIndex; ++slot) price += 100 * (slot - 4);
  return price;
}

}  // namespace

std::map<int, GameSession::Handler> GameSession::roleHandlers() {
  return {
      {Mod_Home::PET_RECRUIT_ACTION.protocol_req,
       {&Mod_Home::PET_RECRUIT_ACTION, {}, &GameSession::onRecruitAction}},
      {Mod_Player::REFRESH_PET_POINT.protocol_req,
       {&Mod_Player::REFRESH_PET_POINT, {}, &GameSession::onRefreshPetPoint}},
      {Mod_Player::REQUEST_PET_FLY.protocol_req,
       {&Mod_Player::REQUEST_PET_FLY, {}, &GameSession::onPetFly}},
  };
}

// Moves a worn item to the first free bag slot and tells the client in two frames, the move and
// then the item's update.
void GameSession::takeOff(int slot, const std::string& guid) {
  ItemStore& items = m_accounts.items();
  std::optional<StoredItem> item =
      m_role.empty() ? std::nullopt : items.at(m_role, ItemStore::EQUIP, slot);
  // A negative slot stands for a full bag. It is looked up only if the equipment slot holds an
  // item.
  const int toSlot = item ? items.firstFree(m_role, ItemStore::BAG) : -1;
  // The GUID has to match the item really worn in that slot, so an outdated request does not take
  // off whatever was put there since.
  if (!item || item->guid != guid || toSlot < 0) {
    return log("refused " + describe(Mod_Player::UseItem) + " taking off slot " +
               std::to_string(slot) + (item && toSlot < 0 ? ": the bag is full" : ""));
  }
  // The old place is cleared while the slot number is still the old one; the local copy is then
  // given its new container and slot and stored.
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

// Opens all slots from the first closed one up to lastIndex, which counts from 0 while the stored
// size is a number of slots. With 5 open, index 6 opens two for 100 + 200 = 300 ingots and stores
// 7.
void GameSession::openPetSlots(int lastIndex) {
  const int size = m_role.empty() ? 0 : m_accounts.petSlots(m_role);
  const std::string where = " for the carried pets up to slot " + std::to_string(lastIndex);
  // An index below the size is already open, and the upper bound keeps the new size, index plus
  // one, within the maximum.
  if (m_role.empty() || lastIndex < size || lastIndex >= Accounts::MAX_PET_SLOTS) {
    return log("refused " + describe(Mod_Player::OpenBox) + where);
  }
  const int price = petSlotsPrice(size, lastIndex);
  // The slots are stored only after the payment has gone through.
  if (!chargeIngots(price, describe(Mod_Player::OpenBox) + where)) return;
  m_accounts.setPetSlots(m_role, lastIndex + 1);
  log("answered " + describe(Mod_Player::OpenBox) + where + ": " + std::to_string(price) +
      " ingots");
  if (const auto role = m_accounts.findByGuid(m_role)) sendPets(*role);
}

// One request can mix recruiting and releasing. The entries are handled one by one, and a refused
// entry does not stop those after it. Recruits are answered singly by recruitPet, releases
// together in one frame at the end.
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
    if (operation == crafting::PetRecruitView::ZOO_REQUEST_RECUIT_PET) {
      recruitPet(static_cast<int>(record.at(1).asInt()), static_cast<int>(record.at(2).asInt()));
      continue;
    }
    const std::string guid = record.at(3).asText();
    // Searches the list copied before the loop, so a pet recruited earlier in the same request is
    // not found here.
    const auto pet = std::find_if(pets.begin(), pets.end(),
                                  [&guid](const PetRow& row) { return row.guid == guid; });
    // The order matters: releasePet changes the store and is reached only for a drop operation on
    // a pet that was found.
    if (operation != crafting::PetRecruitView::ZOO_REQUEST_DROP_BAG_PET || pet == pets.end() ||
        !m_accounts.releasePet(m_role, guid)) {
      log("refused " + name + ": operation " + std::to_string(operation) + " of " + guid);
      continue;
    }
    // The copy keeps the slot the pet had, which the reply needs after the store has let the pet
    // go.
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

// Turns each operation into one signed number of points moving from the role's pool to the pet.
// Growth rises by it and the pool falls by it, so their sum stays the same. An unknown operation
// leaves the number at 0 and is refused.
void GameSession::onRefreshPetPoint(const core::ValueList& values) {
  using Operation = role::PetPointOperateEnum;
  const int operation = static_cast<int>(values.at(0).asInt());
  const std::string guid = values.at(1).asText();
  const std::int64_t value = values.at(2).asInt();
  const std::string what = describe(Mod_Player::REFRESH_PET_POINT) + " operation " +
                           std::to_string(operation) + " of " + guid;
  const std::vector<PetRow> pets = m_role.empty() ? std::vector<PetRow>{} : m_accounts.pets(m_role);
  const bool carried = std::any_of(pets.begin(), pets.end(),
                                   [&guid](const PetRow& pet) { return pet.guid == guid; });
  PetGrowthStore& store = m_accounts.petGrowth();
  PetGrowthStore::Points points = m_role.empty() ? PetGrowthStore::Points{} : store.points(m_role);
  const int grow = store.grow(guid);
  // The points that go from the pool to the pet: one, n, or, washing with any of the four
  // options (free here), every added point back.
  const bool washes = operation == Operation::PET_GROW_REQUEST_WASH;
  std::int64_t added = 0;
  if (operation == Operation::PET_GROW_REQUEST_ADD) added = 1;
  if (operation == Operation::PET_GROW_REQUEST_DISTRIBUTE) added = value;
  // Washing gives a negative number: a pet 7 points above START_GROW gets -7, which returns it to
  // the start and adds 7 to the pool.
  if (washes && value >= 0 && value <= 3) added = PetGrowthStore::START_GROW - grow;
  // Washing needs something to give back, so a pet at its starting growth is refused. Adding needs
  // a positive number that the pool can cover; this also stops a negative value from the request.
  if (!carried || (washes ? added >= 0 : added <= 0 || added > points.growPoints)) {
    return log("refused " + what + ": " + std::to_string(points.growPoints) + " points free");
  }
  const int newGrow = grow + static_cast<int>(added);
  // With growth 12, a pool of 5 and 3 points added, the pet ends at 15 and the pool at 2. Both are
  // saved before the client is told.
  points.growPoints -= static_cast<int>(added);
  store.setGrow(guid, newGrow);
  store.setPoints(m_role, points);
  log("answered " + what + ": growth " + std::to_string(newGrow) + ", " +
      std::to_string(points.growPoints) + " points free");
  sendPetDelta(guid, character::PetData::EM_PET_DETAIL_ATTR_GROWRATE, newGrow);
  platform::ByteArray delta;
  delta.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(delta, m_role,
                                      {{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_GrowRate,
                                        core::Value(std::int64_t{points.growPoints})}});
  sendFrame(Mod_Player::Get_Player_Detail.protocol_res, delta);
}

// Raises a carried pet by the row for its exact level, paid for with one ascension and, depending
// on the case, ingots. The changes start only once the charge has succeeded.
void GameSession::onPetFly(const core::ValueList& values) {
  const std::string guid = values.at(0).asText();
  const int slot = static_cast<int>(values.at(1).asInt());
  const std::string what = describe(Mod_Player::REQUEST_PET_FLY) + " of " + guid;
  const std::vector<PetRow> pets = m_role.empty() ? std::vector<PetRow>{} : m_accounts.pets(m_role);
  // GUID and slot must both fit. Without a role the list is empty, so the request ends here and
  // the points below are read only for a real role.
  const auto pet = std::find_if(pets.begin(), pets.end(), [&](const PetRow& row) {
    return row.guid == guid && row.slot == slot;
  });
  if (pet == pets.end())
    return log("refused " + what + ": no carried pet in slot " + std::to_string(slot));
  const auto row =
      std::find_if(std::begin(kAscensions), std::end(kAscensions),
                   [&pet](const Ascension& entry) { return entry.level == pet->level; });
  PetGrowthStore& store = m_accounts.petGrowth();
  PetGrowthStore::Points points = store.points(m_role);
  if (row == std::end(kAscensions) || points.flyFree + points.flyPaid <= 0) {
    return log("refused " + what + ": level " + std::to_string(pet->level) + ", " +
               std::to_string(points.flyFree + points.flyPaid) + " ascensions left");
  }
  // Free ascensions are used up before the paid ones.
  const bool free = points.flyFree > 0;
  const int level = pet->level + row->feisheng;
  // Two parts can add up. A level 20 pet goes to 25; for a level 22 player that costs the
  // surcharge of 20 with a free ascension, or 50 + 20 = 70 without. For a player of level 25 or
  // more the surcharge falls away.
  const int price =
      (free ? 0 : row->costvalue) + (level > m_accounts.stats(m_role).level ? row->gold : 0);
  // A failed charge leaves the ascension count and the pet's level unchanged.
  if (!chargeIngots(price, what)) return;
  (free ? points.flyFree : points.flyPaid) -= 1;
  store.setPoints(m_role, points);
  m_accounts.setPetLevel(m_role, guid, level);
  log("answered " + what + ": level " + std::to_string(level) + " for " + std::to_string(price) +
      " ingots");
  sendPetDelta(guid, character::PetData::EM_PET_DETAIL_ATTR_LEVEL, level);
  platform::ByteArray counts;
  counts.setEndian(platform::Endian::Little);
  // The paid count goes before the free one, the reverse of the order in which they are used.
  counts.writeInt(points.flyPaid);
  counts.writeInt(points.flyFree);
  sendFrame(Mod_Player::UPDTE_PET_FLY_NUM_INFO.protocol_res, counts);
}

// Sends changed attributes of the session's own role. The values come from the caller, who has to
// store them separately.
void GameSession::sendOwnDelta(const std::vector<character::PlayerDetailDelta::Attr>& attrs) {
  platform::ByteArray delta;
  delta.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(delta, m_role, attrs);
  sendFrame(character::Mod_Player::Get_Player_Detail.protocol_res, delta);
}

// Sends one changed field of a pet. Like sendOwnDelta, it leaves storing the value to the caller.
void GameSession::sendPetDelta(const std::string& pet, int field, std::int32_t value) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  DataUtils::write(DataUtils::GuidUtil, pet, body);
  // The mask names the fields that follow by their bits, here a single one: field 3 gives 8. The
  // field number has to stay below 32.
  body.writeUnsignedInt(1u << field);
  // The level is a byte of the delta; the other whole-number fields are 32 bits.
  if (field == character::PetData::EM_PET_DETAIL_ATTR_LEVEL) {
    body.writeByte(value);
  } else {
    body.writeInt(value);
  }
  sendFrame(Mod_Player::Update_Pet_Data.protocol_res, body);
}

}  // namespace devserver
