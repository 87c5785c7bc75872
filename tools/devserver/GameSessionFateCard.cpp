/*
 * Handles a session's requests about the fate card in hand, its souls, soul power and chips.
 * fateCardHandlers maps request numbers to member functions; each handler checks the request
 * against the stores for m_role, changes FateCardStore or ItemStore, and then sends frames built
 * from the new state. The checks come before the first write, so a refused request leaves the
 * stores as they were. Some refusals are only logged, while others also send the client a result
 * code. Souls are ordinary stored items that live in two containers, the soul bag and the hand,
 * and soul power and chips are always sent together by sendSoulPower.
 */
#include <algorithm>
#include <string>

#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FateCardStore.h"
#include "devserver/GameSession.h"
#include "devserver/ItemStore.h"
#include "fatecard/Mod_MingPai.h"
#include "fatecard/Mod_SwapCard.h"
#include "fatecard/hand/MingHunEnum.h"
#include "fatecard/hand/MingPaiData.h"
#include "items/ItemData.h"
#include "platform/core/ByteArray.h"

namespace devserver {

using character::Mod_Player;
using core::DataUtils;
using fatecard::MingPaiData;
using fatecard::Mod_MingPai;
using fatecard::Mod_SwapCard;

namespace {

// Soul power an injected soul gives, a new role starts with, and a soul's level-up costs per
// level it has.
constexpr int kSoulPowerPerSoul = 50;
// Added to the soul power the role already has when the starting souls are handed out, so it does
// not overwrite a balance.
constexpr int kStartingSoulPower = 500;
constexpr int kSoulPowerPerLevel = 100;
// Compared with a soul's star field, which holds its level: a soul at 3 can still rise to 4, one
// at 4 is refused.
constexpr int kTopSoulLevel = 4;

// The stand-in card star table (Mingpaistars): the card it becomes, the player level it needs,
// its soul power and chips, and the card levels it loses.
struct StarUp {
  int card;
  int becomes;
  int needLevel;
  std::int64_t soulPower;
  std::int64_t chips;
  int loseLevels;
};
// The table is searched by the card in hand. Only FIRST_CARD has a row, so a hand that holds
// SECOND_CARD finds none and its star-up is refused. The one row asks for player level 40, takes
// 500 soul power and 20 chips, and lowers the card by 1 level.
constexpr StarUp kStarUps[] = {
    {FateCardStore::FIRST_CARD, FateCardStore::SECOND_CARD, 40, 500, 20, 1}};

// The souls that chips buy (Minghuns with an exchangechip): the exchange id (the row's index),
// the soul's table id and its price in chips.
struct Exchange {
  int id;
  int soul;
  std::int64_t chips;
};
// The ids have gaps, so a row is found by comparing its id and not by position: 103 is the second
// row and buys soul 17010002 for 40 chips.
constexpr Exchange kExchanges[] = {{1, 17010001, 20},   {103, 17010002, 40},  {107, 17010003, 60},
                                   {111, 17010004, 80}, {115, 17010005, 100}, {119, 17010006, 120},
                                   {123, 17010007, 140}};

// The byte order is set before anything is written, so every number a caller appends goes out low
// byte first. Bodies in this code start here, directly or through handBody.
platform::ByteArray littleEndian() {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  return body;
}

// Writes the start that the newMingPai bodies share, the owner's guid and then the flag. The
// caller appends what belongs to the flag: one card for MINGPAI_FRESH_USEMINGPAI, or the cards and
// the souls in hand for MINGPAI_FRESH_ALL.
platform::ByteArray handBody(const std::string& owner, int flag) {
  platform::ByteArray body = littleEndian();
  DataUtils::write(DataUtils::GuidUtil, core::Value(owner), body);
  body.writeInt(flag);
  return body;
}

// Tells whether a container may hold souls. moveSoul uses it to decide whether a move is its
// business at all, and onSoulLevelUp to keep other items from being levelled.
bool soulContainer(int container) {
  return container == FateCardStore::SOUL_BAG || container == FateCardStore::HAND;
}

}  // namespace

// The key is the request's protocol number, and a map keeps a single entry per key, so two
// requests must not share a number. moveSoul has no row because it deals with Mod_Player::MoveItem
// and reports through its result whether it took the request.
std::map<int, GameSession::Handler> GameSession::fateCardHandlers() {
  return {{Mod_MingPai::MingPaiLevelUp.protocol_req,
           {&Mod_MingPai::MingPaiLevelUp, {}, &GameSession::onMingPaiLevelUp}},
          {Mod_MingPai::MingHunLevelUp.protocol_req,
           {&Mod_MingPai::MingHunLevelUp, {}, &GameSession::onSoulLevelUp}},
          {Mod_SwapCard::OperatorItem.protocol_req,
           {&Mod_SwapCard::OperatorItem, {}, &GameSession::onSoulOperation}},
          {Mod_SwapCard::EnterRoom.protocol_req,
           {&Mod_SwapCard::EnterRoom, {}, &GameSession::onEnterCardRoom}},
          {Mod_SwapCard::UpdateRoom.protocol_req,
           {&Mod_SwapCard::UpdateRoom, {}, &GameSession::onDealCardRoom}},
          {Mod_SwapCard::FlipCard.protocol_req,
           {&Mod_SwapCard::FlipCard, {}, &GameSession::onFlipCard}}};
}

// Serves two requests told apart by entry 0: mode 0 raises the star of the card already in hand
// and ignores the card sent, mode 1 puts the sent card in hand if FateCardStore::owns accepts it.
// Entry 1 must be the session's own role, which also covers raiseCardStar, since that method does
// not check it again.
void GameSession::onMingPaiLevelUp(const core::ValueList& values) {
  const std::string name = describe(Mod_MingPai::MingPaiLevelUp);
  const int mode = static_cast<int>(values.at(0).asInt());
  const std::string owner = values.at(1).asText();
  const int card = static_cast<int>(values.at(4).asInt());
  if (m_role.empty() || owner != m_role) return log("refused " + name + ": not the own hand");
  if (mode == 0) return raiseCardStar();
  if (mode != 1) return log("refused " + name + ": mode " + std::to_string(mode));
  if (!FateCardStore::owns(card))
    return log("refused " + name + ": no card " + std::to_string(card));
  m_accounts.fateCards().setCard(m_role, card);
  platform::ByteArray body = handBody(m_role, MingPaiData::MINGPAI_FRESH_USEMINGPAI);
  body.writeInt(card);
  sendFrame(Mod_MingPai::newMingPai.protocol_res, body);
  log("answered " + name + ": card " + std::to_string(card));
}

// Swaps the card in hand for the next one in kStarUps and takes the price. A missing row is only
// logged; too low a level, too little soul power or too few chips also send the client a result
// code, tested in that order. The limits are inclusive: a level 40 role with exactly 500 soul
// power and 20 chips succeeds and is left with none of either.
void GameSession::raiseCardStar() {
  const std::string name = describe(Mod_MingPai::MingPaiLevelUp) + " star-up";
  FateCardStore& cards = m_accounts.fateCards();
  FateCardStore::Hand hand = cards.hand(m_role);
  const auto row = std::find_if(std::begin(kStarUps), std::end(kStarUps),
                                [&hand](const StarUp& star) { return star.card == hand.card; });
  if (row == std::end(kStarUps)) {
    return log("refused " + name + ": card " + std::to_string(hand.card) + " has no next star");
  }
  const std::int64_t power = cards.soulPower(m_role);
  const std::int64_t chips = cards.chips(m_role);
  if (m_accounts.stats(m_role).level < row->needLevel) {
    log("refused " + name + ": below level " + std::to_string(row->needLevel));
    return sendResult(core::OperatorResult::MINGHUNLEVELUP_LEVEL_FAIL, 0);
  }
  if (power < row->soulPower) {
    log("refused " + name + ": " + std::to_string(power) + " soul power");
    return sendResult(core::OperatorResult::MINGHUNLEVELUP_HUNLI_ISNOT_ENOUGH, 0);
  }
  if (chips < row->chips) {
    log("refused " + name + ": " + std::to_string(chips) + " chips");
    return sendResult(core::OperatorResult::MINGHUNLEVELUP_MINGHUN_BREAK_ISNOT_ENOUGH, 0);
  }
  // Both balances were read before the checks, so the new values are plain subtractions that
  // cannot fall below zero.
  cards.setSoulPower(m_role, power - row->soulPower);
  cards.setChips(m_role, chips - row->chips);
  // The new card keeps the old level less the row's loss, but never drops under 1: level 5 becomes
  // 4, and level 1 stays 1.
  hand = {row->becomes, std::max(1, hand.level - row->loseLevels)};
  cards.setHand(m_role, hand);
  platform::ByteArray body = handBody(m_role, MingPaiData::MINGPAI_FRESH_USEMINGPAI);
  body.writeInt(hand.card);
  sendFrame(Mod_MingPai::newMingPai.protocol_res, body);
  sendSoulPower();
  log("answered " + name + ": card " + std::to_string(hand.card) + " at level " +
      std::to_string(hand.level));
}

// Buys one soul with chips. onSoulOperation calls it after making sure a role is present. With 50
// chips, exchange 103 puts soul 17010002 in the bag and leaves 10 chips.
void GameSession::exchangeChips(int id) {
  const std::string name = describe(Mod_SwapCard::OperatorItem) + " exchange " + std::to_string(id);
  const auto row = std::find_if(std::begin(kExchanges), std::end(kExchanges),
                                [id](const Exchange& exchange) { return exchange.id == id; });
  if (row == std::end(kExchanges)) return log("refused " + name + ": no such exchange");
  FateCardStore& cards = m_accounts.fateCards();
  const std::int64_t chips = cards.chips(m_role);
  if (chips < row->chips) {
    log("refused " + name + ": " + std::to_string(chips) + " chips");
    return sendResult(core::OperatorResult::MINGHUNLEVELUP_MINGHUN_BREAK_ISNOT_ENOUGH, 0);
  }
  ItemStore& items = m_accounts.items();
  // The free cell is looked up before the chips are taken, so a full bag costs the player nothing.
  const int slot = items.firstFree(m_role, FateCardStore::SOUL_BAG);
  if (slot < 0) {
    log("refused " + name + ": the soul bag is full");
    return sendResult(core::OperatorResult::MINGHUN_BAG_FULL, 0);
  }
  cards.setChips(m_role, chips - row->chips);
  items.put(m_role, {FateCardStore::SOUL_BAG, slot, m_accounts.newGuid(), row->soul, 1, 1});
  sendContainer(FateCardStore::SOUL_BAG);
  // Chips travel in the same message as soul power, so this also shows the client the price just
  // paid.
  sendSoulPower();
  log("answered " + name + ": soul " + std::to_string(row->soul) + " for " +
      std::to_string(row->chips) + " chips");
}

// Sends the whole fate card state: the soul bag, the hand with its souls, then soul power and
// chips. The starting souls are granted first, so that they are already part of what is sent.
void GameSession::sendFateCards() {
  ItemStore& items = m_accounts.items();
  FateCardStore& cards = m_accounts.fateCards();
  if (cards.takeStartingSouls(m_role)) {
    int serial = 0;
    for (const int soul : FateCardStore::STARTING_SOULS) {
      const int slot = items.firstFree(m_role, FateCardStore::SOUL_BAG);
      // A full bag ends the handout early; the soul power below is still added.
      if (slot < 0) break;
      // The guid is made from the first 12 characters of the role, an h and a running number from
      // 100, so the souls of one handout end in h100, h101 and so on and stay distinct.
      items.put(m_role, {FateCardStore::SOUL_BAG, slot,
                         m_role.substr(0, 12) + "h" + std::to_string(100 + serial++), soul, 1, 1});
    }
    cards.setSoulPower(m_role, cards.soulPower(m_role) + kStartingSoulPower);
    log("gave the starting souls to " + m_role);
  }
  sendContainer(FateCardStore::SOUL_BAG);
  const FateCardStore::Hand hand = cards.hand(m_role);
  platform::ByteArray body = handBody(m_role, MingPaiData::MINGPAI_FRESH_ALL);
  // The number of cards, which must match the card ids written right after it; the card in use
  // follows that list.
  body.writeInt(2);
  body.writeInt(FateCardStore::FIRST_CARD);
  body.writeInt(FateCardStore::SECOND_CARD);
  body.writeInt(hand.card);
  const std::vector<StoredItem> souls = items.list(m_role, FateCardStore::HAND);
  body.writeByte(static_cast<int>(souls.size()));
  for (const StoredItem& soul : souls) {
    body.writeByte(soul.slot);
    body.writeInt(soul.tableId);
    writeItemRecord(body, soul);
  }
  sendFrame(Mod_MingPai::newMingPai.protocol_res, body);
  sendSoulPower();
}

// Reads both balances from the store at the moment of the call, so callers must store their
// changes first.
void GameSession::sendSoulPower() {
  platform::ByteArray delta = littleEndian();
  character::PlayerDetailDelta::write(
      delta, m_role,
      {{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_HunLi,
        m_accounts.fateCards().soulPower(m_role)},
       {character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_MingHunBreak,
        m_accounts.fateCards().chips(m_role)}});
  sendFrame(Mod_Player::Get_Player_Detail.protocol_res, delta);
}

// Moves a soul within or between the bag and the hand. False means that neither end is a soul
// container and nothing was done, so the caller can treat it as another kind of move; true means
// the request was dealt with, even when it was refused.
bool GameSession::moveSoul(const core::ValueList& values) {
  const int from = static_cast<int>(values.at(0).asInt());
  const int to = static_cast<int>(values.at(3).asInt());
  if (!soulContainer(from) && !soulContainer(to)) return false;
  const std::string name = describe(Mod_Player::MoveItem);
  const int fromSlot = static_cast<int>(values.at(1).asInt());
  const int toSlot = static_cast<int>(values.at(4).asInt());
  const std::string guid = values.at(2).asText();
  ItemStore& items = m_accounts.items();
  const auto moving = m_role.empty() ? std::nullopt : items.at(m_role, from, fromSlot);
  // Both ends must be soul containers, so a soul cannot leave for another container nor another
  // item come in. The guid must match what stands in the source cell, which turns down a request
  // based on an outdated view. The target must be an existing cell other than the source.
  if (!soulContainer(from) || !soulContainer(to) || !moving || moving->guid != guid || toSlot < 0 ||
      toSlot >= items.size(m_role, to) || (from == to && fromSlot == toSlot)) {
    log("refused " + name + " of a soul from " + std::to_string(from) + "/" +
        std::to_string(fromSlot));
    return true;
  }
  // A soul only swaps places with another when the move is between two cells of one kind;
  // otherwise the target must be free.
  const auto standing = items.at(m_role, to, toSlot);
  if (standing && from != to) {
    log("refused " + name + ": " + std::to_string(to) + "/" + std::to_string(toSlot) + " is taken");
    return true;
  }
  StoredItem moved = *moving;
  // The source cell is emptied first so that the soul from the target can take it. In a swap of
  // cells 2 and 5, the soul of 5 goes to 2 and then the moved one to 5.
  items.remove(m_role, from, fromSlot);
  if (standing) {
    StoredItem other = *standing;
    // Only the slot changes, since a swap happens only when both cells are in the same container.
    other.slot = fromSlot;
    items.put(m_role, other);
  }
  moved.container = to;
  moved.slot = toSlot;
  items.put(m_role, moved);
  // A cell in the hand is addressed with the role as owner, a cell in the bag with the invalid
  // guid.
  const auto ownerOf = [this](int container) {
    return container == FateCardStore::HAND ? m_role : std::string(DataUtils::GUID_INVALID);
  };
  platform::ByteArray position = littleEndian();
  DataUtils::write(DataUtils::GuidUtil, ownerOf(from), position);
  position.writeByte(from);
  position.writeByte(fromSlot);
  DataUtils::write(DataUtils::GuidUtil, guid, position);
  DataUtils::write(DataUtils::GuidUtil, ownerOf(to), position);
  position.writeByte(to);
  position.writeByte(toSlot);
  sendFrame(Mod_MingPai::updateMingHunPos.protocol_res, position);
  platform::ByteArray reply = littleEndian();
  reply.writeByte(from);
  reply.writeByte(fromSlot);
  DataUtils::write(DataUtils::GuidUtil, guid, reply);
  reply.writeByte(to);
  reply.writeByte(toSlot);
  // standing is a copy taken before the store changed, so it still names the soul that stood at
  // the target.
  DataUtils::write(DataUtils::GuidUtil, standing ? standing->guid : std::string(), reply);
  sendFrame(Mod_Player::MoveItem.protocol_res, reply);
  log("answered " + name + " of a soul: " + std::to_string(to) + "/" + std::to_string(toSlot));
  return true;
}

// Raises one soul by a level for soul power, wherever it lies in the bag or the hand. Refusals are
// only logged.
void GameSession::onSoulLevelUp(const core::ValueList& values) {
  const std::string name = describe(Mod_MingPai::MingHunLevelUp);
  const int container = static_cast<int>(values.at(0).asInt());
  const int slot = static_cast<int>(values.at(1).asInt());
  const std::string guid = values.at(2).asText();
  ItemStore& items = m_accounts.items();
  auto soul = m_role.empty() || !soulContainer(container) ? std::nullopt
                                                          : items.at(m_role, container, slot);
  if (!soul || soul->guid != guid) {
    return log("refused " + name + ": no soul at " + std::to_string(container) + "/" +
               std::to_string(slot));
  }
  // A stored star below 1 counts as level 1, so such a soul pays 100 and goes to level 2.
  const int level = std::max(1, soul->star);
  if (level >= kTopSoulLevel) return log("refused " + name + ": the soul is at its top");
  FateCardStore& purse = m_accounts.fateCards();
  const std::int64_t held = purse.soulPower(m_role);
  // The price grows with the current level: 100 from 1 to 2, 200 from 2 to 3 and 300 from 3 to 4,
  // so 600 in total.
  const std::int64_t price = kSoulPowerPerLevel * static_cast<std::int64_t>(level);
  if (held < price) {
    return log("refused " + name + ": " + std::to_string(held) + " soul power for " +
               std::to_string(price));
  }
  // soul is a local copy; setStar is what changes the stored item, and the copy is kept in step
  // for the messages below.
  soul->star = level + 1;
  items.setStar(m_role, guid, soul->star);
  purse.setSoulPower(m_role, held - price);
  platform::ByteArray body = littleEndian();
  // The message depends on where the soul lies: one in hand is reported as an attribute change of
  // the role's hand, one in the bag as the answer to using an item.
  if (container == FateCardStore::HAND) {
    DataUtils::write(DataUtils::GuidUtil, m_role, body);
    DataUtils::write(DataUtils::GuidUtil, guid, body);
    body.writeByte(slot);
    body.writeByte(soul->star);
    sendFrame(Mod_MingPai::updateMingHunAttr.protocol_res, body);
  } else {
    body.writeByte(container);
    DataUtils::write(DataUtils::GuidUtil, guid, body);
    body.writeShort(1 << items::ItemData::ITEM_DATA_COMMON_DATA_COUNT);
    body.writeInt(soul->tableId);
    body.writeByte(slot);
    body.writeByte(1);  // no gain to announce
    body.writeByte(soul->star);
    sendFrame(Mod_Player::UseItem.protocol_res, body);
  }
  sendSoulPower();
  log("answered " + name + ": " + guid + " to level " + std::to_string(soul->star));
}

// Turns one soul or the whole bag into soul power, or passes a purchase on to exchangeChips. Entry
// 1 is the soul's table id for a single injection but the exchange id for a purchase.
void GameSession::onSoulOperation(const core::ValueList& values) {
  const std::string name = describe(Mod_SwapCard::OperatorItem);
  const int operation = static_cast<int>(values.at(0).asInt());
  if (m_role.empty()) return log("refused " + name + ": no role");
  ItemStore& items = m_accounts.items();
  std::vector<StoredItem> consumed;
  if (operation == fatecard::MingHunEnum::MINGHUN_REQUEST_ZHURU) {
    const int tableId = static_cast<int>(values.at(1).asInt());
    const int slot = static_cast<int>(values.at(2).asInt());
    const auto soul = items.at(m_role, FateCardStore::SOUL_BAG, slot);
    // The table id must match the soul in that cell, so a wrong or outdated slot does not consume
    // a different soul.
    if (!soul || soul->tableId != tableId) {
      return log("refused " + name + ": no soul " + std::to_string(tableId) + " at " +
                 std::to_string(slot));
    }
    consumed.push_back(*soul);
  } else if (operation == fatecard::MingHunEnum::MINGHUN_REQUEST_ALLZHURU) {
    // This is a copy of the bag's contents, so removing items in the loop below does not disturb
    // the list being walked.
    consumed = items.list(m_role, FateCardStore::SOUL_BAG);
  } else if (operation == fatecard::MingHunEnum::MINGHUN_REQUEST_DUIHUANMINGHUN) {
    return exchangeChips(static_cast<int>(values.at(1).asInt()));
  } else {
    return log("refused " + name + ": operation " + std::to_string(operation));
  }
  if (consumed.empty()) return log("refused " + name + ": the soul bag is empty");
  FateCardStore& purse = m_accounts.fateCards();
  for (const StoredItem& soul : consumed) {
    items.remove(m_role, FateCardStore::SOUL_BAG, soul.slot);
    sendDiscard(FateCardStore::SOUL_BAG, soul.slot, soul.guid);
  }
  // Each soul gives the same amount whatever its level: three souls give 150. The sum is added
  // once after the loop, so one purse message covers the whole batch.
  purse.setSoulPower(m_role, purse.soulPower(m_role) +
                                 kSoulPowerPerSoul * static_cast<std::int64_t>(consumed.size()));
  sendSoulPower();
  log("answered " + name + ": " + std::to_string(consumed.size()) + " souls injected");
}

}  // namespace devserver
