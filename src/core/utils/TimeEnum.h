/*
 * Holds the fixed Chinese words that TimeFormat puts into dates, ages and countdowns; those with
 * "$<1>" are completed by Lang::sprintf.
 */
#pragma once

namespace core {

// Fixed time words; not part of the language table.
struct TimeEnum {
  static constexpr const char* Year = "年";
  static constexpr const char* Month = "月";
  // The trailing blank separates the date from the time that follows it.
  static constexpr const char* Date = "日 ";
  static constexpr const char* Hour = "时";
  static constexpr const char* Minute = "分";
  static constexpr const char* Second = "秒";
  static constexpr const char* OutOfSeven = "超过7天";
  static constexpr const char* Current = "当前";
  static constexpr const char* DaysAgo = "$<1>天前";
  static constexpr const char* Yesterday = "昨天";
  static constexpr const char* HoursAgo = "$<1>小时前";
  static constexpr const char* HalfHourAgo = "半小时前";
  static constexpr const char* MinutesAgo = "$<1>分钟前";
  static constexpr const char* ThreeDaysLater = "三天后";
  // Means the day after tomorrow; mainTime returns it for 48 to 71 full hours.
  static constexpr const char* Acquired = "后天";
  static constexpr const char* Tomorrow = "明天";
  static constexpr const char* justnow = "刚刚";
};

}  // namespace core
