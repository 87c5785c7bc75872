#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

// The family numbers of the stand-in game configuration (assets/dev/library.movie/config.xml:
// `FamilyConfig` 0, the `FamilyLevelUp`, `FamilyPermission` and `Familybet` rows) and the server's
// own limit of elders.
struct FamilyRules {
  static constexpr int MAX_ELDERS = 4;
  static constexpr int MAX_EVENTS = 20;
  static constexpr int CREATE_LEVEL = 10;
  static constexpr std::int64_t CREATE_COST = 100;
  static constexpr int APPLY_LEVEL = 10;
  static constexpr std::int64_t RENAME_COST = 50;
  static constexpr std::int64_t LOGO_COST = 20;
  // Earth spirit beads a role starts with, and the beads per point of contribution and of
  // family experience that a donation brings; a donation is of whole thousands.
  static constexpr std::int64_t START_BEADS = 1000000;
  static constexpr std::int64_t BEADS_PER_POINT = 1000;

  // One prize slot of the prayer wheel: the item and its count.
  struct Prize {
    int tableId;
    int count;
  };
  static constexpr int PRIZES = 10;
  // The prize slots of the `FamilyPray` row; the configuration has the row of level 1 only,
  // which every level uses.
  static const std::array<Prize, PRIZES>& prizes();
  // `cliffordnum` and `clifforcost` of the level's `FamilyLevelUp` row: prayers a day and the
  // contribution each costs.
  static int prayersADay(int level);
  static std::int64_t prayerCost(int level);

  // The stakes of a family war round: the `Familybet` row of the round (its `money` in
  // ten-thousands of silver, as a bet names it, and its `gold` in ingots); none for a round
  // without a row. A stake of 0 is not offered.
  static constexpr std::int64_t WAR_SILVER_UNIT = 10000;
  struct WarStake {
    std::int64_t silver;
    std::int64_t ingots;
  };
  static std::optional<WarStake> warStake(int round);

  // A player link of the event texts; the characters that open, split or close a link tag are
  // written as their full-width forms, so a name cannot end the tag or forge another.
  static std::string playerLink(const std::string& guid, const std::string& name);

  // Whether the post (0 applicant to 3 leader) may do the action of the permission bit.
  static bool allows(int post, int bit);
  // The experience the level needs to level up; 0 when the level has no row (the last).
  static std::int64_t levelUpExp(int level);
};

}  // namespace devserver
