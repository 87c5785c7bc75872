/*
 * Computes the derived values of an attribute record: decoded ratings, battle strength, bar
 * totals, the pet name colour and the remaining money drawings. The member functions read the
 * record's current fields on each call and store nothing, while the limits come from the
 * experience, pet and VIP tables.
 */
#include "character/PlayerRoleInfo.h"

#include <algorithm>
#include <cmath>

#include "character/ExpType.h"
#include "character/PetType.h"
#include "character/VIPType.h"
#include "core/protocols/Value.h"

namespace character {

double PlayerRoleInfo::fromFixed(std::int64_t wire) {
  const double quotient = static_cast<double>(wire) / Modify_Rate;
  if (wire % Modify_Rate == 0) return quotient;
  // 123456 gives 1.23456, which rounds to 1.23.
  return std::round(quotient * 100) / 100;
}

std::int64_t PlayerRoleInfo::battleStrengthOf(std::int64_t hpMax, std::int64_t attack,
                                              std::int64_t defend) {
  // hpMax 1000, attack 200 and defend 100 give 2500 / 100 = 25.
  return std::max<std::int64_t>(1, (hpMax + 5 * (attack + defend)) / 100);
}

std::int64_t PlayerRoleInfo::expMax() const {
  const auto& table = ispet ? ExpType::PET_EXP() : ExpType::USER_EXP();
  const auto found = table.find(static_cast<int>(level));
  // A level outside the table gives 0, so a caller that divides by the result must allow for it.
  return found == table.end() ? 0 : found->second;
}

std::int64_t PlayerRoleInfo::growMax() const {
  return core::Value(core::CustomObject::field(PetType::getPetattrs(static_cast<int>(_tableId)),
                                               "chengzhang"))
      .asInt();
}

std::string PlayerRoleInfo::nameColor() const {
  const std::string colour =
      core::CustomObject::field(PetType::getPetGrowByVaule(static_cast<double>(grow)), "color");
  return colour.starts_with("0x") ? colour.substr(2) : colour;
}

std::int64_t PlayerRoleInfo::getDrawMoneyTimesLeft(int vipLevel) const {
  const std::int64_t allowed = VIPType::getVip(vipLevel).number("buyMoneyTimes");
  // Three allowed and five used would give -2, hence the floor.
  return std::max<std::int64_t>(0, allowed - usedDrawMoneyTimes);
}

}  // namespace character
