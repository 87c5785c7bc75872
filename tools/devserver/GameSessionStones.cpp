// The spirit-stone and luck-stone requests of the development server's game session.
#include <algorithm>

#include "character/Mod_Player.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/ItemStore.h"
#include "devserver/PetStoneStore.h"

namespace devserver {

namespace {

using character::Mod_Player;
using core::DataUtils;

// Result codes of the spirit stones (764) and the luck stones (766).
constexpr int kStoneSuccess = 0;
constexpr int kStoneNotEnough = 2;
constexpr int kStoneMaxLevel = 3;
constexpr int kStoneBagFull = 7;
// Embedding succeeds with this code and unloading with 12; 0 is the answer to a merge or an
// upgrade that worked.
constexpr int kStoneEquipped = 8;
constexpr int kStoneHoleNotOpen = 9;
// Answers three cases: a table id outside the spirit stones, an empty hole on unload, and a hole
// that holds another stone than the one named for an upgrade.
constexpr int kStoneNotStone = 10;
constexpr int kStoneUnequipped = 12;
constexpr int kLingPoSuccess = 0;
// Also the answer for an id that is no luck stone, as onMergeLingPo turns both cases into a next
// level of -1.
constexpr int kLingPoMaxLevel = 2;
constexpr int kLingPoBagFull = 3;
constexpr int kLingPoNotEnough = 4;

// The kinds of a MergeLingshi request. An upgrade in place counts the stone in the pet's hole as
// one of the kMergeCount, so the player pays three more; a merge takes four and puts the result in
// the bag.
constexpr int kUpgradeInPlace = 0;
constexpr int kMergeFour = 1;
constexpr int kMergeCount = 4;
constexpr int kLingPoCount = 8;

// The next level of each stone of the stand-in game configuration (its `result`), the same
// rows as its lingshiitems and luck stones; a kind not listed is of the top level.
struct NextLevel {
  int stone;
  int result;
};
constexpr NextLevel kNextLevels[] = {
    {16010001, 16010002}, {16010002, 16010003}, {16020001, 16020002}, {12040001, 12040002}};

// Returns -1 for an id without a row, so callers test for a negative result: 16010002 gives
// 16010003, and 16010003 gives -1.
int nextLevel(int stone) {
  const auto found = std::find_if(std::begin(kNextLevels), std::end(kNextLevels),
                                  [stone](const NextLevel& row) { return row.stone == stone; });
  return found == std::end(kNextLevels) ? -1 : found->result;
}

// Integer division strips the low digits: 16020001 / 1000000 is 16, and 12040002 / 10000 is 1204.
// An id in the right range passes even if kNextLevels does not list it.
bool isSpiritStone(int tableId) { return tableId / 1000000 == 16; }
bool isLuckStone(int tableId) { return tableId / 10000 == 1204; }

}  // namespace

std::map<int, GameSession::Handler> GameSession::stoneHandlers() {
  return {
      {Mod_Player::EmbedLingShi.protocol_req,
       {&Mod_Player::EmbedLingShi, {}, &GameSession::onEmbedLingShi}},
      {Mod_Player::UnLoadLingShi.protocol_req,
       {&Mod_Player::UnLoadLingShi, {}, &GameSession::onUnLoadLingShi}},
      {Mod_Player::MergeLingshi.protocol_req,
       {&Mod_Player::MergeLingshi, {}, &GameSession::onMergeLingshi}},
      {Mod_Player::MergeLingPo.protocol_req,
       {&Mod_Player::MergeLingPo, {}, &GameSession::onMergeLingPo}},
  };
}

// Takes the stones from the bag first, then from the warehouse, or takes none. The first pass
// gathers the matching stacks and their total, the second drains them in that order. With 3 in the
// bag and 2 in the warehouse, a count of 4 removes the bag stack and leaves 1 in the warehouse.
bool GameSession::takeStones(int tableId, int count) {
  ItemStore& items = m_accounts.items();
  std::vector<StoredItem> stacks;
  int held = 0;
  for (const int container : {ItemStore::BAG, ItemStore::WAREHOUSE}) {
    for (const StoredItem& item : items.list(m_role, container)) {
      if (item.tableId != tableId) continue;
      stacks.push_back(item);
      held += item.count;
    }
  }
  // Checked before the first write, so a shortage leaves the stored stacks untouched and callers
  // can answer with their own code.
  if (held < count) return false;
  bool warehouse = false;
  for (StoredItem& stack : stacks) {
    if (count == 0) break;
    const int taken = std::min(count, stack.count);
    count -= taken;
    stack.count -= taken;
    warehouse = warehouse || stack.container == ItemStore::WAREHOUSE;
    // A stack with stones left is written back to its slot; an emptied one is removed and its
    // discard sent, so no stack with a count of 0 stays stored.
    if (stack.count > 0) {
      items.put(m_role, stack);
      continue;
    }
    items.remove(m_role, stack.container, stack.slot);
    sendDiscard(stack.container, stack.slot, stack.guid);
  }
  sendContainer(ItemStore::BAG);
  if (warehouse) sendContainer(ItemStore::WAREHOUSE);
  return true;
}

// Adds to the first bag stack of the same table id, which needs no free slot, and otherwise opens
// a new stack in the first free one. False means that neither was possible and nothing was stored.
bool GameSession::giveItem(int tableId, int count) {
  ItemStore& items = m_accounts.items();
  for (StoredItem item : items.list(m_role, ItemStore::BAG)) {
    if (item.tableId != tableId) continue;
    item.count += count;
    items.put(m_role, item);
    sendContainer(ItemStore::BAG);
    return true;
  }
  const int slot = items.firstFree(m_role, ItemStore::BAG);
  if (slot < 0) return false;
  // The GUID joins up to 12 characters of the role's GUID, an "s" and the slot number, so a stack
  // opened in slot 7 ends in "s7".
  items.put(m_role, {ItemStore::BAG, slot, m_role.substr(0, 12) + "s" + std::to_string(slot),
                     tableId, count});
  sendContainer(ItemStore::BAG);
  return true;
}

// Reports what one hole holds after a change; a cleared hole is sent as EMPTY. The order GUID,
// hole, stone is the layout of the reply, so the writes must not be swapped.
void GameSession::sendStoneHole(const std::string& pet, int hole, int stone) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  DataUtils::write(DataUtils::GuidUtil, pet, body);
  body.writeInt(hole);
  body.writeInt(stone);
  sendFrame(Mod_Player::UpdataPetLingshi.protocol_res, body);
}

// The reply is picked by comparing addresses, not contents, so callers must pass the Mod_Player
// record itself; a copy of MergeLingPo would be answered as a spirit-stone request.
void GameSession::sendStoneResult(const core::ActionRecord& request, int code) {
  log("answered " + describe(request) + ": code " + std::to_string(code));
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(code);
  // The luck stones answer by their own reply, every spirit-stone request by the merge's.
  const bool luck = &request == &Mod_Player::MergeLingPo;
  sendFrame(luck ? Mod_Player::MergeLingPo.protocol_res : Mod_Player::MergeLingshi.protocol_res,
            body);
}

namespace {

// The connection's own carried pet of that GUID, if any.
std::optional<PetRow> ownPet(Accounts& accounts, const std::string& role, const std::string& guid) {
  if (role.empty()) return std::nullopt;
  const std::vector<PetRow> pets = accounts.pets(role);
  const auto found = std::find_if(pets.begin(), pets.end(),
                                  [&guid](const PetRow& pet) { return pet.guid == guid; });
  if (found == pets.end()) return std::nullopt;
  return *found;
}

}  // namespace

// The checks run from pet to hole to stone to stock, and the first that fails decides the answer.
// A pet the role does not carry is only logged, with no reply.
void GameSession::onEmbedLingShi(const core::ValueList& values) {
  const std::string guid = values.at(0).asText();
  const int hole = static_cast<int>(values.at(1).asInt());
  const int stone = static_cast<int>(values.at(2).asInt());
  const auto pet = ownPet(m_accounts, m_role, guid);
  if (!pet)
    return log("refused " + describe(Mod_Player::EmbedLingShi) + ": not an own pet " + guid);
  // Holes count from 0, so a pet with two open holes accepts 0 and 1. The check must come before
  // the hole is used as an index, since a negative number cast to std::size_t would become huge.
  if (hole < 0 || hole >= PetStoneStore::openHoles(pet->level)) {
    return sendStoneResult(Mod_Player::EmbedLingShi, kStoneHoleNotOpen);
  }
  if (!isSpiritStone(stone)) return sendStoneResult(Mod_Player::EmbedLingShi, kStoneNotStone);
  PetStoneStore& stones = m_accounts.petStones();
  const int before = stones.holes(guid)[static_cast<std::size_t>(hole)];
  // The stone is paid for before the hole is written; without one in stock the hole keeps what it
  // held.
  if (!takeStones(stone, 1)) return sendStoneResult(Mod_Player::EmbedLingShi, kStoneNotEnough);
  if (before != PetStoneStore::EMPTY) giveItem(before);
  stones.set(guid, hole, stone);
  sendStoneHole(guid, hole, stone);
  sendStoneResult(Mod_Player::EmbedLingShi, kStoneEquipped);
}

void GameSession::onUnLoadLingShi(const core::ValueList& values) {
  const std::string guid = values.at(0).asText();
  const int hole = static_cast<int>(values.at(1).asInt());
  const auto pet = ownPet(m_accounts, m_role, guid);
  if (!pet)
    return log("refused " + describe(Mod_Player::UnLoadLingShi) + ": not an own pet " + guid);
  if (hole < 0 || hole >= PetStoneStore::openHoles(pet->level)) {
    return sendStoneResult(Mod_Player::UnLoadLingShi, kStoneHoleNotOpen);
  }
  PetStoneStore& stones = m_accounts.petStones();
  const int stone = stones.holes(guid)[static_cast<std::size_t>(hole)];
  if (stone == PetStoneStore::EMPTY)
    return sendStoneResult(Mod_Player::UnLoadLingShi, kStoneNotStone);
  // The bag takes the stone before the hole is cleared. With a full bag the request ends here and
  // the stone stays in the pet.
  if (!giveItem(stone)) return sendStoneResult(Mod_Player::UnLoadLingShi, kStoneBagFull);
  stones.set(guid, hole, PetStoneStore::EMPTY);
  sendStoneHole(guid, hole, PetStoneStore::EMPTY);
  sendStoneResult(Mod_Player::UnLoadLingShi, kStoneUnequipped);
}

// Serves both kinds. The stone's own checks come first because they apply to either; the GUID and
// the hole matter only to an upgrade in place.
void GameSession::onMergeLingshi(const core::ValueList& values) {
  const int kind = static_cast<int>(values.at(0).asInt());
  const std::string guid = values.at(1).asText();
  const int hole = static_cast<int>(values.at(2).asInt());
  const int stone = static_cast<int>(values.at(3).asInt());
  if (m_role.empty()) return log("refused " + describe(Mod_Player::MergeLingshi) + ": no role");
  const int result = nextLevel(stone);
  if (!isSpiritStone(stone)) return sendStoneResult(Mod_Player::MergeLingshi, kStoneNotStone);
  if (result < 0) return sendStoneResult(Mod_Player::MergeLingshi, kStoneMaxLevel);
  if (kind == kMergeFour) {
    // Tested before the stones are spent. Taking them can free slots but not fill one, so the
    // result is sure to find a place. A free slot is demanded even where the result could join an
    // existing stack.
    if (m_accounts.items().firstFree(m_role, ItemStore::BAG) < 0) {
      return sendStoneResult(Mod_Player::MergeLingshi, kStoneBagFull);
    }
    if (!takeStones(stone, kMergeCount)) {
      return sendStoneResult(Mod_Player::MergeLingshi, kStoneNotEnough);
    }
    giveItem(result);
    return sendStoneResult(Mod_Player::MergeLingshi, kStoneSuccess);
  }
  const auto pet = ownPet(m_accounts, m_role, guid);
  // An unknown kind and an upgrade of a pet that is not the role's end alike, with a log line and
  // no reply.
  if (kind != kUpgradeInPlace || !pet) {
    return log("refused " + describe(Mod_Player::MergeLingshi) + ": kind " + std::to_string(kind) +
               " of " + guid);
  }
  PetStoneStore& stones = m_accounts.petStones();
  // The range test short-circuits, so the hole is read only with a valid index. The stone named by
  // the client must be the one in the hole, or the upgrade could start from a level the pet does
  // not have.
  if (hole < 0 || hole >= PetStoneStore::openHoles(pet->level) ||
      stones.holes(guid)[static_cast<std::size_t>(hole)] != stone) {
    return sendStoneResult(Mod_Player::MergeLingshi, kStoneNotStone);
  }
  // Three stones join the one in the hole: with 16010001 set, three more are taken and the hole
  // becomes 16010002. The bag gets nothing, so it needs no free slot.
  if (!takeStones(stone, kMergeCount - 1)) {
    return sendStoneResult(Mod_Player::MergeLingshi, kStoneNotEnough);
  }
  stones.set(guid, hole, result);
  sendStoneHole(guid, hole, result);
  sendStoneResult(Mod_Player::MergeLingshi, kStoneSuccess);
}

// Eight luck stones make one of the next level: eight of 12040001 give one 12040002, which has no
// further level and is refused with kLingPoMaxLevel.
void GameSession::onMergeLingPo(const core::ValueList& values) {
  const int stone = static_cast<int>(values.at(0).asInt());
  if (m_role.empty()) return log("refused " + describe(Mod_Player::MergeLingPo) + ": no role");
  const int result = isLuckStone(stone) ? nextLevel(stone) : -1;
  if (result < 0) return sendStoneResult(Mod_Player::MergeLingPo, kLingPoMaxLevel);
  // As in the merge of four, room is checked before the stones are taken, so a full bag costs
  // nothing.
  if (m_accounts.items().firstFree(m_role, ItemStore::BAG) < 0) {
    return sendStoneResult(Mod_Player::MergeLingPo, kLingPoBagFull);
  }
  if (!takeStones(stone, kLingPoCount))
    return sendStoneResult(Mod_Player::MergeLingPo, kLingPoNotEnough);
  giveItem(result);
  sendStoneResult(Mod_Player::MergeLingPo, kLingPoSuccess);
}

}  // namespace devserver
