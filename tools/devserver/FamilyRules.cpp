#include "devserver/FamilyRules.h"

#include <array>
#include <initializer_list>

#include "family/Family.h"

namespace devserver {

namespace {

using family::Family;

constexpr std::uint32_t bits(std::initializer_list<int> list) {
  std::uint32_t mask = 0;
  for (const int bit : list) mask |= 1u << bit;
  return mask;
}

// By post: an applicant nothing, a member leaving, an elder firing, appointing, deposing,
// inviting, the placard, the group number and the refuse setting, the leader every action.
constexpr std::array<std::uint32_t, 4> kMasks{
    0, bits({Family::EXIT}),
    bits({Family::REMOVE_MEMBER, Family::APPOINT_ELDER, Family::REMOVE_ELDER, Family::INVITE_JOIN,
          Family::POST_PLACARD, Family::MODIFY_GROUP_NUMBER, Family::REFUSE_APPLY}),
    (1u << (Family::REFUSE_CHANGELOGO + 1)) - 1};

// Experience to leave levels 1 to 4; level 5 is the last.
constexpr std::array<std::int64_t, 4> kLevelUpExp{1000, 3000, 6000, 10000};

}  // namespace

bool FamilyRules::allows(int post, int bit) {
  if (post < 0 || post >= static_cast<int>(kMasks.size()) || bit < 0 || bit >= 32) return false;
  return ((kMasks[static_cast<std::size_t>(post)] >> bit) & 1u) != 0;
}

std::int64_t FamilyRules::levelUpExp(int level) {
  if (level < 1 || level > static_cast<int>(kLevelUpExp.size())) return 0;
  return kLevelUpExp[static_cast<std::size_t>(level - 1)];
}

}  // namespace devserver
