#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace activity {

// One day of the month: its active flag and whether the player logged in (`Award` 1).
struct DayInfo {
  int Activity = 0;
  int Award = 0;
};

// A day event as the server counts it; `STATUS` -1 not started, 0 partly done, 1 done.
struct DayEvent {
  int EventId = 0;
  int completed = 0;
  int Total = 0;
  int STATUS = -1;
};

// A day event as the calendar lists it.
struct EventInfo {
  std::string name;
  std::string progerss;
  std::string value;
  int status = -1;
  std::string view;
  int functionId = -1;
};

// A timed activity; `actState` 0 not open, 1 joinable, 2 over, 3 the player's level is low.
struct TimeActivity {
  int actId = 0;
  std::string actName;
  std::string actTime;
  std::string actDesc;
  int actState = 0;
  int actParam = 0;
  int opentimesMin = 0;
};

// The player's daily activity as the server reports it: today's and the month's active
// value, the month's days, today's events, the claimed chests, and the timed activities with
// their state for the player.
class ActiveData : public core::SubData {
 public:
  static constexpr int MAX_MONTH_DAY_NUM = 31;
  static constexpr int MAX_DAY_EVENT_NUM = 30;
  // The position and the event id of the VIP login record.
  static constexpr int VIP_POSITION = 30;
  static constexpr int VIP_EVENT_ID = -2;
  // Chests of each kind on the calendar.
  static constexpr int CHEST_COUNT = 4;
  enum State { NOT_OPEN = 0, OPEN = 1, OVER = 2, LEVEL_LOW = 3 };

  // The player table's active-value and timed-activity replies.
  static void bindPlayerReplies(core::Data& data);
  // Each reader takes its body whole or, when it ends early or a count passes it, not at all.
  bool onRequestActiveValue(platform::ByteArray& body);
  bool onMonthActiveValueChange(platform::ByteArray& body);
  bool ReceiveAwardInfo(platform::ByteArray& body);
  bool updateTimeActivityList(platform::ByteArray& body);
  // An id the list lacks changes nothing; the reply still counts as taken.
  bool updateTimeActivity(platform::ByteArray& body);

  int TodayActiveValue() const { return _curTodayActiveValue; }
  int MonthActiveValue() const { return _curMonthActiveValue; }
  // The day at index 0 to 30 of the last active-value reply; an empty day before it.
  DayInfo getDayInfo(int index) const;
  // The days whose `Award` is 1.
  int getLoginNumber() const;
  // Partly done, then not started, then done events, each group by the event table's
  // `displayorder`; the VIP login first among the done ones. Events without a table row are
  // left out.
  std::vector<EventInfo> getEventInfo();
  // Whether a reached chest of either kind is unclaimed.
  bool getCanReveiceFlag() const;

  // Today's active value (0 to 255), also written by the player detail.
  std::int32_t _curTodayActiveValue = 0;
  std::int32_t _curMonthActiveValue = 0;
  std::vector<DayInfo> dayInfo;
  // Events by position; the VIP login at VIP_POSITION.
  std::map<int, DayEvent> dayEventInfo;
  int Award_Day = 0;
  int Award_Month = 0;
  std::vector<TimeActivity> timeActivityList;

 private:
  int vipLevel() const;
  int playerLevel() const;
  // The classified positions, each group sorted.
  struct Groups {
    std::vector<int> partly;
    std::vector<int> notStarted;
    std::vector<int> done;
  };
  Groups _updateData();
  void orderTimeActivities();
};

}  // namespace activity
