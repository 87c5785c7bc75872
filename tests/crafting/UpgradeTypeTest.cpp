/*
 * These tests check how the configuration tables for recipes, stars and smithy levels are read and
 * looked up, and how the VIP price is worked out. The fixture loads a default configuration before
 * each test, and a test that needs special rows replaces it before its first lookup. Lookups
 * return references to kept records, so several checks compare addresses and not contents. An id
 * without a row gives an empty record, not an error.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForgeFixture.h"
#include "core/CustomObject.h"
#include "crafting/UpgradeType.h"

namespace crafting {
namespace {

using core::CustomObject;

class UpgradeTypeTest : public ::testing::Test {
 protected:
  UpgradeTypeTest() { test::loadForgeConfig(); }

  // The rows replace the default configuration and aren't added to it: after one valid row is
  // loaded, the full list has one recipe.
  static void load(const std::string& rows) {
    test::loadForgeConfig(("<Config><EquipManufactures>" + rows + "</EquipManufactures></Config>").c_str());
  }
};

TEST_F(UpgradeTypeTest, ARecipeWithABasePutsItInFrontNeededOnceAndWorthNothing) {
  const Manufacture& manu = UpgradeType::getManufacture(1);
  // The base item goes in at index 0 with count 1 and value 0, which moves the configured
  // materials up by one. An unused position keeps its place as "-1" with count 0.
  EXPECT_EQ(manu.costitemId, (std::vector<std::string>{"10010001", "12010001", "11010001", "-1"}));
  EXPECT_EQ(manu.costitemNum, (std::vector<std::string>{"1", "5", "1", "0"}));
  EXPECT_EQ(manu.equivalentingot, (std::vector<int>{0, 2, 10, 0}));
  EXPECT_EQ(manu.EquipId, "10010002");
  EXPECT_EQ(&manu, &UpgradeType::getManufacture(1)) << "kept for the run";
  EXPECT_EQ(&UpgradeType::getManufacture(77), &UpgradeType::getManufacture(78))
      << "ids without a row share the empty record";
  EXPECT_TRUE(UpgradeType::getManufacture(77).costitemId.empty());
}

TEST_F(UpgradeTypeTest, AllRecipesComeInDocumentOrder) {
  const auto& all = UpgradeType::getAllManufacture();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->id, "1");
  EXPECT_EQ(all[2]->id, "3");
  EXPECT_EQ(all[1], &UpgradeType::getManufacture(2));
}

TEST_F(UpgradeTypeTest, AllRecipesSkipRowsWhoseIdIsNoWholeNumberInRange) {
  // 1e97 is whole but far out of range, 2.5 isn't whole and x is no number. Only the row with id 4
  // remains.
  load(R"(<EquipManufacture id="1e97"/><EquipManufacture id="2.5"/><EquipManufacture id="x"/>
          <EquipManufacture id="4" needEquipId="-1"/>)");
  const auto& all = UpgradeType::getAllManufacture();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0], &UpgradeType::getManufacture(4));
}

TEST_F(UpgradeTypeTest, MaterialListsOfUnequalLengthAreReadToTheShortest) {
  // The lists hold 3, 2 and 4 values, so two positions are kept and each index is valid in all
  // three lists.
  load(R"(<EquipManufacture id="5" needEquipId="-1" costitemId="1,2,3" costitemNum="4,5"
            equivalentingot="6,7,8,9"/>)");
  const Manufacture& manu = UpgradeType::getManufacture(5);
  EXPECT_EQ(manu.costitemId, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(manu.costitemNum, (std::vector<std::string>{"4", "5"}));
  EXPECT_EQ(manu.equivalentingot, (std::vector<int>{6, 7}));
  EXPECT_FALSE(manu.hasBase);
}

TEST_F(UpgradeTypeTest, TheVipPriceBuysWhatIsMissingAndNeverTheBase) {
  // The price adds (needed - held) * value for each material that is short. With a base, held {1,
  // 3, 1} gives (5 - 3) * 2 = 4, and {1, 0, 0} gives 5 * 2 + 1 * 10 = 20. Held {0, 9, 4} gives 0,
  // since a surplus earns nothing back. Without a base, index 0 is already the first material.
  load(R"(<EquipManufacture id="1" needEquipId="9" costitemId="21,22" costitemNum="5,1"
            equivalentingot="2,10"/>
          <EquipManufacture id="2" needEquipId="-1" costitemId="21,22" costitemNum="5,1"
            equivalentingot="2,10"/>)");
  const Manufacture& withBase = UpgradeType::getManufacture(1);
  const Manufacture& noBase = UpgradeType::getManufacture(2);
  const struct {
    const Manufacture& manu;
    std::vector<int> held;
    int price;
  } cases[] = {
      {withBase, {1, 3, 1}, 4},
      {withBase, {1, 5, 1}, 0},
      {withBase, {0, 9, 4}, 0},  // the base missing is never bought
      {withBase, {1, 0, 0}, 20},
      {noBase, {3, 1}, 4},  // no base: the first material is charged
      {noBase, {5, 0}, 10},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(UpgradeType::getVipUpgradeCose(each.manu, each.held), each.price)
        << each.manu.id << " held " << each.held[0];
  }
}

TEST_F(UpgradeTypeTest, AHugePriceStopsAtTheLargest32BitNumber) {
  // A negative held count makes the missing amount 4294967294, which is beyond 32 bits even before
  // it is multiplied by the value. The result has to be capped, not wrapped.
  load(R"(<EquipManufacture id="1" needEquipId="-1" costitemId="21,22" costitemNum="2147483647,9"
            equivalentingot="2147483647,9"/>)");
  EXPECT_EQ(UpgradeType::getVipUpgradeCose(UpgradeType::getManufacture(1), {-2147483647, 0}),
            2147483647);
}

TEST_F(UpgradeTypeTest, StarRowsHoldTheRateAsAFractionAndAStarWithoutARowIsEmpty) {
  EXPECT_EQ(CustomObject::field(UpgradeType::getStrengthen(1), "successrate"), "0.9");
  EXPECT_EQ(CustomObject::field(UpgradeType::getStrengthen(1), "strengthen"), "10");
  const auto& none = UpgradeType::getStrengthen(40);
  // The fields are absent, not empty texts, so a caller can tell a missing star from a row by
  // counting the key.
  EXPECT_EQ(none.count("costmoney"), 0u);
  EXPECT_EQ(none.count("successrate"), 0u);
  EXPECT_EQ(&UpgradeType::getStrengthen(2), &UpgradeType::getStrengthen(2));
  // The four rows are stars 0 to 3, so the highest star is 3 and not the number of rows.
  ASSERT_EQ(UpgradeType::getAllStrengthen().size(), 4u);
  EXPECT_EQ(UpgradeType::getAllStrengthen()[3], &UpgradeType::getStrengthen(3));
  EXPECT_EQ(UpgradeType::getMaxStrengthenLevel(), 3);
}

TEST_F(UpgradeTypeTest, StarsZeroToAHundredMakeAHundredTheHighest) {
  std::string rows;
  // The loop makes 101 rows. Compared as text, "99" would rank above "100", so the highest star
  // has to be found by number.
  for (int level = 0; level <= 100; ++level) {
    rows += "<EquipStrengthen level=\"" + std::to_string(level) + "\"/>";
  }
  test::loadForgeConfig(("<Config><EquipStrengthens>" + rows + "</EquipStrengthens></Config>").c_str());
  EXPECT_EQ(UpgradeType::getMaxStrengthenLevel(), 100);
}

TEST_F(UpgradeTypeTest, SmithyLevelsHoldTheirTimeInSecondsAndTheRateAsAFraction) {
  const auto& level = UpgradeType::getEquipMakerLevel(1);
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The rate is a fraction too and may exceed 1.
  EXPECT_EQ(CustomObject::field(level, "times"), "3725");
  EXPECT_EQ(CustomObject::field(level, "strengthenrate"), "1.5");
  EXPECT_TRUE(UpgradeType::getEquipMakerLevel(2).empty());
}

}  // namespace
}  // namespace crafting
