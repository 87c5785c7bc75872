/*
 * Supplies the texts of the incense window, some from the language table by number and some
 * written here, and shortens large amounts for its option texts.
 */
#include "familywar/FamilyIncenseLang.h"

#include "core/utils/LangManager.h"

namespace familywar {

std::string FamilyIncenseLang::TIMES_USE_OUT() { return core::LangManager::Text(4328); }
std::string FamilyIncenseLang::TIMES_NOT_USE() { return core::LangManager::Text(4443); }
std::string FamilyIncenseLang::TIMES_RESET() { return core::LangManager::Text(4444); }
std::string FamilyIncenseLang::TIMES_REST_OUT() { return core::LangManager::Text(4445); }
std::string FamilyIncenseLang::VIP_RESET() {
  // "$<1>" is the slot that core::Lang::sprintf fills with the VIP level.
  return "VIP$<1>及以上才能购买上香次数，是否成为VIP？";
}
std::string FamilyIncenseLang::COST_GOLD() { return "本次上香需要花费$<1>元宝，确定吗？"; }
std::string FamilyIncenseLang::BTN_BUY() { return "重置"; }

std::string FamilyIncenseLang::hundredFormat(std::int64_t value) {
  const std::int64_t thousands = value / 1000;
  // Integer division drops the rest: 999 gives 0 thousands and is written out, 9999 gives "9千",
  // 25999 gives 25, then 2, so "2万". A negative value is also written out in full.
  if (thousands <= 0) return std::to_string(value);
  const std::int64_t tenThousands = thousands / 10;
  return tenThousands > 0 ? std::to_string(tenThousands) + "万" : std::to_string(thousands) + "千";
}

}  // namespace familywar
