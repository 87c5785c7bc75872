#pragma once

#include <cstdint>

namespace devserver {

// The family numbers of the stand-in game configuration (assets/dev/library.movie/config.xml:
// `FamilyConfig` 0, the `FamilyLevelUp` and `FamilyPermission` rows) and the server's own
// limit of elders.
struct FamilyRules {
  static constexpr int MAX_ELDERS = 4;
  static constexpr int MAX_EVENTS = 20;
  static constexpr int CREATE_LEVEL = 10;
  static constexpr std::int64_t CREATE_COST = 100;
  static constexpr int APPLY_LEVEL = 10;
  static constexpr std::int64_t RENAME_COST = 50;
  static constexpr std::int64_t LOGO_COST = 20;
  // Silver per point of contribution and of family experience that a donation brings.
  static constexpr std::int64_t SILVER_PER_POINT = 1000;

  // Whether the post (0 applicant to 3 leader) may do the action of the permission bit.
  static bool allows(int post, int bit);
  // The experience the level needs to level up; 0 when the level has no row (the last).
  static std::int64_t levelUpExp(int level);
};

}  // namespace devserver
