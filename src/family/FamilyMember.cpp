/*
 * Derives the display texts of a member, and whether it is the player, from its raw fields;
 * nothing is stored.
 */
#include "family/FamilyMember.h"

#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/utils/TimeFormat.h"

namespace family {

namespace {

// Slot 0 is a filler so that a post from 1 to 3 is its own index.
constexpr const char* kPosts[] = {"", "成员", "长老", "族长"};
constexpr const char* kNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};

}  // namespace

std::string FamilyMember::posDes() const { return post >= 1 && post <= 3 ? kPosts[post] : ""; }

std::string FamilyMember::sportsPos() const {
  if (sportsGroup == -1 || sportsPosition == -1) return "--";
  // A group outside the numeral table shows as its number.
  const std::string group = sportsGroup >= 1 && sportsGroup <= 10 ? kNumerals[sportsGroup - 1]
                                                                  : std::to_string(sportsGroup);
  // The position is widened before the 1 is added, so the largest int cannot overflow. Group 12 at
  // position 0 gives "12-1".
  return group + "-" + std::to_string(static_cast<std::int64_t>(sportsPosition) + 1);
}

std::string FamilyMember::offlineTimeStr() const {
  return core::TimeFormat::timerInfo(0, offlineTime);
}

bool FamilyMember::isself() const {
  // Tested first, so without a Data instance no member counts as the player.
  return core::Data::hasInstance() && guid == core::Data::getInstance().player()->playerId;
}

}  // namespace family
