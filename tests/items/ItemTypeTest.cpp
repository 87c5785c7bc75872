#include <gtest/gtest.h>

#include "items/ItemBasic.h"
#include "items/ItemFixture.h"
#include "items/ItemType.h"

namespace items {
namespace {

class ItemTypeTest : public ::testing::Test {
 protected:
  void SetUp() override { test::loadItemConfig(); }
};

TEST_F(ItemTypeTest, KeysOfIdAndLevel) {
  // The level keys only soul rows; another item's row is one record whatever the level.
  const ItemType::Record& implicit = ItemType::getItemInfoById(12040001);
  EXPECT_EQ(&implicit, &ItemType::getItemInfoById(12040001, 1));
  EXPECT_EQ(&implicit, &ItemType::getItemInfoById(12040001, 0));
  EXPECT_TRUE(ItemType::getItemInfoById(ItemType::Coin).empty());
  // Ids without a row, of a class with a section or without one, store no record each.
  EXPECT_EQ(&ItemType::getItemInfoById(12049999), &ItemType::getItemInfoById(12049998));
  EXPECT_TRUE(ItemType::getItemInfoById(12049999).empty());
  EXPECT_EQ(&ItemType::getItemInfoById(17019999, 2), &ItemType::getItemInfoById(17019998, 3));
  EXPECT_EQ(ItemType::field(implicit, "name"), "幸运石");
  EXPECT_EQ(ItemType::getItemColor(12040001), 0x00AEEFu);
  EXPECT_EQ(ItemType::getItemColorName(12040001), "<font color=\"#00aeef\">幸运石</font>");
}

TEST_F(ItemTypeTest, SoulRowsByLevel) {
  EXPECT_EQ(ItemType::field(ItemType::getItemInfoById(17010001, 3), "name"), "青龙魂三");
  EXPECT_TRUE(ItemType::getItemInfoById(17010001, 2).empty());
  const auto& exchange = ItemType::getExchangeMingHun();
  ASSERT_EQ(exchange.size(), 1u);
  EXPECT_EQ(exchange.front(), &ItemType::getItemInfoById(17010001, 3));
}

TEST_F(ItemTypeTest, TypeAndSerialKeysAreSeparated) {
  EXPECT_EQ(ItemType::field(ItemType::getMingHunInfoByTypeAndSerial(1, 23), "name"), "青龙魂一");
  EXPECT_EQ(ItemType::field(ItemType::getMingHunInfoByTypeAndSerial(12, 3), "name"), "青龙魂三");
}

TEST_F(ItemTypeTest, GlyphBySkill) {
  const ItemType::Record* glyph = ItemType::getGlyphItemBySkillId(1003);
  ASSERT_NE(glyph, nullptr);
  EXPECT_EQ(ItemType::field(*glyph, "id"), "14010002");
  EXPECT_EQ(ItemType::getGlyphItemBySkillId(4242), nullptr);
}

TEST_F(ItemTypeTest, StrengthenedValuesAndTheirLines) {
  const ItemBasic& cloth = ItemBasic::getBasic(10020001);
  EXPECT_EQ(&cloth, &ItemBasic::getBasic(10020001, 1));
  EXPECT_EQ(cloth.getHealthValue(15), 115);
  EXPECT_EQ(cloth.getHealthValue(14), 100) << "a level without a row adds nothing";
  EXPECT_EQ(cloth.getPAttackValue(15), 0);
  EXPECT_EQ(cloth.getHealth(15), "\n生命+115");
  EXPECT_EQ(cloth.getPAttack(15), "");
  EXPECT_TRUE(cloth.isEquip);
  EXPECT_EQ(cloth.userLv, 1);
  EXPECT_EQ(cloth.imgUrl.substr(cloth.imgUrl.size() - 9), "cloth.jpg");
}

TEST_F(ItemTypeTest, AttributeLinesOfSoulItems) {
  const ItemBasic& one = ItemBasic::getBasic(17010001, 1);
  EXPECT_EQ(one.getMingHunAttr(), "速度+30<br/>");
  const ItemBasic& three = ItemBasic::getBasic(17010001, 3);
  EXPECT_EQ(three.getMingHunAttr(), "速度+30<br/>无属性加成");
  EXPECT_EQ(three.imgUrl, "tile_3");
  EXPECT_EQ(three.getExp(), "经验:300\n");
  EXPECT_EQ(ItemBasic::getBasic(12040001).getMingHunAttr(), "");
}

TEST_F(ItemTypeTest, GlyphPredecessorAndEmptyRecord) {
  EXPECT_EQ(ItemBasic::getBasic(14010001).diaowenTip, "");
  EXPECT_EQ(ItemBasic::getBasic(14010002).diaowenTip, "火球一");
  EXPECT_EQ(ItemBasic::empty().getImgUrl(0), "");
  EXPECT_EQ(ItemBasic::getBasic(12040001).require, "10");
}

}  // namespace
}  // namespace items
