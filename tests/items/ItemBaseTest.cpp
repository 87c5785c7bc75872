/*
 * Follows items from creation by table id, through reading their binary record, to lookup and
 * destruction in the shared registry. CreateItem picks the class from the table id, formatData
 * fills one instance from a byte buffer, and getters such as name() answer from the configuration
 * rows. The tables are static, so the fixture loads them again before each of its tests.
 */
#include <gtest/gtest.h>

#include "items/ItemBase.h"
#include "items/ItemEquip.h"
#include "items/ItemFixture.h"
#include "items/ItemMingHun.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"

namespace items {
namespace {

class ItemBaseTest : public ::testing::Test {
 protected:
  void SetUp() override { test::loadItemConfig(); }
};

TEST_F(ItemBaseTest, RecordLengthsByClass) {
  struct Case {
    int tableId;
    test::Body record;
    std::size_t length;
  };
  // Equipment takes bind 1 + GUID 20 + star 1 + gem count 1 = 23 bytes, and 4 more for each gem,
  // so three gems make 35. Counted and soul records are 1 + 20 + 1 = 22.
  const Case cases[] = {
      {10020001, test::Body().equip("e0", 2, {}), 23},
      {10020001, test::Body().equip("e3", 2, {11010001, 11010002, 11010003}), 35},
      {12040001, test::Body().counted("c", 7), 22},
      {17010001, test::Body().counted("s", 1), 22},
  };
  for (const Case& c : cases) {
    platform::ByteArray buffer = c.record.buffer();
    buffer.writeByte(0x7F);  // what follows the record stays unread
    buffer.setPosition(0);
    const ItemPtr item = ItemBase::CreateItem(c.tableId);
    item->formatData(buffer);
    EXPECT_EQ(buffer.position(), c.length) << c.tableId;
  }
}

TEST_F(ItemBaseTest, EquipmentKeepsItsStarsAndGems) {
  platform::ByteArray buffer = test::Body().equip("g1", 4, {11010001, 11010002, 11010003}).buffer();
  const auto equip = std::dynamic_pointer_cast<ItemEquip>(ItemBase::CreateItem(10020001));
  ASSERT_TRUE(equip);
  equip->formatData(buffer);
  EXPECT_EQ(equip->guid(), "g1");
  EXPECT_EQ(equip->_startLevel, 4);
  EXPECT_EQ(equip->_holeNum, 3);
  // Three gems were sent, so the fourth place stays 0.
  EXPECT_EQ((std::array<int, 4>{equip->_gemList[0], equip->_gemList[1], equip->_gemList[2],
                                equip->_gemList[3]}),
            (std::array<int, 4>{11010001, 11010002, 11010003, 0}));
  // An equipment record carries no count; the item counts as one.
  EXPECT_EQ(equip->num(), 1);
}

TEST_F(ItemBaseTest, ShortRecordThrowsAndUnknownClassHasNone) {
  std::vector<std::uint8_t> bytes = test::Body().equip("g", 1, {5, 6}).bytes();
  // The last gem loses one byte, so the read must throw rather than return a half-filled record.
  bytes.pop_back();
  platform::ByteArray buffer(bytes.data(), bytes.size());
  buffer.setEndian(platform::Endian::Little);
  EXPECT_THROW(ItemBase::readRecord(ItemBase::EQUIP_ITEM, buffer), platform::EndOfDataError);
  platform::ByteArray other = test::Body().counted("x", 1).buffer();
  EXPECT_FALSE(ItemBase::readRecord(99, other));
  // An unknown class returns no record and consumes nothing, which leaves the position where the
  // caller had it.
  EXPECT_EQ(other.position(), 0u);
}

TEST_F(ItemBaseTest, LogicIdsStartAtOneAndAreNeverReused) {
  EXPECT_EQ(ItemBase::CreateItem(99999), nullptr);
  EXPECT_EQ(ItemBase::CreateItem(99998), nullptr);
  // The literal ids 1 and 2 below hold only if no earlier item has drawn from the same counter.
  const ItemPtr first = ItemBase::CreateItem(12040001);
  EXPECT_EQ(first->id(), 1) << "a refused table id spends no id";
  ItemBase::DestroyItem(first);
  EXPECT_EQ(ItemBase::GetItem(1), nullptr);
  EXPECT_EQ(ItemBase::CreateItem(12040001)->id(), 2);
}

TEST_F(ItemBaseTest, UnregisteredItemsAreNotFoundNorDestroyed) {
  const ItemPtr shown = ItemBase::CreateItem(12040001, false);
  platform::ByteArray buffer = test::Body().counted("tip", 3).buffer();
  shown->formatData(buffer);
  EXPECT_EQ(ItemBase::GetItem(shown->id()), nullptr);
  EXPECT_EQ(ItemBase::GetItemByGUID("tip"), nullptr);
  ItemBase::DestroyItem(shown);
  // Destroying an unregistered item does nothing, so it keeps its name; a registered one loses its
  // record.
  EXPECT_EQ(shown->name(), "幸运石");
}

TEST_F(ItemBaseTest, SameGuidFindsTheLowerLogicId) {
  platform::ByteArray own = test::Body().counted("same", 1).buffer();
  platform::ByteArray link = test::Body().counted("same", 1).buffer();
  const ItemPtr first = ItemBase::CreateItem(12040001);
  const ItemPtr second = ItemBase::CreateItem(12040001);
  // The item with the higher id gets the GUID first, so a lookup that went by the order of filling
  // would return the wrong one.
  second->formatData(link);
  first->formatData(own);
  EXPECT_EQ(ItemBase::GetItemByGUID("same"), first);
}

TEST_F(ItemBaseTest, SoulItemTakesTheRecordOfItsLevel) {
  platform::ByteArray buffer = test::Body().counted("soul", 3).buffer();
  const auto soul = std::dynamic_pointer_cast<ItemMingHun>(ItemBase::CreateItem(17010001));
  ASSERT_TRUE(soul);
  // Before its record is read, a soul item shows the row of level 1.
  EXPECT_EQ(soul->name(), "青龙魂一");
  // A sale value is set first so that the reset to 0 by formatData can be seen.
  soul->ShopSaleValue(40);
  soul->formatData(buffer);
  EXPECT_EQ(soul->level(), 3);
  EXPECT_EQ(soul->name(), "青龙魂三");
  // The last byte of a soul record is its level, so the 3 must not turn up as a count.
  EXPECT_EQ(soul->num(), 1);
  EXPECT_EQ(soul->ShopSaleValue(), 0);
  EXPECT_EQ(soul->icon(), "tile_3");
}

TEST_F(ItemBaseTest, ClassGettersAndMissingRecords) {
  const ItemPtr gem = ItemBase::CreateItem(11010001);
  EXPECT_EQ(gem->num(), 0);
  platform::ByteArray buffer = test::Body().counted("gem", 4).buffer();
  gem->formatData(buffer);
  EXPECT_EQ(gem->num(), 4);
  // The configuration has no section for this gem: the item exists and counts, but its texts are
  // empty and its numbers 0.
  EXPECT_EQ(gem->name(), "");
  EXPECT_EQ(gem->rule(), 0);

  const ItemPtr stone = ItemBase::CreateItem(12040001);
  EXPECT_EQ(stone->ShopSaleValue(), 50);
  EXPECT_EQ(stone->developLevel(), 2);
  EXPECT_EQ(stone->developExp(), 300);
  EXPECT_EQ(ItemBase::CreateItem(10020001)->developLevel(), -1);
  EXPECT_FALSE(ItemBase::CreateItem(10020001)->canLevelUp()) << "formula -1";

  // This id has a known class but no row, so it still gives an item, unlike 99999, which gives
  // null.
  const ItemPtr unlisted = ItemBase::CreateItem(12999999);
  EXPECT_EQ(unlisted->name(), "");
  EXPECT_EQ(unlisted->ShopSaleValue(), 0);
}

// The login lists the bag before the configuration bootstrap reads the item tables again.
TEST_F(ItemBaseTest, ItemsMadeBeforeTheTablesAreReadAgainTakeTheNewRows) {
  // With an empty configuration both items are created without a row, which they must find later
  // under the same table id.
  launcher::Config::GAME_CONFIG() = platform::Xml::parse("<Config/>");
  ItemType::init();
  const ItemPtr stone = ItemBase::CreateItem(12040001);
  const auto soul = std::dynamic_pointer_cast<ItemMingHun>(ItemBase::CreateItem(17010001));
  ASSERT_TRUE(soul);
  EXPECT_EQ(stone->name(), "");
  test::loadItemConfig();
  EXPECT_EQ(stone->name(), "幸运石");
  EXPECT_EQ(stone->icon(), launcher::URI::goodsIconUrl() + "luck.jpg");
  EXPECT_EQ(soul->name(), "青龙魂一");
  ItemBase::DestroyItem(stone);
  EXPECT_EQ(stone->name(), "") << "a destroyed item has no record";
}

TEST_F(ItemBaseTest, BuyConditionsAndSaleNames) {
  const ItemPtr good = ItemBase::CreateItem(12040001);
  good->shopBuyConditionArr = {{ItemBase::BuyCondition_level, 30},
                               {ItemBase::BuyCondition_reputation, 500}};
  EXPECT_EQ(good->getBuyCondition(ItemBase::BuyCondition_reputation), 500);
  good->shopBuyConditionArr.pop_back();
  // A condition that is not in the list reads as -1, which keeps it apart from a requirement of 0.
  EXPECT_EQ(good->getBuyCondition(ItemBase::BuyCondition_reputation), -1);
  good->ShopSaleType(10);
  EXPECT_EQ(good->getShopSaleDes(), "");
}

TEST(ItemRules, FlagsByRule) {
  struct Case {
    int rule;
    int flag;
    bool allowed;
  };
  // A rule is not a bit mask over the flags: rule 1 refuses flag 0 and allows flag 2, while rule
  // 10 does the reverse. Rules 0 and 12 lie just outside the 1 to 11 used here and are refused.
  const Case cases[] = {{1, 0, false},  {1, 2, true},  {3, 1, true},  {10, 0, true},
                        {10, 2, false}, {11, 4, true}, {0, 2, false}, {12, 2, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(ItemType::ruleAllows(c.rule, c.flag), c.allowed) << c.rule << "/" << c.flag;
  }
}

}  // namespace
}  // namespace items
