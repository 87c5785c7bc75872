#pragma once

#include <cstdint>
#include <utility>

#include "character/Mod_Home.h"
#include "core/mvc/connection/ReplyReader.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace home {

// The experience pool's model: the day's put-ins and free refreshes, the stored experience
// and the drug grade on offer as the pool push last set them, and the window's
// do-not-ask-again ticks for the run.
class ExpPoolData : public core::SubData {
 public:
  static constexpr int EXPERIENCEPOOL_REQUEST_FILL = 0;
  static constexpr int EXPERIENCEPOOL_REQUEST_GOLD_FILL = 1;
  static constexpr int EXPERIENCEPOOL_REQUEST_DISTRIBUTIONALL = 2;
  static constexpr int EXPERIENCEPOOL_REQUEST_DISTRIBUTIONLEVEL = 3;
  static constexpr int EXPERIENCEPOOL_REQUEST_DISTRIBUTIONCOUNT = 4;
  static constexpr int EXPERIENCEPOOL_REQUEST_FRESH = 5;
  static constexpr int EXPERIENCEPOOL_REQUEST_FRESH_VIP = 7;
  static constexpr std::uint8_t EXPERIENCE_POOL_FRESH_COMMONFRESHCOUNT = 1 << 0;
  static constexpr std::uint8_t EXPERIENCE_POOL_FRESH_GOLDFRESHCOUNT = 1 << 1;
  static constexpr std::uint8_t EXPERIENCE_POOL_FRESH_EXPERIENCE = 1 << 2;
  static constexpr std::uint8_t EXPERIENCE_POOL_FRESH_DANYAOLEVEL = 1 << 3;

  std::int32_t todayInputCount = 0;
  std::int32_t freeFreshCount = 0;
  std::int32_t poolExp = 2012;
  std::int32_t drugLevel = 2;
  bool unTipCheckedPutIn = false;
  // The paid refresh's tick; the free refresh has its own, so that ticking the free question
  // never lets a paid refresh spend ingots unasked.
  bool unTipCheckedFresh = false;
  bool unTipCheckedFreshFree = false;
  bool unTipCheckedFreshToTop = false;
  bool unTipCheckedUseExp = false;

  // Push 625: a flag byte, then an int32 for each of its bits 0 to 3 that is set.
  void updatePool(platform::ByteArray& body);
  // The home table's pool push.
  static void bindHomeReplies(core::Data& data) {
    core::bindReader(data, character::Mod_Home::POOL_UPDATE, &ExpPoolData::updatePool);
  }

  // The pool's capacity at the player's level; 0 without a row for it.
  std::int64_t storageExpLimit() const;
  // The resource kind and the amount of the next put-in.
  std::pair<int, std::int64_t> getPutInCost() const;
  // One more drug of the grade on offer would take the pool past its capacity.
  bool poolWillFull() const;
  bool poolIsFull() const;
};

}  // namespace home
