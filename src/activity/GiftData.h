#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/CustomObject.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace activity {

// A gift pack the server offers: its id, its configuration record, the strip key and the
// description of its pack type.
struct GiftEntry {
  int id = 0;
  core::CustomObject::Record data;
  std::string vname;
  std::string tip;
};
using GiftEntryPtr = std::shared_ptr<GiftEntry>;

// The gift packs the server offers, in the order they first came, and the new-hand gift's
// cool-down.
class GiftData : public core::SubData {
 public:
  static constexpr int GIFT_TYPE_NEW_HAND = 2;
  static constexpr int GIFT_TYPE_LEVEL = 3;
  static constexpr int GIFT_TYPE_DAILY_SALARY = 4;
  static constexpr int GIFT_TYPE_RANKING_GIFT = 7;
  static constexpr int GIFT_TYPE_CHESS_GIFT = 8;
  static constexpr int GIFT_TYPE_LOGIN = 9;
  static constexpr int GIFT_TYPE_VIP_GIFT = 10;
  // The push kinds: how the push's body goes on.
  static constexpr int GIFT_PACK_FRESH_INVALID = -1;
  static constexpr int GIFT_PACK_FRESH_NEWHAND = 0;
  static constexpr int GIFT_PACK_FRESH_LEVEL = 1;
  static constexpr int GIFT_PACK_FRESH_TIME = 2;
  static constexpr int GIFT_PACK_ARENA = 3;
  static constexpr int GIFT_PACK_CHESS = 6;
  static constexpr int GIFT_PACK_LOGIN = 7;
  static constexpr int GIFT_PACK_VIP = 8;

  // Push 142: taken whole, or not at all when it ends early or a count passes it.
  bool upateGift(platform::ByteArray& body);
  // The first entry of that pack type, taken out of the list unless it is the new-hand gift.
  GiftEntryPtr getGiftByType(int type);
  // Takes the entry of that pack type out of the list, the new-hand gift too.
  void deleteGiftByType(int type);
  // The entry of that pack id (the id the server sent, also for a pack the configuration
  // lacks), or null.
  GiftEntryPtr getGiftById(int id) const;
  // Lists a taken entry again, at the end, unless its pack is listed: a claim that was not sent.
  void putBack(const GiftEntryPtr& entry);
  // Seconds until the new-hand gift can be claimed; never below 0.
  std::int64_t newHandGiftCoolTime() const;

  const std::vector<GiftEntryPtr>& giftList() const { return m_giftList; }
  bool removeNewHandFlag = false;

 private:
  std::int64_t runningSeconds() const;
  void fill(GiftEntry& entry, int id) const;
  void mergeList(const std::vector<std::int32_t>& ids);

  std::vector<GiftEntryPtr> m_giftList;
  // In seconds of the client's running time.
  std::int64_t m_newHandDeadline = 200;
};

}  // namespace activity
