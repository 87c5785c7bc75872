/*
 * Parses the player's activity replies into this model and derives from them what the calendar and
 * the timed list show. Readers decode into locals before they assign members, so a body that fails
 * midway leaves the previous state standing. Day events are classified by progress in _updateData,
 * which getEventInfo runs again before building its list. Timed activities are kept sorted, so
 * both of their readers end in orderTimeActivities. Levels come from the player record and count
 * as 0 while no connection data is attached.
 */
#include "activity/ActiveData.h"

#include <algorithm>
#include <cstdlib>

#include "activity/ActiveValueType.h"
#include "activity/ActivitychestType.h"
#include "activity/CalendarDataLang.h"
#include "activity/HuoDongType.h"
#include "activity/ZumochestsType.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "character/VIPType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/ReplyReader.h"
#include "core/utils/Lang.h"
#include "platform/core/ByteArray.h"

namespace activity {

namespace {

// Wire size of one event record: a four-byte id, then one byte each for completed and total. It
// must match the reads in onRequestActiveValue.
constexpr std::size_t kEventBytes = 4 + 1 + 1;
// Wire size of one timed record: id, state, parameter and opening level, four bytes each.
constexpr std::size_t kTimedBytes = 4 * 4;

void fromStart(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
}

// Reads a table field as an integer; atoi yields 0 when the text doesn't start with a number.
int number(const core::CustomObject::Record& row, const char* name) {
  return std::atoi(core::CustomObject::field(row, name).c_str());
}

int displayOrder(const DayEvent& event) {
  return number(ActiveValueType::getActiveEvent(event.EventId), "displayorder");
}

// Shows the sum once the event is exactly complete, otherwise the value per completion. With 5
// each, 3 of 3 gives "+15" and 2 of 3 gives "5 x 2".
std::string valueText(int each, const DayEvent& event) {
  if (event.completed == event.Total) return "+" + std::to_string(each * event.completed);
  return std::to_string(each) + " x " + std::to_string(event.completed);
}

}  // namespace

void ActiveData::bindPlayerReplies(core::Data& data) {
  using character::Mod_Player;
  core::bindStrictReader(data, Mod_Player::RequestActiveValue, &ActiveData::onRequestActiveValue);
  core::bindStrictReader(data, Mod_Player::MonthActiveValueChange,
                         &ActiveData::onMonthActiveValueChange);
  core::bindStrictReader(data, Mod_Player::ReceiveAwardInfo, &ActiveData::ReceiveAwardInfo);
  core::bindStrictReader(data, Mod_Player::TIME_ACTIVITY, &ActiveData::updateTimeActivityList);
  core::bindStrictReader(data, Mod_Player::TIME_ACTIVITY_UPDATE, &ActiveData::updateTimeActivity);
}

int ActiveData::vipLevel() const {
  return _data != nullptr ? static_cast<int>(_data->player()->vipLevel) : 0;
}

int ActiveData::playerLevel() const {
  return _data != nullptr ? static_cast<int>(_data->player()->level) : 0;
}

bool ActiveData::onRequestActiveValue(platform::ByteArray& body) {
  fromStart(body);
  const int today = body.readUnsignedByte();
  const int month = body.readShort();
  // The body carries a pair of bytes for all 31 days whatever the month's length, so the loop must
  // read every pair to reach the event count.
  std::vector<DayInfo> days(MAX_MONTH_DAY_NUM);
  for (DayInfo& day : days) {
    day.Activity = body.readByte();
    day.Award = body.readByte();
  }
  const int count = body.readByte();
  // The count is checked against the bytes left before any event is stored: 3 events need 18
  // bytes. A negative count passes here, but the loop below then runs zero times and the event
  // list is empty.
  if (count > 0 && body.bytesAvailable() < static_cast<std::size_t>(count) * kEventBytes)
    return false;
  std::map<int, DayEvent> events;
  for (int i = 0; i < count; ++i) {
    DayEvent& event = events[i];
    event.EventId = body.readInt();
    event.completed = body.readByte();
    event.Total = body.readByte();
  }
  // The VIP login isn't read from the body; it is added here as an already completed event, 1 of
  // 1. Its position 30 lies just past the regular positions 0 to 29.
  if (vipLevel() > 0) events[VIP_POSITION] = DayEvent{VIP_EVENT_ID, 1, 1, 1};
  _curTodayActiveValue = today;
  _curMonthActiveValue = month;
  dayInfo = std::move(days);
  dayEventInfo = std::move(events);
  // Called for the STATUS values it writes into the events; the returned groups aren't needed
  // here.
  _updateData();
  return true;
}

bool ActiveData::onMonthActiveValueChange(platform::ByteArray& body) {
  fromStart(body);
  _curMonthActiveValue = body.readShort();
  return true;
}

bool ActiveData::ReceiveAwardInfo(platform::ByteArray& body) {
  fromStart(body);
  const int day = body.readUnsignedByte();
  const int month = body.readUnsignedByte();
  Award_Day = day;
  Award_Month = month;
  return true;
}

// Sets STATUS on the regular events and returns their positions in three groups, each sorted by
// the table's display order. The groups hold positions rather than events, so they are valid only
// as long as dayEventInfo keeps those keys.
ActiveData::Groups ActiveData::_updateData() {
  Groups groups;
  for (auto& [position, event] : dayEventInfo) {
    // The map iterates in ascending position, so the first one at 30 or above ends the regular
    // events. This also keeps the VIP record out of the sorting.
    if (position >= MAX_DAY_EVENT_NUM) break;
    if (event.completed == 0) {
      event.STATUS = -1;
      groups.notStarted.push_back(position);
    } else if (event.completed >= event.Total) {
      event.STATUS = 1;
      groups.done.push_back(position);
    } else {
      event.STATUS = 0;
      groups.partly.push_back(position);
    }
  }
  for (std::vector<int>* group : {&groups.partly, &groups.notStarted, &groups.done}) {
    // The stable sort leaves events with equal display order in position order.
    std::stable_sort(group->begin(), group->end(), [this](int a, int b) {
      return displayOrder(dayEventInfo.at(a)) < displayOrder(dayEventInfo.at(b));
    });
  }
  // Inserted after sorting, so that the VIP login stays in front of the done group whatever the
  // display orders are.
  const auto vip = dayEventInfo.find(VIP_POSITION);
  if (vipLevel() > 0 && vip != dayEventInfo.end() && vip->second.EventId == VIP_EVENT_ID)
    groups.done.insert(groups.done.begin(), VIP_POSITION);
  return groups;
}

std::vector<EventInfo> ActiveData::getEventInfo() {
  const Groups groups = _updateData();
  std::vector<EventInfo> list;
  for (const std::vector<int>* group : {&groups.partly, &groups.notStarted, &groups.done}) {
    for (const int position : *group) {
      const DayEvent& event = dayEventInfo.at(position);
      EventInfo info;
      info.progerss = std::to_string(event.completed) + "/" + std::to_string(event.Total);
      info.status = event.STATUS;
      // Both id and position must match. The VIP entry takes its name and value from the VIP level
      // instead of the event table, and keeps the default functionId of -1.
      if (event.EventId == VIP_EVENT_ID && position == VIP_POSITION) {
        const int level = vipLevel();
        info.name = core::Lang::sprintf(CalendarDataLang::VIPLOGIN(), level);
        info.value = valueText(character::VIPType::getVip(level).number("activity"), event);
        info.view = "-1";
      } else {
        const auto& row = ActiveValueType::getActiveEvent(event.EventId);
        if (row.empty()) continue;
        info.name = core::CustomObject::field(row, "name");
        info.value = valueText(number(row, "activevalue"), event);
        info.view = core::CustomObject::field(row, "view");
        info.functionId = number(row, "functionId");
      }
      list.push_back(std::move(info));
    }
  }
  return list;
}

DayInfo ActiveData::getDayInfo(int index) const {
  // dayInfo is empty until the first active-value reply, so even index 0 needs this bound check.
  if (index < 0 || index >= static_cast<int>(dayInfo.size())) return {};
  return dayInfo[index];
}

int ActiveData::getLoginNumber() const {
  return static_cast<int>(std::count_if(dayInfo.begin(), dayInfo.end(),
                                        [](const DayInfo& day) { return day.Award == 1; }));
}

// Tests both kinds of chest in one pass: the day chests against today's active value, the login
// chests against the number of logged-in days. Bit i of Award_Day or Award_Month marks chest i as
// claimed; with Award_Day 5 (bits 0 and 2), only day chests 1 and 3 can still raise the flag. A
// chest without a table row is skipped.
bool ActiveData::getCanReveiceFlag() const {
  const int logins = getLoginNumber();
  for (int i = 0; i < CHEST_COUNT; ++i) {
    const auto& active = ActivitychestType::getActivitychestType(i);
    if (!active.empty() && _curTodayActiveValue >= number(active, "activavalue") &&
        (Award_Day & (1 << i)) == 0)
      return true;
    const auto& login = ZumochestsType::getZumochestsType(i);
    if (!login.empty() && logins >= number(login, "zumonum") && (Award_Month & (1 << i)) == 0)
      return true;
  }
  return false;
}

bool ActiveData::updateTimeActivityList(platform::ByteArray& body) {
  fromStart(body);
  // The two leading integers aren't used, but must be read to bring the position to the record
  // count.
  body.readInt();  // week day
  body.readInt();  // time
  const std::size_t count = readCount(body, kTimedBytes);
  const int level = playerLevel();
  std::vector<TimeActivity> list;
  for (std::size_t i = 0; i < count; ++i) {
    const int id = body.readInt();
    const int state = body.readInt();
    const int param = body.readInt();
    const int openLevel = body.readInt();
    // An id is listed once, so a repeated record updates the entry already held. With state 0
    // first and 1 second, the entry becomes open and takes the second record's parameter, the one
    // that goes with the open state.
    const auto held = std::find_if(list.begin(), list.end(),
                                   [id](const TimeActivity& entry) { return entry.actId == id; });
    if (held != list.end()) {
      if (held->actState != OPEN) {
        held->actState = state == OPEN ? OPEN : NOT_OPEN;
        if (state == OPEN) held->actParam = param;
      }
      continue;
    }
    // Ids missing from the activity table are dropped; their four integers have been read by now,
    // so the next record still starts at the right place.
    const auto& row = HuoDongType::getHuoDone(id);
    if (row.empty()) continue;
    list.push_back(
        TimeActivity{id, core::CustomObject::field(row, "name"), HuoDongType::getActTime(row),
                     core::CustomObject::field(row, "rewardDesc"),
                     level < openLevel ? LEVEL_LOW : state, param, number(row, "opentimesMin")});
  }
  timeActivityList = std::move(list);
  orderTimeActivities();
  return true;
}

bool ActiveData::updateTimeActivity(platform::ByteArray& body) {
  fromStart(body);
  const int id = body.readInt();
  const int state = body.readInt();
  const int param = body.readInt();
  for (TimeActivity& entry : timeActivityList) {
    if (entry.actId != id) continue;
    entry.actState = state;
    entry.actParam = param;
  }
  // A changed state can move an entry into or out of the open ones at the front, so the order is
  // rebuilt.
  orderTimeActivities();
  return true;
}

// Open activities come first, then the earlier opentimesMin: an open one at 600 precedes a closed
// one at 480. Ties keep their previous order.
void ActiveData::orderTimeActivities() {
  std::stable_sort(timeActivityList.begin(), timeActivityList.end(),
                   [](const TimeActivity& a, const TimeActivity& b) {
                     if ((a.actState == OPEN) != (b.actState == OPEN)) return a.actState == OPEN;
                     return a.opentimesMin < b.opentimesMin;
                   });
}

}  // namespace activity

namespace core {

std::shared_ptr<activity::ActiveData> Data::active() {
  return createObject<activity::ActiveData>();
}

}  // namespace core
