/*
 * Checks the incense mode table and its number handling: which row a mode keeps, how rates are
 * multiplied and truncated, and how large amounts are shortened for display. The table tests set
 * the config first and then call init, which fills the table that the lookups read.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/RunContext.h"
#include "familywar/FamilyIncenseLang.h"
#include "familywar/FamilyIncenseType.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace familywar {
namespace {

// Mode 0 occurs twice. The later row's rate of 7 gives 7 × 3 = 21, where the earlier row would
// have given 30.
TEST(FamilyIncenseTypeTest, RowsAreKeptByModelAndALaterRowReplacesAnEarlierOne) {
  core::RunContext run;
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      "<Config><FamilyJossSticks>"
      "<FamilyJossStick model=\"0\" vipLevel=\"0\" costmoneytype=\"0\" costrate=\"10\"/>"
      "<FamilyJossStick model=\"1\" vipLevel=\"2\" costmoneytype=\"1\" costrate=\"2.5\" "
      "rewardrate=\"30\" reputationrewardrate=\"x\"/>"
      "<FamilyJossStick model=\"0\" vipLevel=\"1\" costmoneytype=\"1\" costrate=\"7\"/>"
      "</FamilyJossSticks></Config>");
  FamilyIncenseType::init();
  const JossStick* first = FamilyIncenseType::getFamilyIncenseByMode(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->vipLevel, 1);
  EXPECT_EQ(first->costmoneytype, FamilyIncenseType::MONEY_GOLD);
  EXPECT_EQ(first->cost(3), 21);
  const JossStick* second = FamilyIncenseType::getFamilyIncenseByMode(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->cost(3), 7);  // 7.5 truncated
  EXPECT_EQ(second->reward(3), 90);
  EXPECT_EQ(second->reputation(3), 0);  // no number
  EXPECT_EQ(FamilyIncenseType::getFamilyIncenseByMode(2), nullptr);
}

TEST(FamilyIncenseTypeTest, NoSectionGivesNoModesAndHugeRatesStayBounded) {
  core::RunContext run;
  launcher::Config::GAME_CONFIG() = platform::Xml::parse("<Config/>");
  FamilyIncenseType::init();
  EXPECT_EQ(FamilyIncenseType::getFamilyIncenseByMode(0), nullptr);
  // The product is far beyond what a 64-bit integer holds, and converting such a double is
  // undefined in C++, so the result is held to 10^15 in either direction.
  EXPECT_EQ(JossStick::scaled(1e300, 2000000000), 1'000'000'000'000'000);
  EXPECT_EQ(JossStick::scaled(-1e300, 5), -1'000'000'000'000'000);
}

TEST(FamilyIncenseTypeTest, TheShortNumberFormatKeepsTheLeadingThousandsOrTenThousands) {
  const struct {
    std::int64_t value;
    const char* shown;
  } cases[] = {{0, "0"},       {950, "950"},   {999, "999"},     {1000, "1千"},   {9999, "9千"},
               {10000, "1万"}, {99999, "9万"}, {120000, "12万"}, {-5000, "-5000"}};
  // Digits below the unit are dropped, not rounded: 9999 is 9千 and 99999 is 9万. Values under 1000,
  // negative ones among them, stay plain digits.
  for (const auto& [value, shown] : cases) {
    EXPECT_EQ(FamilyIncenseLang::hundredFormat(value), shown) << value;
  }
}

}  // namespace
}  // namespace familywar
