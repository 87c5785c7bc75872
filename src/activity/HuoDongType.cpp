#include "activity/HuoDongType.h"

#include <array>
#include <charconv>
#include <map>
#include <optional>

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace activity {

namespace {

constexpr const char* EVERY_DAY = "1,2,3,4,5,6,7";
// The day words of the days 1 (Monday) to 7.
constexpr std::array<const char*, 7> Nums{"一", "二", "三", "四", "五", "六", "日"};

struct State {
  core::RowCache<std::string, core::CustomObject::Record> rows;
  std::map<int, core::CustomObject::Record> kept;
};

State& state() { return core::RunContext::current().get<State>(); }

// The hour and the minute of an "hour|minute" text; a missing part reads as 0.
std::pair<std::string, std::string> hourAndMinute(const std::string& text) {
  const std::size_t bar = text.find('|');
  if (bar == std::string::npos) return {text, ""};
  return {text.substr(0, bar), text.substr(bar + 1)};
}

// A part of an opening time within 0 to `last`; an empty part reads as 0.
std::optional<int> timePart(const std::string& text, int last) {
  if (text.empty()) return 0;
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || at != end || value < 0 || value > last) return std::nullopt;
  return value;
}

// "周" and the word of a single day 1 to 7; "每日" for every day; "" for anything else.
std::string dayText(const std::string& opendays) {
  if (opendays == EVERY_DAY) return "每日";
  if (opendays.size() != 1 || opendays[0] < '1' || opendays[0] > '7') return "";
  return std::string("周") + Nums[opendays[0] - '1'];
}

}  // namespace

void HuoDongType::init() {
  state().rows = {launcher::Config::section("HuoDongs"), "HuoDong", core::textKey("id"),
                  core::wholeRecord()};
}

const core::CustomObject::Record& HuoDongType::getHuoDone(int id) {
  State& s = state();
  if (const auto kept = s.kept.find(id); kept != s.kept.end()) return kept->second;
  const core::CustomObject::Record& found = s.rows.get(std::to_string(id));
  if (found.empty()) return found;
  core::CustomObject::Record row = found;
  const auto [hour, minute] = hourAndMinute(core::CustomObject::field(row, "opentimes"));
  const std::string opendays = core::CustomObject::field(row, "opendays");
  row["opendaysStr"] = opendays == EVERY_DAY ? "" : dayText(opendays);
  // An hour past 0-23 or a minute past 0-59 is no opening time: the row reads as one without.
  const std::optional<int> hours = timePart(hour, 23);
  const std::optional<int> minutes = timePart(minute, 59);
  const bool timed = hours && minutes;
  row["opentimesStr"] = (timed ? hour : std::string()) + "点";
  row["opentimesMin"] = std::to_string(timed ? *hours * 60 + *minutes : 0);
  return s.kept.emplace(id, std::move(row)).first->second;
}

std::string HuoDongType::getActTime(const core::CustomObject::Record& row) {
  const auto [hour, minute] = hourAndMinute(core::CustomObject::field(row, "timeDesc"));
  return dayText(core::CustomObject::field(row, "opendays")) + hour + "时" + minute + "分";
}

}  // namespace activity
