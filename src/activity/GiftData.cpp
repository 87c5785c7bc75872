/*
 * Keeps the gift packs the server offers and the time at which the new-hand gift becomes
 * claimable. upateGift reads a push into locals and changes the state only afterwards, so an
 * exception while reading leaves the list and deadline alone. Packs are matched by id, the
 * new-hand gift by type, and fill renews an entry's details from the configuration. Callers take
 * packs out by type and can return one with putBack.
 */
#include "activity/GiftData.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "core/mvc/connection/Data.h"
#include "items/GiftType.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"

namespace activity {

namespace {

struct PackType {
  const char* vname;
  const char* tip;
};

const std::map<int, PackType>& packTypes() {
  static const std::map<int, PackType> table{
      {GiftData::GIFT_TYPE_NEW_HAND, {"NewHandGift", "新手礼包"}},
      {GiftData::GIFT_TYPE_LEVEL, {"LevelGift", "等级礼包"}},
      {GiftData::GIFT_TYPE_DAILY_SALARY, {"DailySalary", "日常俸禄"}},
      {GiftData::GIFT_TYPE_RANKING_GIFT, {"RankingGift", "竞技场排名奖励"}},
      {GiftData::GIFT_TYPE_CHESS_GIFT, {"ChessGift", "白龙香车Boss奖励"}},
      {GiftData::GIFT_TYPE_LOGIN, {"LoginGift", "连续登录礼包"}},
      {GiftData::GIFT_TYPE_VIP_GIFT, {"VipGift", "VIP礼包"}},
  };
  return table;
}

// A type text that doesn't start with a number gives 0, which matches no pack type, so fill leaves
// the strip key and tip empty.
int typeOf(const GiftEntry& entry) {
  return std::atoi(core::CustomObject::field(entry.data, "type").c_str());
}

// The pack ids of a list block (int32 count) or an arena block (int8 count; one of 128 or
// more reads as negative: no ids).
std::vector<std::int32_t> readIds(platform::ByteArray& body, bool byteCount) {
  const int count = byteCount ? body.readByte() : body.readInt();
  if (count <= 0) return {};
  // The count is checked before the vector is sized: 10 bytes left hold two ids, so a count of 3
  // throws.
  if (body.bytesAvailable() / 4 < static_cast<std::size_t>(count)) {
    throw platform::EndOfDataError();
  }
  std::vector<std::int32_t> ids(static_cast<std::size_t>(count));
  for (std::int32_t& id : ids) id = body.readInt();
  return ids;
}

}  // namespace

// Without a connection the clock stands at 0, so the initial deadline reads as 200 seconds left.
std::int64_t GiftData::runningSeconds() const {
  return _data != nullptr ? _data->loop().getTimer() / 1000 : 0;
}

void GiftData::fill(GiftEntry& entry, int id) const {
  entry.id = id;
  entry.data = items::GiftType::getGift(id);
  const auto type = packTypes().find(typeOf(entry));
  entry.vname = type != packTypes().end() ? type->second.vname : "";
  entry.tip = type != packTypes().end() ? type->second.tip : "";
}

void GiftData::mergeList(const std::vector<std::int32_t>& ids) {
  for (const std::int32_t id : ids) {
    // A listed pack is refilled in place and keeps its position and shared pointer; a new one goes
    // to the end. With 5 and 7 listed, a push of 7 and 9 gives 5, 7, 9. Packs the push doesn't
    // name stay listed.
    GiftEntryPtr entry = getGiftById(id);
    if (!entry) {
      entry = std::make_shared<GiftEntry>();
      m_giftList.push_back(entry);
    }
    fill(*entry, id);
  }
}

bool GiftData::upateGift(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
  const int kind = body.readByte();
  // Both kinds start with the new-hand pack id and its cool-down; GIFT_PACK_FRESH_INVALID goes on
  // with an id list, which the switch reads.
  const bool newHand = kind == GIFT_PACK_FRESH_INVALID || kind == GIFT_PACK_FRESH_NEWHAND;
  std::int32_t newHandId = 0;
  std::uint32_t coolDown = 0;
  if (newHand) {
    newHandId = body.readInt();
    coolDown = body.readUnsignedInt();
  }
  std::vector<std::int32_t> ids;
  switch (kind) {
    case GIFT_PACK_FRESH_INVALID:
    case GIFT_PACK_FRESH_TIME:
    case GIFT_PACK_CHESS:
    case GIFT_PACK_LOGIN:
    case GIFT_PACK_VIP:
      ids = readIds(body, false);
      break;
    case GIFT_PACK_ARENA:
      ids = readIds(body, true);
      break;
    // Kind 0 was read above; kind 1 and unknown kinds add no ids, and the push still counts as
    // taken.
    default:
      break;
  }
  if (newHand) {
    // Stored as a point in time, so no ticking is needed: a cool-down of 120 received at second 50
    // gives 170, and at second 100 newHandGiftCoolTime returns 70.
    m_newHandDeadline = runningSeconds() + coolDown;
    // An id of -1 only raises the flag; an entry already listed stays until deleteGiftByType takes
    // it out.
    if (newHandId == -1) {
      removeNewHandFlag = true;
    } else {
      removeNewHandFlag = false;
      // Found by type because the new-hand pack's id may differ from the last push; the one entry
      // is then refilled with the new id, not joined by a second.
      const auto held = std::find_if(m_giftList.begin(), m_giftList.end(), [](const auto& entry) {
        return typeOf(*entry) == GIFT_TYPE_NEW_HAND;
      });
      GiftEntryPtr entry = held != m_giftList.end() ? *held : nullptr;
      if (!entry) {
        entry = std::make_shared<GiftEntry>();
        m_giftList.push_back(entry);
      }
      fill(*entry, newHandId);
    }
  }
  mergeList(ids);
  return true;
}

GiftEntryPtr GiftData::getGiftByType(int type) {
  const auto found = std::find_if(m_giftList.begin(), m_giftList.end(),
                                  [type](const auto& entry) { return typeOf(*entry) == type; });
  if (found == m_giftList.end()) return nullptr;
  // The pointer is copied first, since erase invalidates the iterator.
  GiftEntryPtr entry = *found;
  if (type != GIFT_TYPE_NEW_HAND) m_giftList.erase(found);
  return entry;
}

void GiftData::deleteGiftByType(int type) {
  const GiftEntryPtr entry = getGiftByType(type);
  // getGiftByType has already taken out the other types; this erase matters for the new-hand gift,
  // which it leaves listed.
  if (entry) std::erase(m_giftList, entry);
}

GiftEntryPtr GiftData::getGiftById(int id) const {
  const auto found = std::find_if(m_giftList.begin(), m_giftList.end(),
                                  [id](const auto& entry) { return entry->id == id; });
  return found != m_giftList.end() ? *found : nullptr;
}

void GiftData::putBack(const GiftEntryPtr& entry) {
  // A push may have listed the pack again while it was taken out, and the check avoids a
  // duplicate. The entry must not be null.
  if (!getGiftById(entry->id)) m_giftList.push_back(entry);
}

std::int64_t GiftData::newHandGiftCoolTime() const {
  return std::max<std::int64_t>(0, m_newHandDeadline - runningSeconds());
}

}  // namespace activity

namespace core {

std::shared_ptr<activity::GiftData> Data::gift() { return createObject<activity::GiftData>(); }

}  // namespace core
