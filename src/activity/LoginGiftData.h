#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace activity {

// One day of the login gift: its day number, the gift pack it gives, the pack's items (table
// id and count, as configured) and its claim and give states.
struct LoginGiftItemInfo {
  static constexpr int STATE_GET_HAD_GET = 0;
  static constexpr int STATE_GET_CAN_GET = 1;
  static constexpr int STATE_GET_CAN_NOT_GET = 2;
  static constexpr int STATE_GIVE_HAD_GIVE = 0;
  static constexpr int STATE_GIVE_CAN_GIVE = 1;
  static constexpr int STATE_GIVE_CAN_NOT_GIVE = 2;

  int timesId = 0;
  int boxId = 0;
  std::vector<std::pair<std::string, std::string>> awardList;
  int getState = STATE_GET_HAD_GET;
  int giveState = STATE_GIVE_HAD_GIVE;
};
using LoginGiftItemInfoPtr = std::shared_ptr<LoginGiftItemInfo>;

// The run of daily login boxes as the server's list reports it: empty until the first list,
// which makes the fifteen days from the configuration; later lists rewrite their states.
class LoginGiftData : public core::SubData {
 public:
  static constexpr int MAX_DAY_COUNT = 15;
  static constexpr std::size_t BODY_SIZE = 12;

  // Reply 182: today's day (from 1), whether today's box is claimed, and the bits of the days
  // given to a friend. A body shorter than its three fields changes nothing.
  bool updateGiftList(platform::ByteArray& body);

  // Today's box is claimed, the last day is reached and nothing is left to give.
  bool finished() const;
  // Today's box waits to be claimed.
  bool claimable() const { return m_hadGetFlag == 0; }

  std::vector<LoginGiftItemInfoPtr> giftList;

 private:
  void create();

  std::int32_t m_dayIndex = 0;
  std::int32_t m_hadGetFlag = 0;
};

}  // namespace activity
