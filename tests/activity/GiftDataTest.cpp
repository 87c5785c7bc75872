#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GiftBody.h"
#include "activity/GiftController.h"
#include "activity/GiftData.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "items/GiftType.h"
#include "launcher/Config.h"
#include "platform/core/Loop.h"
#include "platform/formats/Xml.h"

namespace activity {
namespace {

using test::GiftBody;

// The gift model over a data root on the manual clock, with packs of every pack type.
class GiftDataTest : public ::testing::Test {
 protected:
  GiftDataTest() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config><GiftPacks>
        <GiftPack id="20" type="2"/><GiftPack id="21" type="2"/>
        <GiftPack id="40" type="4"/><GiftPack id="70" type="7"/>
        <GiftPack id="80" type="8"/><GiftPack id="100" type="10"/>
        <GiftPack id="30" type="3"/><GiftPack id="55" type="55"/>
      </GiftPacks></Config>)");
    items::GiftType::init();
    core::Controller::getInstance().init(&data);
  }

  void push(const GiftBody& body) {
    auto bytes = body.buffer();
    ASSERT_TRUE(gift->upateGift(bytes));
  }
  std::vector<std::string> keys() const {
    std::vector<std::string> list;
    for (const auto& entry : gift->giftList()) list.push_back(entry->vname);
    return list;
  }

  platform::Loop loop{platform::Loop::Clock::Manual};
  core::RunContext context;
  core::Data& data = core::Data::getInstance(loop);
  std::shared_ptr<GiftData> gift = data.gift();
};

TEST_F(GiftDataTest, PushesMergeByIdInArrivalOrderWithTheKeyAndTipOfThePackType) {
  EXPECT_EQ(core::Controller::getInstance().giftCtrl()->ownData, gift);
  push(GiftBody::list(GiftData::GIFT_PACK_FRESH_TIME, {40, 70}));
  push(GiftBody::list(GiftData::GIFT_PACK_VIP, {100, 40}));
  push(GiftBody::list(GiftData::GIFT_PACK_CHESS, {80, 30, 55, 999}));
  EXPECT_EQ(keys(), (std::vector<std::string>{"DailySalary", "RankingGift", "VipGift", "ChessGift",
                                              "LevelGift", "", ""}));
  EXPECT_EQ(gift->giftList()[1]->tip, "竞技场排名奖励");
  EXPECT_EQ(gift->getGiftById(80)->tip, "白龙香车Boss奖励");
  EXPECT_EQ(gift->getGiftById(999)->id, 999);

  // A kind outside the table reads nothing more.
  push(GiftBody::list(GiftData::GIFT_PACK_FRESH_LEVEL, {20}));
  EXPECT_EQ(gift->giftList().size(), 7u);

  // Taking by type removes at once; nothing for a type without an entry.
  EXPECT_EQ(gift->getGiftByType(GiftData::GIFT_TYPE_DAILY_SALARY)->id, 40);
  EXPECT_EQ(gift->getGiftByType(GiftData::GIFT_TYPE_DAILY_SALARY), nullptr);
  EXPECT_EQ(gift->getGiftById(40), nullptr);
}

TEST_F(GiftDataTest, TheNewHandGiftIsOneEntryReplacedInPlaceUntilTheServerSaysNone) {
  push(GiftBody::list(GiftData::GIFT_PACK_FRESH_TIME, {40}));
  push(GiftBody::newHand(20, 30));
  EXPECT_EQ(keys(), (std::vector<std::string>{"DailySalary", "NewHandGift"}));
  EXPECT_EQ(gift->newHandGiftCoolTime(), 30);
  loop.advance(10'500);
  EXPECT_EQ(gift->newHandGiftCoolTime(), 20);

  // Another new-hand id takes the same entry; the cool-down restarts.
  const GiftEntryPtr entry = gift->getGiftByType(GiftData::GIFT_TYPE_NEW_HAND);
  push(GiftBody::newHand(21, 0));
  EXPECT_EQ(gift->giftList().size(), 2u);
  EXPECT_EQ(entry->id, 21);
  EXPECT_EQ(gift->newHandGiftCoolTime(), 0);
  // Taking the new-hand gift leaves it listed; deleting removes it.
  EXPECT_EQ(gift->getGiftByType(GiftData::GIFT_TYPE_NEW_HAND), entry);
  EXPECT_EQ(gift->giftList().size(), 2u);
  gift->deleteGiftByType(GiftData::GIFT_TYPE_NEW_HAND);
  EXPECT_EQ(keys(), std::vector<std::string>{"DailySalary"});

  // Kind -1 with no new-hand gift any more still merges its list.
  GiftBody none;
  none.i8(GiftData::GIFT_PACK_FRESH_INVALID).i32(-1).i32(5).ids({70, 40});
  push(none);
  EXPECT_TRUE(gift->removeNewHandFlag);
  EXPECT_EQ(keys(), (std::vector<std::string>{"DailySalary", "RankingGift"}));
  EXPECT_EQ(gift->newHandGiftCoolTime(), 5);
}

TEST_F(GiftDataTest, AnArenaCountOf128OrMoreReadsNoIdsAndACountPastTheBodyDropsThePush) {
  GiftBody arena;
  arena.i8(GiftData::GIFT_PACK_ARENA).i8(1).i32(70);
  push(arena);
  GiftBody negative;
  negative.i8(GiftData::GIFT_PACK_ARENA).i8(128).i32(80);
  push(negative);
  EXPECT_EQ(keys(), std::vector<std::string>{"RankingGift"});

  // Kind -1 whose list passes the body: the new-hand block is not taken either.
  GiftBody past;
  past.i8(GiftData::GIFT_PACK_FRESH_INVALID).i32(20).i32(9).i32(3).i32(40);
  auto bytes = past.buffer();
  EXPECT_THROW(gift->upateGift(bytes), platform::EndOfDataError);
  EXPECT_EQ(keys(), std::vector<std::string>{"RankingGift"});
  EXPECT_EQ(gift->newHandGiftCoolTime(), 200);
}

}  // namespace
}  // namespace activity
