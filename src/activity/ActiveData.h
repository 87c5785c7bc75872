#pragma once

#include <cstdint>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace activity {

// The active-value model: today's value and the replies of the active-value and timed
// activity windows. The windows read the bodies; the model takes each whole.
class ActiveData : public core::SubData {
 public:
  // The player table's active-value and timed-activity replies.
  static void bindPlayerReplies(core::Data& data);
  void onRequestActiveValue(platform::ByteArray&) {}
  void onMonthActiveValueChange(platform::ByteArray&) {}
  void ReceiveAwardInfo(platform::ByteArray&) {}
  void updateTimeActivityList(platform::ByteArray&) {}
  void updateTimeActivity(platform::ByteArray&) {}

  // Today's active value.
  std::int32_t _curTodayActiveValue = 0;
};

}  // namespace activity
