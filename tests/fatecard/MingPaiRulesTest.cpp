/*
 * Checks the rules a hand applies to its souls: which cell takes which soul, when a group of cells
 * or the whole hand gives its bonus, and how the bonus is worded. The constructor loads the
 * configuration and creates one hand without an owner, and the tests fill its cells directly, with
 * no pushes involved. The lowest soul decides the tier of a bonus, so the tests vary qualities and
 * levels to move that soul from cell to cell.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HandFixture.h"
#include "fatecard/MingPaiGroupType.h"
#include "fatecard/hand/MingPaiData.h"
#include "launcher/Config.h"

namespace fatecard {
namespace {

class MingPaiRulesTest : public ::testing::Test {
 protected:
  MingPaiRulesTest() {
    test::loadHandConfig();
    hand = MingPaiData::CreateMingPai(test::kCard);
  }

  // Fills the cells with souls of the table ids (at their levels).
  void fill(const std::vector<std::pair<int, std::pair<int, int>>>& cells) {
    // Each entry is a cell and then the soul's table id with its level.
    for (const auto& [cell, soul] : cells) {
      hand->addMingHun(cell, test::soul(soul.first, soul.second), true);
    }
  }
  // Every cell with the soul that fits it: qualities 2, 1, 3, 4 by group, the pair 1 and 3.
  void fillAll() {
    const int souls[] = {test::kSoul1, test::kSoul2, test::kSoul3, test::kSoul4};
    // Dividing by 3 picks the soul for a group: cells 0 to 2 get the first, 9 to 11 the fourth.
    // Cells 12 and 13 form a pair and are filled separately.
    for (int cell = 0; cell < 12; ++cell) hand->addMingHun(cell, test::soul(souls[cell / 3]), true);
    fill({{12, {test::kSoul5, 1}}, {13, {test::kSoul5, 2}}});
  }

  MingPaiPtr hand;
};

TEST_F(MingPaiRulesTest, ASoulFitsTheCellsOfItsTypeAndSerialWhateverItsLevel) {
  const auto& cells = hand->_boxArry();
  ASSERT_EQ(cells.size(), 14u);
  EXPECT_EQ(cells[5].TYpe, 2);
  EXPECT_EQ(cells[5].INDEX, 1);
  EXPECT_EQ(cells[5].POS, 5);
  EXPECT_EQ(cells[5].ID, test::kSoul2);
  // Tries the soul on each cell in turn, so the result also proves that it fits nowhere else.
  const auto fits = [this](const items::ItemPtr& soul) {
    std::vector<int> found;
    for (int cell = 0; cell < MingPaiData::MAX_MINGHUN_COUNT; ++cell) {
      if (hand->checkMingHunCanUse(cell, *soul)) found.push_back(cell);
    }
    return found;
  };
  EXPECT_EQ(fits(test::soul(test::kSoul1, 1)), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(fits(test::soul(test::kSoul1, 4)), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(fits(test::soul(test::kSoul5, 2)), (std::vector<int>{12, 13}));
  EXPECT_TRUE(fits(test::soul(test::kStranger)).empty()) << "same type, another serial";
}

// A configured bonus past what a whole number holds shows at a bound, never a wrapped number.
TEST_F(MingPaiRulesTest, ABonusPastTheWholeNumbersShowsAtABound) {
  const struct {
    const char* value;
    const char* shown;
  } cases[] = {{"1e300", "白虎组,攻击+1000000000000000"},
               {"-1e300", "白虎组,攻击+-1000000000000000"},
               {"nan", "白虎组,攻击+0"},
               {"12", "白虎组,攻击+12"}};
  // The value is changed in the loaded configuration itself, and init() has to run after each
  // change to take it over. Group 102 is the one the hand reaches as box group 1.
  pugi::xml_node group =
      launcher::Config::section("Mingpaigroups").find_child_by_attribute("groupId", "102");
  for (const auto& c : cases) {
    group.attribute("green_attrValue").set_value(c.value);
    MingPaiGroupType::init();
    EXPECT_EQ(hand->getBoxGroupAttrDesc(1), c.shown) << c.value;
  }
}

TEST_F(MingPaiRulesTest, GroupsNeedEveryCellAndTakeTheirLowestSoul) {
  // Two of the three cells: the group is inactive and has no lowest soul, which callers get as
  // null.
  fill({{0, {test::kSoul1, 1}}, {1, {test::kSoul1, 1}}});
  EXPECT_FALSE(hand->getBoxGroupAttrActive(0));
  EXPECT_EQ(hand->getBoxGroupAttrMinLevel(0), nullptr);
  // Inactive: tier 1 (green), an exempt id unscaled, the next one scaled, "%" for 13.
  EXPECT_EQ(hand->getBoxGroupAttrDesc(0), "青龙组,攻击+50,命中+7,连击+3%");

  // Levels are now 1, 1 and 3. The full group goes by the lowest, and cells 0 and 1 tie for it.
  hand->addMingHun(2, test::soul(test::kSoul1, 3), true);
  ASSERT_TRUE(hand->getBoxGroupAttrActive(0));
  EXPECT_EQ(hand->getBoxGroupAttrMinLevel(0), hand->GetMingHun(0)) << "a tie keeps the lower cell";
  EXPECT_EQ(hand->getBoxGroupAttrColor(0), "00ff00");
  // Tier 2 through the lowest soul's quality: the group row's −1 is not skipped.
  EXPECT_EQ(hand->getBoxGroupAttrDesc(0), "青龙组,+0,暴击+2%");
  EXPECT_EQ(hand->getBoxGroupAttrDesc(0, 5), "青龙组") << "no list above tier 4";
  EXPECT_EQ(hand->getBoxGroupAttrDesc(1, 2), "白虎组") << "a missing blue column";

  // The pair's lowest soul has the lower row number, whatever the qualities.
  fill({{12, {test::kSoul5, 1}}, {13, {test::kSoul5, 2}}});
  // Cell 13 holds the soul of level 2 and is still the lowest, so a higher level does not mean a
  // higher rank here.
  EXPECT_EQ(hand->getBoxGroupAttrMinLevel(4), hand->GetMingHun(13));
  EXPECT_EQ(hand->getBoxGroupAttrColor(4), "d0c040");
  // The other three groups are empty, and the bonus of the whole hand needs all five.
  EXPECT_FALSE(hand->getActive());
}

TEST_F(MingPaiRulesTest, TheAllFiveBonusFollowsTheHandsLowestSoul) {
  EXPECT_EQ(hand->getMingPaiMinLevelMingHun(), nullptr);
  // Green: ids of −1 are skipped.
  EXPECT_EQ(hand->getSelfActiveAttrDesc(), (std::vector<std::string>{"攻击+100", "闪避+3"}));
  EXPECT_TRUE(hand->getSelfActiveAttrDesc(5).empty());

  fillAll();
  ASSERT_TRUE(hand->getActive());
  const items::ItemPtr lowest = hand->getMingPaiMinLevelMingHun();
  EXPECT_EQ(lowest, hand->GetMingHun(3)) << "quality 1, the first of its kind";
  // Puts souls of quality 2 in place of those with quality 1: cells 3 to 5 and also cell 12, whose
  // soul would otherwise remain the lowest. They would not pass the fitting check for these cells,
  // and addMingHun takes them regardless.
  hand->addMingHun(3, test::soul(test::kSoul1, 1), true);
  hand->addMingHun(4, test::soul(test::kSoul1, 1), true);
  hand->addMingHun(5, test::soul(test::kSoul1, 1), true);
  hand->addMingHun(12, test::soul(test::kSoul1, 1), true);
  EXPECT_EQ(hand->getMingPaiMinLevelMingHun()->QualityType(), 2);
  EXPECT_EQ(hand->getSelfActiveAttrDesc(hand->getMingPaiMinLevelMingHun()->QualityType()),
            (std::vector<std::string>{"暴击+5%"}));
}

TEST_F(MingPaiRulesTest, TheStarRowNamesTheNextCard) {
  EXPECT_EQ(core::CustomObject::field(hand->getPaiStarConfig(), "promotionmingpaiId"), "18010002");
  EXPECT_TRUE(hand->getCanStarUpEnable(1));
  // The next card has no star row of its own, and the result is then an empty row.
  EXPECT_TRUE(MingPaiData::CreateMingPai(test::kNextCard)->getPaiStarConfig().empty());
}

}  // namespace
}  // namespace fatecard
