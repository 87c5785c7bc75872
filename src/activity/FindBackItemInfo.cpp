/*
 * Turns one missed day's raw numbers into the texts, picture address and price that its row and
 * the purchase question show. The kind given to the constructor fixes the type, and the type in
 * turn picks the award label and the price rate. Everything is computed on call from the public
 * fields, so a changed field shows at the next call.
 */
#include "activity/FindBackItemInfo.h"

#include <array>
#include <cmath>

#include "activity/FindBackData.h"
#include "launcher/URI.h"

namespace activity {

namespace {

// The value line's label by kind.
constexpr std::array<const char*, FindBackData::EM_RETRIEVE_NUMBER> kValueLabels{
    "当日人物等级：", "当日人物等级：",   "当日人物等级：", "昊天塔层数：",
    "当日人物等级：", "当日竞技场排名：", "当日VIP等级：",  "当日家族等级："};

}  // namespace

FindBackItemInfo::FindBackItemInfo(int kind) : em(kind), type(FindBackData::typeOf(kind)) {}

std::string FindBackItemInfo::dateStr() const {
  const std::string digits = std::to_string(date);
  // Only an eight-digit number can be cut into year, month and day; others are shown as they are,
  // so the default 0 reads "0".
  if (digits.size() != 8) return digits;
  return digits.substr(0, 4) + "年" + digits.substr(4, 2) + "月" + digits.substr(6, 2) + "日";
}

std::string FindBackItemInfo::valueStr() const {
  // The range check guards the table index: kind 8 gets the bare number without a label.
  const bool known = em >= 0 && em < FindBackData::EM_RETRIEVE_NUMBER;
  return std::string(known ? kValueLabels[static_cast<std::size_t>(em)] : "") +
         std::to_string(value);
}

std::string FindBackItemInfo::awardStr() const {
  return std::string(type == FindBackData::TYPE_EXP ? "丢失经验：" : "丢失声望：") +
         std::to_string(award);
}

// The address depends on the kind alone, so a reused row that gets another day of the same kind
// keeps its picture.
std::string FindBackItemInfo::icon() const {
  return launcher::URI::assetsUrl() + "icons/findback/" + std::to_string(em) + ".jpg";
}

std::string FindBackItemInfo::moneyFindBackBtnLabel() const {
  return "银币找回" + std::to_string(FindBackData::PERCENT_OF_MONEY) + "%";
}

std::string FindBackItemInfo::goldFindBackBtnLabel() const {
  return "元宝找回" + std::to_string(FindBackData::PERCENT_OF_GOLD) + "%";
}

// A flag other than MONEY_FIND_BACK_FLAG is priced in gold. An experience award of 25000 costs
// 25000 × 50000 ÷ 100000 = 12500 in silver, and 2.5, cut to 2, in gold.
std::int64_t FindBackItemInfo::getFindBackCost(int flag) const {
  const bool exp = type == FindBackData::TYPE_EXP;
  const std::int64_t rate = flag == FindBackData::MONEY_FIND_BACK_FLAG
                                ? (exp ? FindBackData::COST_RATE_MONEY_FIND_BACK_EXP
                                       : FindBackData::COST_RATE_MONEY_FIND_BACK_REP)
                                : (exp ? FindBackData::COST_RATE_GOLD_FIND_BACK_EXP
                                       : FindBackData::COST_RATE_GOLD_FIND_BACK_REP);
  return static_cast<std::int64_t>(
      std::trunc(static_cast<double>(award) * static_cast<double>(rate) / 100000.0));
}

}  // namespace activity
