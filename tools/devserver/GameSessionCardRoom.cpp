/*
 * Runs the card room: a role is dealt a table of prizes, flips its face-down cards one at a time
 * and receives what each shows. Entering shows the stored room or deals room 0, a new deal
 * replaces it, and a flip is accepted just for the room now stored. The store carries the state
 * between requests: the prizes, the opened cards and the day's count of free flips. The handlers
 * settle refusals and the charge before they store a change, and send their frames afterwards, so
 * a refused request leaves the stored room as it was.
 */
#include <algorithm>
#include <string>

#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "commerce/ShopEnum.h"
#include "devserver/Accounts.h"
#include "devserver/FateCardStore.h"
#include "devserver/GameSession.h"
#include "devserver/ItemStore.h"
#include "fatecard/Mod_SwapCard.h"
#include "fatecard/hand/MingPaiData.h"
#include "platform/core/ByteArray.h"

namespace devserver {

using commerce::ShopEnum;
using fatecard::Mod_SwapCard;
using Room = FateCardStore::Room;

namespace {

// The rooms of the stand-in table: the level needed, the price of dealing (currency kind,
// amount) and the flip currency; flip n of a room r costs (r + 1) × (n + 1).
struct RoomRow {
  int level;
  // Room 0 holds -1 because its deal is limited by a cooling time instead of a price;
  // onDealCardRoom does not read the field for it.
  int costType;
  int costValue;
  // Charged for a flip once the day's free ones are used up, at the price from flipPrice.
  int cardCostType;
};
// The index is the room id, so a row added here also widens the range that onDealCardRoom accepts.
constexpr RoomRow kRooms[] = {
    {1, -1, 0, ShopEnum::EM_SHOP_MONEY_COMMON},
    {6, ShopEnum::EM_SHOP_MONEY_COMMON, 1000, ShopEnum::EM_SHOP_MONEY_GOLD},
    {11, ShopEnum::EM_SHOP_MONEY_GOLD, 20, ShopEnum::EM_SHOP_MONEY_GOLD},
    {16, ShopEnum::EM_SHOP_MONEY_GOLD, 30, ShopEnum::EM_SHOP_MONEY_GOLD},
    {21, ShopEnum::EM_SHOP_MONEY_GOLD, 40, ShopEnum::EM_SHOP_MONEY_GOLD}};
constexpr int kRoomCount = static_cast<int>(std::size(kRooms));
constexpr int kFreeFlips = fatecard::MingPaiData::FREE_FLIP_NUM;
// Applies to room 0 alone; the other rooms can be dealt again as often as they are paid for.
constexpr auto kRefreshCooling = std::chrono::minutes(10);
// The order in which a room's prizes come up, flip by flip.
constexpr int kRevealOrder[Room::CARDS] = {5, 0, 9, 2, 7, 11, 1, 4, 10, 3, 8, 6};
constexpr int kFirstSoul = 17010001;

// With two cards open in room 1, the next flip costs (1 + 1) × (2 + 1) = 6. Cards opened by free
// flips count in open too.
int flipPrice(int room, int open) { return (room + 1) * (open + 1); }

// Six souls (a better grade in a dearer room), silver, ingots and soul power.
Room deal(int roomId) {
  Room room;
  room.room = roomId;
  for (int k = 0; k < Room::CARDS; ++k) {
    const auto at = static_cast<std::size_t>(k);
    // -1 marks a card that is face down; after its flip the entry holds the index of the prize it
    // shows.
    room.cards[at] = -1;
    if (k < 6) {
      // k % 3 gives two souls of each of three grades: room 0 has the offsets 0, 1, 2 twice, room
      // 4 has 4, 5, 6 twice. The cap of 6 would first bite for a room id above 4.
      room.prizes[at] = {ShopEnum::EM_SHOP_MONEY_MINGHUN, kFirstSoul + std::min(6, roomId + k % 3)};
    } else if (k < 8) {
      room.prizes[at] = {ShopEnum::EM_SHOP_MONEY_COMMON, 100 * (roomId + 1)};
    } else if (k < 9) {
      room.prizes[at] = {ShopEnum::EM_SHOP_MONEY_GOLD, 2 * (roomId + 1)};
    } else {
      room.prizes[at] = {ShopEnum::EM_SHOP_MONEY_HUNLI, 50 * (roomId + 1)};
    }
  }
  return room;
}

// Prize index 0 is a valid opened card, hence the test for >= 0.
int openCards(const Room& room) {
  return static_cast<int>(
      std::count_if(room.cards.begin(), room.cards.end(), [](int index) { return index >= 0; }));
}

}  // namespace

// Each pass writes prize k and then what card k shows, which are two separate lists: cards[3] = 5
// means that the card at position 3 turned up prize 5.
void GameSession::sendCardRoom(const Room& room) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeByte(room.room);
  body.writeByte(0);  // not a refresh count alone
  for (int k = 0; k < Room::CARDS; ++k) {
    const auto at = static_cast<std::size_t>(k);
    body.writeInt(room.prizes[at].first);
    body.writeInt(room.prizes[at].second);
    body.writeInt(room.cards[at]);
  }
  body.writeInt(0);  // the room's free-flip counter
  body.writeInt(0);  // refreshes used
  sendFrame(Mod_SwapCard::RoomItemList.protocol_res, body);
}

bool GameSession::chargeCurrency(int kind, int price, const std::string& what) {
  // A price of zero or less succeeds before the currency is looked at, so the kind does not matter
  // then.
  if (price <= 0) return true;
  if (kind == ShopEnum::EM_SHOP_MONEY_GOLD) return chargeIngots(price, what);
  if (kind != ShopEnum::EM_SHOP_MONEY_COMMON) {
    log("refused " + what + ": currency " + std::to_string(kind));
    return false;
  }
  RoleStats stats = m_accounts.stats(m_role);
  if (stats.silver < price) {
    log("refused " + what + ": " + std::to_string(stats.silver) + " silver for a price of " +
        std::to_string(price));
    return false;
  }
  stats.silver -= price;
  m_accounts.setStats(m_role, stats);
  sendOwnDelta({{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_MONEY, stats.silver}});
  return true;
}

void GameSession::onEnterCardRoom(const core::ValueList&) {
  const std::string name = describe(Mod_SwapCard::EnterRoom);
  if (m_role.empty()) return log("refused " + name + ": no role");
  FateCardStore& store = m_accounts.fateCards();
  std::optional<Room> room = store.room(m_role);
  // On a first visit the table is stored before it is shown, so that a flip finds the same room.
  // The cooling of the free room is not started here.
  if (!room) {
    room = deal(0);
    store.setRoom(m_role, *room);
  }
  sendCardRoom(*room);
  log("answered " + name + ": room " + std::to_string(room->room));
}

void GameSession::onDealCardRoom(const core::ValueList& values) {
  const std::string name = describe(Mod_SwapCard::UpdateRoom);
  const int roomId = static_cast<int>(values.at(1).asInt());
  if (m_role.empty()) return log("refused " + name + ": no role");
  if (roomId < 0 || roomId >= kRoomCount) {
    return log("refused " + name + ": no room " + std::to_string(roomId));
  }
  const RoomRow& row = kRooms[roomId];
  // The charge is the last condition of a paid room, so no refusal can follow once the money is
  // taken.
  if (roomId == 0) {
    if (!m_queues.isFree(QueueBoard::CARD_ROOM_QUEUE)) {
      return log("refused " + name + ": the free room refreshes later");
    }
  } else {
    if (m_accounts.stats(m_role).level < row.level) {
      return log("refused " + name + ": level below " + std::to_string(row.level));
    }
    if (!chargeCurrency(row.costType, row.costValue, name)) return;
  }
  FateCardStore& store = m_accounts.fateCards();
  Room room = deal(roomId);
  // The free-flip count and its day move on to the new table; without this each deal would hand
  // out the free flips again.
  if (const auto before = store.room(m_role)) {
    room.freeFlipsUsed = before->freeFlipsUsed;
    room.day = before->day;
  }
  store.setRoom(m_role, room);
  if (roomId == 0) {
    m_queues.startCooling(QueueBoard::CARD_ROOM_QUEUE, kRefreshCooling);
    sendQueues();
  }
  sendCardRoom(room);
  log("answered " + name + ": room " + std::to_string(roomId) + " dealt");
}

void GameSession::onFlipCard(const core::ValueList& values) {
  const std::string name = describe(Mod_SwapCard::FlipCard);
  const int roomId = static_cast<int>(values.at(1).asInt());
  const int position = static_cast<int>(values.at(2).asInt());
  FateCardStore& store = m_accounts.fateCards();
  std::optional<Room> room = m_role.empty() ? std::nullopt : store.room(m_role);
  if (!room || room->room != roomId) return log("refused " + name + ": not the room on show");
  // Past this check at least one card is face down, so the search below finds a prize not yet
  // shown and prize does not stay -1.
  if (position < 0 || position >= Room::CARDS ||
      room->cards[static_cast<std::size_t>(position)] >= 0) {
    return log("refused " + name + ": card " + std::to_string(position) + " is not face down");
  }
  const std::int64_t today = serverDay();
  // The reset changes the local copy; if the flip is refused further on, the next flip makes it
  // again.
  if (room->day != today) {
    room->day = today;
    room->freeFlipsUsed = 0;
  }
  int prize = -1;
  // The chosen position has no say in the prize: the first index of the order that no card shows
  // yet comes up. On a fresh table that is 5, then 0, then 9.
  for (const int index : kRevealOrder) {
    if (std::find(room->cards.begin(), room->cards.end(), index) == room->cards.end()) {
      prize = index;
      break;
    }
  }
  const auto [kind, value] = room->prizes[static_cast<std::size_t>(prize)];
  ItemStore& items = m_accounts.items();
  const int slot = items.firstFree(m_role, FateCardStore::SOUL_BAG);
  // Must come before the charge, or a player with a full soul bag would pay for a soul that has no
  // slot.
  if (kind == ShopEnum::EM_SHOP_MONEY_MINGHUN && slot < 0) {
    return log("refused " + name + ": the soul bag is full");
  }
  const bool free = room->freeFlipsUsed < kFreeFlips;
  if (!free &&
      !chargeCurrency(kRooms[roomId].cardCostType, flipPrice(roomId, openCards(*room)), name)) {
    return;
  }
  if (free) ++room->freeFlipsUsed;
  room->cards[static_cast<std::size_t>(position)] = prize;
  store.setRoom(m_role, *room);

  platform::ByteArray card;
  card.setEndian(platform::Endian::Little);
  card.writeByte(roomId);
  card.writeByte(position);
  card.writeByte(prize);
  sendFrame(Mod_SwapCard::UpdateRoomItem.protocol_res, card);
  platform::ByteArray result;
  result.setEndian(platform::Endian::Little);
  const bool soul = kind == ShopEnum::EM_SHOP_MONEY_MINGHUN;
  // A soul puts its table id and a zero between this flag and the free-flip count; other prizes
  // send the flag and the count alone.
  result.writeInt(soul ? 1 : 0);
  if (soul) {
    result.writeInt(value);
    result.writeUnsignedInt(0);
  }
  result.writeInt(room->freeFlipsUsed);
  sendFrame(Mod_SwapCard::SwapCardResult.protocol_res, result);

  using Attr = character::PlayerDetailAttrEnum;
  // Read after the charge: a copy taken earlier would write back the silver just paid when the
  // prize is added.
  RoleStats stats = m_accounts.stats(m_role);
  switch (kind) {
    case ShopEnum::EM_SHOP_MONEY_MINGHUN:
      items.put(m_role, {FateCardStore::SOUL_BAG, slot, m_accounts.newGuid(), value, 1, 1});
      sendContainer(FateCardStore::SOUL_BAG);
      break;
    case ShopEnum::EM_SHOP_MONEY_COMMON:
      stats.silver += value;
      m_accounts.setStats(m_role, stats);
      sendOwnDelta({{Attr::HUMAN_DETAIL_ATTR_MONEY, stats.silver}});
      break;
    case ShopEnum::EM_SHOP_MONEY_GOLD:
      stats.ingots += value;
      m_accounts.setStats(m_role, stats);
      sendOwnDelta({{Attr::HUMAN_DETAIL_ATTR_GOLD, stats.ingots}});
      break;
    case ShopEnum::EM_SHOP_MONEY_HUNLI:
      store.setSoulPower(m_role, store.soulPower(m_role) + value);
      sendSoulPower();
      break;
    default:
      break;
  }
  log("answered " + name + ": card " + std::to_string(position) + " shows prize " +
      std::to_string(prize));
}

}  // namespace devserver
