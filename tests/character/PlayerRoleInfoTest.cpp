/*
 * Checks the values PlayerRoleInfo derives from its raw fields, some by arithmetic alone and some
 * through the experience, pet and VIP tables. Tests that need a table write a small configuration
 * first and then call the table's init(), since init() takes its rows from there. The
 * configuration is static and replaced as a whole by each of these tests.
 */
#include <gtest/gtest.h>

#include "character/ExpType.h"
#include "character/PetType.h"
#include "character/PlayerRoleInfo.h"
#include "character/VIPType.h"
#include "launcher/Config.h"

namespace {

using character::ExpType;
using character::PlayerRoleInfo;

TEST(PlayerRoleInfoTest, FixedPointKeepsWholeQuotientsAndRoundsOthersToHundredths) {
  struct Case {
    std::int64_t wire;
    double expected;
  };
  for (const Case& c :
       {Case{1250000, 12.5}, Case{7000, 0.07}, Case{123456, 1.23}, Case{-150000, -1.5}, Case{0, 0},
        Case{300000, 3}, Case{99999, 1}, Case{12345, 0.12}}) {
    EXPECT_DOUBLE_EQ(PlayerRoleInfo::fromFixed(c.wire), c.expected) << c.wire;
  }
}

TEST(PlayerRoleInfoTest, BattleStrengthIsAtLeastOne) {
  struct Case {
    std::int64_t hpMax, attack, defend, expected;
  };
  // Health counts one point per full 100: 199 gives 1 and 200 gives 2. With 99 or 0 the sum would
  // be 0, and the lower bound lifts it to 1.
  for (const Case& c : {Case{1000, 100, 50, 17}, Case{0, 0, 0, 1}, Case{99, 0, 0, 1},
                        Case{199, 0, 0, 1}, Case{200, 0, 0, 2}}) {
    PlayerRoleInfo info;
    info.hpMax = c.hpMax;
    info.attack = c.attack;
    info.defend = c.defend;
    EXPECT_EQ(info.battleStrength(), c.expected) << c.hpMax << " " << c.attack << " " << c.defend;
  }
}

TEST(PlayerRoleInfoTest, ActionPointLimitIsTwoHundredAtEveryLevelAndThePriceGrowsByFive) {
  PlayerRoleInfo info;
  for (const int level : {0, 1, 100}) {
    info.level = level;
    EXPECT_EQ(info.actionPointLimit(), 200) << level;
  }
  EXPECT_EQ(info.actionPointBuyPrice(), 5);
  info.actionPointBuyTimes = 2;
  // Two purchases made, so the next costs 5 × (2 + 1) = 15.
  EXPECT_EQ(info.actionPointBuyPrice(), 15);
}

TEST(PlayerRoleInfoTest, ExpMaxReadsThePetTableOnlyForPets) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><humanExps><humanExp level="1" exp="100"/><humanExp level="2" exp="300"/></humanExps>)"
      R"(<petExps><petExp level="1" needExp="40"/><petExp level="2" needExp="250"/></petExps></Config>)");
  ExpType::init();
  PlayerRoleInfo info;
  info.level = 2;
  EXPECT_EQ(info.expMax(), 300);
  info.ispet = true;
  EXPECT_EQ(info.expMax(), 250);
  info.level = 3;
  // Neither table has a row for level 3, and the lookup then yields 0.
  EXPECT_EQ(info.expMax(), 0);
}

TEST(PlayerRoleInfoTest, PetAndVipValuesComeFromTheirTables) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><PetAttrs><PetAttr id="7" chengzhang="120"/></PetAttrs>)"
      R"(<PetGrows><PetGrow id="1" vaule="60" color="00ff00"/>)"
      R"(<PetGrow id="2" vaule="80" color="0000ff"/></PetGrows><PetScores/>)"
      R"(<Vips><Vip level="0" buyMoneyTimes="2"/><Vip level="1" buyMoneyTimes="5"/></Vips></Config>)");
  character::PetType::init();
  character::VIPType::init();
  PlayerRoleInfo pet;
  pet._tableId = 7;
  pet.grow = 61;
  EXPECT_EQ(pet.growMax(), 120);
  // The growth 61 is past the 60 of the first row, so the second row, which reaches to 80,
  // supplies the colour.
  EXPECT_EQ(pet.nameColor(), "0000ff");

  PlayerRoleInfo player;
  player.usedDrawMoneyTimes = 3;
  // VIP level 1 allows 5 draws, 5 - 3 = 2. Level 0 allows 2, and 2 - 3 is held at 0 instead of
  // going negative.
  EXPECT_EQ(player.getDrawMoneyTimesLeft(1), 2);
  EXPECT_EQ(player.getDrawMoneyTimesLeft(0), 0);  // more used than allowed
}

TEST(PlayerRoleInfoTest, NewRecordHasNoPlayerAndEmptyBeads) {
  const PlayerRoleInfo info;
  EXPECT_EQ(info.id, "ffffffffffffffff");
  EXPECT_EQ(info.familyid, "ffffffffffffffff");
  EXPECT_EQ(info.caveType, -1);
  EXPECT_EQ(info._tableId, -1);
  // A bead count that was never received has no value, which is different from a received 0.
  for (const auto& beads : info.resourcesList) EXPECT_FALSE(beads.has_value());
}

}  // namespace
