#include "devserver/FamilyRules.h"

#include <array>
#include <initializer_list>
#include <string>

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

// The prayer wheel's row of level 1.
constexpr std::array<FamilyRules::Prize, FamilyRules::PRIZES> kPrizes{{{12010001, 1},
                                                                       {12040001, 2},
                                                                       {12040002, 3},
                                                                       {12010001, 4},
                                                                       {12040001, 5},
                                                                       {12040002, 6},
                                                                       {12010001, 7},
                                                                       {12040001, 8},
                                                                       {12040002, 9},
                                                                       {10010001, 1}}};
// Levels 1 to 5 pray their level's number of times a day, at ten contribution a level.
constexpr int kLastLevel = 5;
constexpr std::int64_t kCostPerLevel = 10;
// The war stakes of rounds 1 to 5.
constexpr std::array<FamilyRules::WarStake, 5> kWarStakes{
    {{1, 10}, {2, 20}, {5, 50}, {10, 100}, {20, 200}}};

}  // namespace

bool FamilyRules::allows(int post, int bit) {
  if (post < 0 || post >= static_cast<int>(kMasks.size()) || bit < 0 || bit >= 32) return false;
  return ((kMasks[static_cast<std::size_t>(post)] >> bit) & 1u) != 0;
}

std::int64_t FamilyRules::levelUpExp(int level) {
  if (level < 1 || level > static_cast<int>(kLevelUpExp.size())) return 0;
  return kLevelUpExp[static_cast<std::size_t>(level - 1)];
}

const std::array<FamilyRules::Prize, FamilyRules::PRIZES>& FamilyRules::prizes() { return kPrizes; }

int FamilyRules::prayersADay(int level) { return level >= 1 && level <= kLastLevel ? level : 0; }

std::int64_t FamilyRules::prayerCost(int level) {
  return level >= 1 && level <= kLastLevel ? kCostPerLevel * level : 0;
}

std::optional<FamilyRules::WarStake> FamilyRules::warStake(int round) {
  if (round < 1 || round > static_cast<int>(kWarStakes.size())) return std::nullopt;
  return kWarStakes[static_cast<std::size_t>(round - 1)];
}

std::string FamilyRules::playerLink(const std::string& guid, const std::string& name) {
  std::string safe;
  for (const char c : name) {
    if (c == '[') {
      safe += "［";
    } else if (c == ']') {
      safe += "］";
    } else if (c == '_') {
      safe += "＿";
    } else {
      safe += c;
    }
  }
  return "[PLAYER_" + guid + "_" + safe + "]";
}

}  // namespace devserver
