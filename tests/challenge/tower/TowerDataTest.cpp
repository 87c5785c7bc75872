/*
 * Feeds hand-built update bodies straight into the tower model, without a server, and checks the
 * layer tables next to it. An update begins with a word of flags, and for each flag set its value
 * follows in bit order; the model stores the value and marks it as changed until reset. The
 * constructor loads the configuration and texts before the item and tower tables are built from
 * them, because rewards and tips take their names from there.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "TowerBody.h"
#include "challenge/tower/TowerData.h"
#include "challenge/tower/TowerType.h"
#include "core/utils/LangManager.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"

namespace challenge::tower {
namespace {

using testing::TowerBody;

class TowerDataTest : public ::testing::Test {
 protected:
  TowerDataTest() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(testing::kTowerConfig);
    core::LangManager::init(platform::Xml::parse(testing::kTowerLang));
    // The tables are built from the configuration just parsed, so these calls have to stay below
    // it.
    items::ItemType::init();
    TowerType::init();
  }
  ~TowerDataTest() override { core::LangManager::reset(); }

  // cut is the number of bytes left off the end of the body; 0 passes it whole.
  void read(const TowerBody& body, std::size_t cut = 0) {
    platform::ByteArray bytes = body.buffer(cut);
    model.updateTowerInfo(bytes);
  }

  TowerData model;
};

TEST_F(TowerDataTest, EachBitSetsItsValueAndMark) {
  // Bits 0 to 4 and 7 to 10 are set, nine flags for the nine values below. Bit 6, the award, is
  // off, so the reward mark must stay down.
  read(TowerBody()
           .i32(0b111'1001'1111)
           .i32(1)    // stop
           .i32(12)   // layer
           .i32(30)   // best layer
           .i32(7)    // free cells
           .i32(-1)   // cool-down 2^32 - 1
           .i32(2)    // left resets
           .i32(0)    // finished
           .i32(900)  // fight points
           .i32(3));  // purchasable attempts
  EXPECT_TRUE(model.isStop());
  EXPECT_EQ(model.currentLayer(), 12);
  EXPECT_EQ(model.maxLayer(), 30);
  EXPECT_EQ(model.packEmptyNum(), 7);
  EXPECT_EQ(model.cdTime(), -1) << "a cool-down of 2^31 or more reads negative";
  EXPECT_EQ(model.leftTimes(), 2);
  EXPECT_TRUE(model.isFinish()) << "0 means finished";
  EXPECT_EQ(model.attackStrength(), 900);
  EXPECT_EQ(model.leftBuyTimes(), 3);
  for (const bool mark :
       {model.isStopChanged(), model.isCurrentLayerChanged(), model.isMaxLayerChanged(),
        model.isCdTimeChanged(), model.isLeftTimesChanged(), model.isFinishChanged(),
        model.isAttackStrengthChanged(), model.isLeftBuyTimesChanged()}) {
    EXPECT_TRUE(mark);
  }
  EXPECT_FALSE(model.isRewardChanged());

  // Only the marks go; the values stay, as the layer still being 12 further down shows.
  model.reset();
  for (const bool mark :
       {model.isStopChanged(), model.isCurrentLayerChanged(), model.isMaxLayerChanged(),
        model.isCdTimeChanged(), model.isLeftTimesChanged(), model.isFinishChanged(),
        model.isAttackStrengthChanged(), model.isLeftBuyTimesChanged()}) {
    EXPECT_FALSE(mark) << "reset clears every mark, the stop mark too";
  }
  read(TowerBody().i32(1 << 8).i32(5));
  EXPECT_FALSE(model.isFinish()) << "any value but 0 is not finished";
  read(TowerBody().i32(0));
  EXPECT_EQ(model.currentLayer(), 12) << "an empty update changes nothing";
}

TEST_F(TowerDataTest, AnAwardWithALayerNamesTheNewLayerAndTotalsEveryReward) {
  // The layer is read before the award, so an award in the same update already refers to it: layer
  // 4 is the one reached, and the text names layer 5. Id 0 stands for silver and has no row in the
  // item table.
  read(TowerBody().i32(1 << 1 | 1 << 6).i32(4).award(50, 2).pair(12010001, 2).pair(0, 300));
  EXPECT_EQ(model.reward(),
            "第5层获得：50经验"
            "<br/>第5层获得：<font size='18' color='#ffffff'>体力药</font>×2"
            "<br/>第5层获得：<font size='18' color='#FFFFFF'>银币</font>×300");
  EXPECT_TRUE(model.isRewardChanged());
  // A second award without a layer adds to the totals: 2 + 3 = 5 of item 12010001.
  read(TowerBody().i32(1 << 6).award(70, 1).pair(12010001, 3));
  const auto& list = model.rewardList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list.at(12010001).itemNum, 5);
  EXPECT_EQ(list.at(12010001).icon, launcher::URI::goodsIconUrl() + "12010001.jpg");
  EXPECT_EQ(list.at(0).icon, launcher::URI::specialIconUrl() + "0.png");
  // Experience is kept under key 2 with its amount in the name. It shows 70, not 50 + 70.
  EXPECT_EQ(list.at(2).itemName, "<font size='18' color='#FFFFFF'>70</font>");
  EXPECT_EQ(list.at(2).itemNum, 0) << "the experience entry carries the latest amount";
}

TEST_F(TowerDataTest, AnAwardAtTheLargestLayerNamesTheLayerAfterItWithoutWrapping) {
  // The next layer is 2147483647 + 1, which does not fit in 32 bits, so the sum needs a wider
  // type. With no items, the text is the experience line alone.
  read(TowerBody().i32(1 << 1 | 1 << 6).i32(INT32_MAX).award(50, 0));
  EXPECT_EQ(model.reward(), "第2147483648层获得：50经验");
}

TEST_F(TowerDataTest, AShortBodyOrANegativeAwardCountChangesNothing) {
  // The body has 25 bytes: flags 4, layer 4, experience and count 5, one pair 8, resets 4.
  const TowerBody full =
      TowerBody().i32(1 << 1 | 1 << 6 | 1 << 7).i32(4).award(50, 1).pair(12010001, 2).i32(9);
  // Even when just the last byte is missing and the layer could be read, the layer stays 0. The
  // values must therefore be read in full before the first one is stored.
  for (std::size_t cut = 1; cut < full.bytes().size(); ++cut) {
    EXPECT_THROW(read(full, cut), platform::EndOfDataError) << cut;
    EXPECT_EQ(model.currentLayer(), 0) << cut;
    EXPECT_FALSE(model.isCurrentLayerChanged()) << cut;
  }
  // A count byte of 128 or more: the rest would be read as the award's items.
  read(TowerBody().i32(1 << 1 | 1 << 6 | 1 << 7).i32(4).award(50, -1).i32(9));
  EXPECT_EQ(model.currentLayer(), 0);
  EXPECT_EQ(model.leftTimes(), 0);
  EXPECT_TRUE(model.rewardList().empty());
  // The same model then takes the full body, so the refused ones left no half-read state behind.
  read(full);
  EXPECT_EQ(model.leftTimes(), 9);
}

TEST_F(TowerDataTest, RewardTipsOfALayer) {
  EXPECT_EQ(TowerType::getTowerFallItemTip(1), "") << "item -1";
  EXPECT_TRUE(TowerType::getTowerFallItemTipArray("-1", 1).empty());
  const std::string potion = items::ItemType::getHtmlItemTip(12010001);
  const std::string stone = items::ItemType::getHtmlItemTip(12040001);
  EXPECT_EQ(TowerType::getTowerFallItemTip(2), "第2层奖励：\n" + potion) << "no newline after one";
  // With two items each line ends in a newline, the last one too, unlike the tip for a single
  // item.
  EXPECT_EQ(TowerType::getTowerFallItemTip(3), "第3层奖励：\n" + potion + "\n" + stone + "\n");
  const auto list = TowerType::getTowerFallItemTipArray("12010001,12040001", 3);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].id, 12040001);
  // The list starts at layer 1, so index 2 is layer 3.
  EXPECT_EQ(TowerType::getTowerFallItemList().at(2), TowerType::getTowerFallItemTip(3));
  // Compares addresses: the lookup returns the stored record, not a copy, and unknown ids share a
  // single one.
  EXPECT_EQ(&TowerType::getTowerById(2), &TowerType::getTowerById(2));
  EXPECT_EQ(&TowerType::getTowerById(77), &TowerType::getTowerById(78)) << "one empty record";
  EXPECT_EQ(TowerType::getTownerMonsterPower(3), 300);
}

}  // namespace
}  // namespace challenge::tower
