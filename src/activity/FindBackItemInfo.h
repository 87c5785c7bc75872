#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace activity {

// One missed day of one kind of activity, as push 179 lists it, with the texts its row shows.
class FindBackItemInfo {
 public:
  explicit FindBackItemInfo(int kind);

  int em;
  int type;
  std::uint32_t date = 0;  // yyyymmdd
  std::int32_t value = 0;
  std::int32_t award = 0;
  std::int32_t times = 0;

  // "2013年02月14日" of 20130214.
  std::string dateStr() const;
  std::string valueStr() const;
  std::string awardStr() const;
  std::string icon() const;
  std::string moneyFindBackBtnLabel() const;
  std::string goldFindBackBtnLabel() const;
  std::string name() const { return {}; }
  // The price in the currency of the flag: award × rate ÷ 100000, truncated. Held in 64 bits:
  // a large reputation award costs more silver than an int32 holds.
  std::int64_t getFindBackCost(int flag) const;
};

using FindBackItemInfoPtr = std::shared_ptr<FindBackItemInfo>;

}  // namespace activity
