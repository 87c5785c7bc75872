/*
 * Fills the bag, warehouse and equipment containers with test items and checks what
 * EquipController derives from them: the strengthening list, the upgrade entries, the detail of
 * one entry and whether a recipe can be paid. The controller is handed no items; it reads the
 * shared containers at each call, so a test changes the outcome by holding one more item and
 * asking again. The fixture loads the forge configuration before each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForgeFixture.h"
#include "crafting/EquipController.h"
#include "crafting/UpgradeType.h"
#include "items/ItemData.h"
#include "launcher/URI.h"

namespace crafting {
namespace {

using items::ItemData;
constexpr int kBag = ItemData::EM_ITEM_CONTAINER_BAG;
constexpr int kWorn = ItemData::EM_ITEM_CONTAINER_EQUIP;
constexpr int kStore = ItemData::EM_ITEM_CONTAINER_STORAGE;
constexpr int kSword = 10010001;
constexpr int kCloth = 10020001;
constexpr int kPotion = 12010001;
constexpr int kRuby = 11010001;

class EquipControllerTest : public ::testing::Test {
 protected:
  EquipControllerTest() { test::loadForgeConfig(); }
  // The containers outlive the fixture, so items left in them would be counted by the next test.
  ~EquipControllerTest() override { test::clearContainers(); }

  EquipController controller;
};

// Star 1 adds a tenth: 100 becomes 110 and -20 becomes -22, so negative bases are scaled too. An
// empty base counts as 0.
TEST_F(EquipControllerTest, AValueAtAStarAddsThatStarsBonusTruncated) {
  const struct {
    int star;
    const char* base;
    int value;
  } cases[] = {
      {1, "100", 110}, {2, "100", 114},  // 1.15 × 100 falls just below 115
      {3, "100", 130}, {101, "100", 130},  // above the highest star: the last row
      {40, "100", 100},  // no row: no bonus
      {1, "", 0},       {1, "-20", -22},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(EquipController::getValueAtByStrengthenLevel(each.star, each.base), each.value)
        << "star " << each.star << " base " << each.base;
  }
}

TEST_F(EquipControllerTest, TheStrengthenListHoldsTheWornEquipmentBelowTheHighestStar) {
  // For equipment the fourth argument is the star, while for potions and rubies further down it is
  // the amount held.
  test::hold(kWorn, 0, kSword, 1, "00000000000000a1");
  test::hold(kWorn, 1, kCloth, 100);
  test::hold(kWorn, 2, kCloth, 2, "00000000000000a3");
  test::hold(kBag, 0, kSword, 0);
  const auto list = controller.getEquListForStrengthen();
  ASSERT_EQ(list.size(), 2u) << "star 100 and the bag's sword are left out";
  const auto& sword = list[0];
  EXPECT_EQ(sword.guid, "00000000000000a1");
  EXPECT_EQ(sword.tableId, kSword);
  EXPECT_EQ(sword.vectorType, kWorn);
  EXPECT_EQ(sword.vectorPos, 0);
  EXPECT_EQ(sword.name, "铁剑");
  EXPECT_EQ(sword.nameColor, 0xffffffu);
  EXPECT_EQ(sword.level, "1");
  EXPECT_EQ(sword.star, 1);
  EXPECT_EQ(sword.money, 100);
  EXPECT_EQ(sword.icon, launcher::URI::goodsIconUrl() + "sword.jpg");
  ASSERT_EQ(sword.attrs.size(), 3u);
  EXPECT_EQ(sword.attrs[0].label, "攻击");
  // The base of 100 at the present star 1 and at the next star 2, the same 110 and 114 as in the
  // bonus test.
  EXPECT_EQ(sword.attrs[0].valueCurr, 110);
  EXPECT_EQ(sword.attrs[0].valueNext, 114);
  EXPECT_EQ(sword.attrs[1].valueCurr, 0) << "a base of 0";
  EXPECT_EQ(sword.attrs[2].label, "生命");
  // The cut at 0 belongs to the list, as getValueAtByStrengthenLevel itself returns negative
  // values.
  EXPECT_EQ(sword.attrs[2].valueCurr, 0) << "a negative value shows 0";
  EXPECT_EQ(list[1].money, 0) << "a negative price shows 0";
}

// Entries follow the worn position first and the recipe second. The sword is used by recipes 1 and
// 2, so its guid appears twice, while the last item gives no entry at all.
TEST_F(EquipControllerTest, EachRecipeThatConsumesAWornItemGivesAnEntry) {
  test::hold(kWorn, 0, kCloth, 0, "00000000000000b1");
  test::hold(kWorn, 3, kSword, 4, "00000000000000b4");
  test::hold(kWorn, 5, 10010003, 0);  // consumed by no recipe
  const auto list = controller.getEquListForUpLevel();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].guid, "00000000000000b1");
  EXPECT_EQ(list[0].manu->id, "3");
  EXPECT_EQ(list[1].guid, "00000000000000b4");
  EXPECT_EQ(list[1].manu->id, "1");
  EXPECT_EQ(list[2].guid, "00000000000000b4");
  EXPECT_EQ(list[2].manu->id, "2");
}

TEST_F(EquipControllerTest, AnEmptyEquipmentContainerGivesEmptyLists) {
  // Equipment in the bag does not enter either list, although the bag does count when materials
  // are added up.
  test::hold(kBag, 0, kSword, 0);
  EXPECT_TRUE(controller.getEquListForStrengthen().empty());
  EXPECT_TRUE(controller.getEquListForUpLevel().empty());
}

TEST_F(EquipControllerTest, TheDetailCountsBagWarehouseAndWornAtTheRecipesPositions) {
  test::hold(kWorn, 0, kSword, 1, "00000000000000c1");
  test::hold(kBag, 0, kPotion, 3);
  test::hold(kStore, 0, kPotion, 2);
  const auto entries = controller.getEquListForUpLevel();
  const auto detail = controller.getUpLevelDetailed(entries.at(0));
  EXPECT_EQ(detail.costItemId, UpgradeType::getManufacture(1).costitemId);
  EXPECT_EQ(detail.costItemNum, UpgradeType::getManufacture(1).costitemNum);
  // One entry for each recipe position: one sword, 3 + 2 = 5 potions from bag and warehouse, no
  // ruby, and the unused position.
  EXPECT_EQ(detail.hasItemNum, (std::vector<int>{1, 5, 0, 0})) << "the -1 position keeps 0";
  ASSERT_EQ(detail.costItemIcon.size(), 4u);
  EXPECT_EQ(detail.costItemIcon[1], launcher::URI::goodsIconUrl() + "potion.jpg");
  // The icon comes from the recipe, so it is there even with no ruby held.
  EXPECT_EQ(detail.costItemIcon[2], launcher::URI::goodsIconUrl() + "ruby.jpg");
  EXPECT_EQ(detail.costItemIcon[3], "");
  EXPECT_FALSE(detail.canUpLevel) << "the ruby is missing";
  EXPECT_EQ(detail.nextEqu.tableId, 10010002);
  EXPECT_EQ(detail.nextEqu.name, "精钢剑");
  EXPECT_EQ(detail.nextEqu.nameColor, 0x00aeefu);
  EXPECT_EQ(detail.nextEqu.level, "10");
  EXPECT_EQ(detail.nextEqu.star, 0) << "star 1 less 2 lost shows 0";
  ASSERT_EQ(detail.attrs.size(), 3u);
  EXPECT_EQ(detail.attrs[0].valueCurr, 110);
  EXPECT_EQ(detail.attrs[0].valueNext, 200);
  EXPECT_EQ(detail.attrs[1].valueNext, 10);

  test::hold(kBag, 1, kRuby, 1);
  // The entry was made before the ruby arrived, yet the answer changes, because the amounts are
  // counted anew on each call.
  EXPECT_TRUE(controller.getUpLevelDetailed(entries.at(0)).canUpLevel);
}

TEST_F(EquipControllerTest, APayableRecipeCountsTwoWornItemsOfOneId) {
  // One worn piece cannot stand for both materials, so the amounts needed under one id are added
  // up before the comparison with what is held.
  test::hold(kWorn, 0, kCloth, 0);
  EXPECT_FALSE(controller.getCanUpLeveEqu(3)) << "recipe 3 needs two clothes as material";
  test::hold(kWorn, 1, kCloth, 0);
  EXPECT_TRUE(controller.getCanUpLeveEqu(3));
  test::hold(kWorn, 2, kSword, 0);
  test::hold(kBag, 0, kPotion, 3);
  test::hold(kStore, 0, kPotion, 1);
  test::hold(kBag, 1, kRuby, 1);
  EXPECT_FALSE(controller.getCanUpLeveEqu(1)) << "four of five potions";
  // Brings the potions to 3 + 1 + 1 = 5 over two containers, which is just enough.
  test::hold(kStore, 1, kPotion, 1);
  EXPECT_TRUE(controller.getCanUpLeveEqu(1));
}

}  // namespace
}  // namespace crafting
