#pragma once

#include <cstdint>

namespace familywar {

// One incense mode: what it costs and brings per family level.
struct JossStick {
  int model = 0;
  int vipLevel = 0;
  int costmoneytype = 0;
  double costrate = 0;
  double rewardrate = 0;
  double reputationrewardrate = 0;

  // The rate times the family level, truncated to a whole number.
  static std::int64_t scaled(double rate, int level);
  std::int64_t cost(int level) const { return scaled(costrate, level); }
  std::int64_t reward(int level) const { return scaled(rewardrate, level); }
  std::int64_t reputation(int level) const { return scaled(reputationrewardrate, level); }
};

// The incense modes of the game configuration: the `FamilyJossStick` rows of section
// `FamilyJossSticks` by `model`, read once at start; a later row of a model replaces an
// earlier one.
class FamilyIncenseType {
 public:
  // Currencies of `costmoneytype`, as the shop counts them; MONEY_UNKNOWN stands for a mode
  // without a row.
  static constexpr int MONEY_UNKNOWN = -1;
  static constexpr int MONEY_COIN = 0;
  static constexpr int MONEY_GOLD = 1;

  static void init();

  // The row of that mode; null when there is none.
  static const JossStick* getFamilyIncenseByMode(int mode);
};

}  // namespace familywar
