/*
 * Loads level tables from a small configuration and checks how attributes become numbers,
 * including large, absent and malformed ones. Both the configuration and the tables are static, so
 * each test sets its own configuration before it calls init.
 */
#include <gtest/gtest.h>

#include "character/ExpType.h"
#include "launcher/Config.h"

namespace character {
namespace {

TEST(ExpTypeTest, LevelTablesAsNumbers) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><humanExps>)"
      R"(<humanExp level="1" exp="4000000000" money="1000" prestige="7" hp="100" zhaocai="500" sitExp="10" petBattleNum="1"/>)"
      R"(<humanExp level="2" exp="300" money="abc" prestige="10" hp="120" sitExp="12" petBattleNum="2"/>)"
      R"(</humanExps><petExps><petExp level="1" needExp="100"/><petExp level="2"/></petExps></Config>)");
  ExpType::init();
  // Four billion is above the signed 32-bit limit of 2147483647, so experience has to be kept
  // unsigned.
  EXPECT_EQ(ExpType::USER_EXP().at(1), 4000000000u);
  const auto& first = ExpType::USER_CONFIG().at(1);
  EXPECT_EQ(first.exp, 4000000000u);
  // This field is filled from the prestige attribute, despite its name.
  EXPECT_EQ(first.fram, 7);
  EXPECT_EQ(first.zhaocaiMoney, 500);
  EXPECT_EQ(first.petBattleNum, 1);
  // An absent or non-numeric attribute reads as 0.
  const auto& second = ExpType::USER_CONFIG().at(2);
  EXPECT_EQ(second.zhaocaiMoney, 0);
  EXPECT_EQ(second.money, 0);
  EXPECT_EQ(second.sitExp, 12);
  EXPECT_EQ(ExpType::PET_EXP().at(1), 100u);
  // A level without needExp still gets an entry, since at would throw for a missing key.
  EXPECT_EQ(ExpType::PET_EXP().at(2), 0u);
}

TEST(ExpTypeTest, MissingSectionsLeaveTheTablesEmpty) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse("<Config/>");
  // Init must also drop rows that an earlier test in the same process has loaded.
  ExpType::init();
  EXPECT_TRUE(ExpType::USER_EXP().empty());
  EXPECT_TRUE(ExpType::USER_CONFIG().empty());
  EXPECT_TRUE(ExpType::PET_EXP().empty());
}

}  // namespace
}  // namespace character
