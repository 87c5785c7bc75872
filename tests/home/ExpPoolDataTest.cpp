/*
 * Checks the experience pool's data without a window or a server. Pushed bodies are handed
 * straight to updatePool(), and the price and capacity rules are read back through the pool, the
 * controller and the tables built from the small configuration here. The player's level picks the
 * capacity and the pool's grade the experience a put-in adds, so tests steer the rules by setting
 * those two and the stored experience.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "home/PoolType.h"
#include "home/RobotType.h"
#include "home/pool/ExpPoolController.h"
#include "home/pool/ExpPoolData.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "platform/formats/Xml.h"
#include "support/BodyWriter.h"

namespace home {
namespace {

// Passing itself as the template argument lets a chain of writes end as a PoolBody, which is what
// push() takes.
class PoolBody : public support::BodyWriter<PoolBody> {};

// Level 30 holds 5000; grade 2 adds 1000, grade 6 3000, grade 5 more than 64 bits hold; level
// 31 has no pool row.
const char* kConfig =
    "<Config><ExperiencePoolLevels>"
    "<ExperiencePoolLevel level=\"30\" storageExpLimit=\"5000\"/></ExperiencePoolLevels>"
    "<DanYaos><DanYao index=\"2\" provideexp=\"1000\" name=\"a\" color=\"FF0000\" icon=\"a.png\"/>"
    "<DanYao index=\"6\" provideexp=\"3000\" name=\"f\" color=\"00FF00\" icon=\"f.png\"/>"
    "<DanYao index=\"5\" provideexp=\"99999999999999999999\" name=\"e\" color=\"0000FF\" "
    "icon=\"e.png\"/>"
    "</DanYaos><petExps><petExp level=\"5\" needExp=\"700\" baseHangupExp=\"2\" "
    "flyExpFactor=\"15000\" flyCostMoneyFactor=\"500\"/></petExps></Config>";

class ExpPoolDataTest : public ::testing::Test {
 protected:
  ExpPoolDataTest() {
    // The configuration has to be in place before the two init calls, which build their tables
    // from it.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    PoolType::init();
    RobotType::init();
    data.player()->roleInfo.level = 30;
  }
  // A cut above zero leaves that many bytes off the end of the body.
  void push(const PoolBody& body, std::size_t cut = 0) {
    platform::ByteArray bytes = body.buffer(cut);
    pool->updatePool(bytes);
  }
  std::vector<std::int32_t> fields() const {
    return {pool->todayInputCount, pool->freeFreshCount, pool->poolExp, pool->drugLevel};
  }

  // Members are built in this order, and each of the later two needs the one before it.
  platform::Loop loop{platform::Loop::Clock::Manual};
  core::Data data{loop};
  std::shared_ptr<ExpPoolData> pool = data.expPool();
};

TEST_F(ExpPoolDataTest, ThePushSetsTheFieldsOfItsSetBitsInOrder) {
  // The values before any push: a new pool already shows 2012 experience and grade 2.
  EXPECT_EQ(fields(), (std::vector<std::int32_t>{0, 0, 2012, 2}));
  push(PoolBody().i8(0));
  EXPECT_EQ(fields(), (std::vector<std::int32_t>{0, 0, 2012, 2}));
  // Bits 0 to 3 stand for put-ins, free refreshes, experience and grade, and the values follow in
  // that order.
  push(PoolBody().i8(0x0F).i32(1).i32(2).i32(300).i32(4));
  EXPECT_EQ(fields(), (std::vector<std::int32_t>{1, 2, 300, 4}));
  // Bits 4 to 7 carry nothing; bit 2 alone sets the experience.
  push(PoolBody().i8(0xF4).i32(77));
  // 0xF4 is 1111 0100 in binary, so one value is read, and it goes to the experience.
  EXPECT_EQ(fields(), (std::vector<std::int32_t>{1, 2, 77, 4}));
  // A body that ends before its last value changes nothing.
  push(PoolBody().i8(0x05).i32(9).i32(88), 1);
  push(PoolBody());
  // 0x05 announces put-ins and experience. The 9 was complete, but the missing byte of the 88
  // keeps it out as well; the second push lacks even the byte of bits.
  EXPECT_EQ(fields(), (std::vector<std::int32_t>{1, 2, 77, 4}));
}

TEST_F(ExpPoolDataTest, ThePutInPriceGrowsWithTheDaysPutIns) {
  EXPECT_EQ(pool->getPutInCost(), (std::pair<int, std::int64_t>{4, 10000}));
  pool->todayInputCount = 3;
  // Each put-in of the day adds 5000 to the base price: 10000 + 3 * 5000 = 25000. The first number
  // of the pair stays the same.
  EXPECT_EQ(pool->getPutInCost(), (std::pair<int, std::int64_t>{4, 25000}));
}

TEST_F(ExpPoolDataTest, TheCapacityDecidesFullAndWillBeFull) {
  struct Case {
    int level;
    std::int32_t exp;
    std::int32_t grade;
    bool willFull;
    bool full;
  };
  // Will-be-full needs a sum above the capacity, full only a pool that reaches it: 4000 + 1000 is
  // 5000 and still fits, 4001 + 1000 does not. With capacity 0 an empty pool is already full.
  const Case cases[] = {{30, 4000, 2, false, false},  // lands exactly on the capacity
                        {30, 4001, 2, true, false},  {30, 2000, 6, false, false},
                        {30, 2001, 6, true, false},  {30, 5000, 2, true, true},
                        {31, 0, 2, true, true},       // no row: capacity 0
                        {30, 4999, 3, false, false},  // a grade without a row adds nothing
                        {30, 1, 5, true, false}};     // no sum past 64 bits
  for (const Case& c : cases) {
    data.player()->roleInfo.level = c.level;
    pool->poolExp = c.exp;
    pool->drugLevel = c.grade;
    EXPECT_EQ(pool->poolWillFull(), c.willFull) << c.level << " " << c.exp << " " << c.grade;
    EXPECT_EQ(pool->poolIsFull(), c.full) << c.level << " " << c.exp << " " << c.grade;
  }
}

TEST_F(ExpPoolDataTest, TheControllerAndTheTablesGiveWhatTheWindowDraws) {
  core::Controller& ctrl = core::Controller::getInstance();
  ctrl.expPoolCtrl()->ownData = pool;
  pool->freeFreshCount = 2;
  pool->poolExp = 150;
  pool->drugLevel = 6;
  const auto info = ctrl.expPoolCtrl()->getExpPoolInfo();
  EXPECT_EQ(info.freeFreshCount, 2);
  EXPECT_EQ(info.poolExp, 150);
  // The limit is the one value not set above; it comes from the row of the player's level, 30.
  EXPECT_EQ(info.storageExpLimit, 5000);
  EXPECT_EQ(info.drugLevel, 6);

  ASSERT_EQ(PoolType::getDanYaoList().size(), 3U);
  // The list keeps the order of the configuration, 2, 6, 5, so place 1 holds grade 6.
  EXPECT_EQ(PoolType::getDanYaoList()[1].at("color"), "00FF00");
  EXPECT_TRUE(PoolType::getDanYao(4).empty());
  EXPECT_EQ(RobotType::getPetExp(5).needExp, 700);
  // The configured 15000 is in ten-thousandths, which gives 1.5.
  EXPECT_DOUBLE_EQ(RobotType::getPetExp(5).flyExpFactor, 1.5);
  // A level without a row gives zeros, as a missing grade above gives an empty row.
  EXPECT_EQ(RobotType::getPetExp(6).needExp, 0);
}

}  // namespace
}  // namespace home
