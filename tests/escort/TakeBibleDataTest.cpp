/*
 * Feeds hand-built message bodies straight into the escort model, without a connection, and checks
 * the counters, the runner list and the rewards it derives. A snapshot replaces the whole list,
 * while a change carries a kind: 0 joins, 1 updates and 2 leaves. Rewards depend on the
 * level-difference rows, so the configuration has to be loaded before a body is read. The clock is
 * manual, which makes arrival times exact numbers.
 */
#include <gtest/gtest.h>

#include "EscortBodies.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "escort/LevelDifferenceType.h"
#include "escort/TakeBibleData.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "platform/formats/Xml.h"

namespace escort {
namespace {

using testing::EscortBody;
using testing::kOwn;
using testing::Runner;

class TakeBibleDataTest : public ::testing::Test {
 protected:
  // The order matters: init reads its rows from the configuration, so the XML has to be in place
  // first. Level 40 is the base of the differences below: own level minus runner level, so a
  // runner at 45 gives -5.
  void SetUp() override {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><LevelDifferences>)"
        R"(<LevelDifference leveldifference="-5" takebible="35.9" supersport="1"/>)"
        R"(<LevelDifference leveldifference="-10" takebible="50"/>)"
        R"(<LevelDifference leveldifference="3"/>)"
        R"(</LevelDifferences></Config>)");
    LevelDifferenceType::init();
    data.player()->playerId = kOwn;
    data.player()->roleInfo.level = 40;
    model = data.takeBible();
  }

  // A cut other than zero hands the model a shortened body.
  void snapshot(const EscortBody& body, std::size_t cut = 0) {
    auto buffer = body.buffer(cut);
    model->updatePlayerList(buffer);
  }
  void change(const EscortBody& body, std::size_t cut = 0) {
    auto buffer = body.buffer(cut);
    model->addPlayer(buffer);
  }

  // Members are built in the order they are declared and destroyed in reverse, so loop has to
  // stand before data, which is constructed from it.
  platform::Loop loop{platform::Loop::Clock::Manual};
  core::Data data{loop};
  std::shared_ptr<TakeBibleData> model;
};

TEST_F(TakeBibleDataTest, ASnapshotFillsTheCountersAndTheRunners) {
  // Starting away from zero shows that endTime is a point on the loop's clock and not a duration:
  // 1,000,000 ms plus 600 s is 1,600,000.
  loop.advance(1'000'000);
  snapshot(EscortBody()
               .snapshot(3, 2, 5, 17)
               .i32(2)
               .runner({.uid = kOwn, .name = "我", .level = 40, .role = 3})
               .runner({.uid = "b", .name = "乙", .level = 45, .leftTime = 600, .robbed = 1}));
  EXPECT_EQ(model->currentRole(), 3);
  EXPECT_EQ(model->canTakeBibleTimes, 2);
  EXPECT_EQ(model->canRobTimes, 5);
  EXPECT_EQ(model->cdTime, 17);
  ASSERT_EQ(model->playerTakeBibleList().size(), 2u);
  const TakeBibleInfo& own = *model->playerTakeBibleList()[0];
  EXPECT_TRUE(own.isMine);
  EXPECT_EQ(own.role, 3);
  const TakeBibleInfo& other = *model->playerTakeBibleList()[1];
  EXPECT_FALSE(other.isMine);
  EXPECT_EQ(other.name, "乙");
  EXPECT_EQ(other.endTime, 1'600'000);
  EXPECT_EQ(other.beRobTimes, 1);
  EXPECT_EQ(other.totalCanRobTimes, 2);
  // 40 - 45 = -5 picks the row with 35.9, which is cut to 35, and 35 percent of 1000 is 350.
  EXPECT_EQ(other.money, 350) << "row -5 gives 35 percent, the fraction of the value dropped";
  EXPECT_EQ(other.rep, 35);
  EXPECT_EQ(other.protectMoney, 5000);
}

TEST_F(TakeBibleDataTest, AnEmptySnapshotStillSetsTheCountersAndNegativesReadAsZero) {
  // This gives the list and the counters something to lose, so the zeros and the empty list below
  // can come only from the second snapshot.
  snapshot(EscortBody().snapshot(1, 1, 1, 1).i32(1).runner({.uid = "b"}));
  snapshot(EscortBody().snapshot(4, -2, -1, -9).i32(0));
  EXPECT_TRUE(model->playerTakeBibleList().empty());
  EXPECT_EQ(model->currentRole(), 4);
  EXPECT_EQ(model->canTakeBibleTimes, 0);
  EXPECT_EQ(model->canRobTimes, 0);
  EXPECT_EQ(model->cdTime, 0);
  // The result is -1 and not 0, since 0 is what an own cool-down that has run out reads as. The 30
  // in the body is ignored.
  snapshot(EscortBody().snapshot(4, 1, 1, 30, "other").i32(0));
  EXPECT_EQ(model->cdTime, -1) << "another player's snapshot carries no own cool-down";
}

TEST_F(TakeBibleDataTest, ShortOrOvercountedBodiesChangeNothing) {
  snapshot(EscortBody().snapshot(2, 3, 4, 5).i32(1).runner({.uid = "b"}));
  // The cuts end the body at different depths, yet each must leave the first snapshot whole. The
  // model therefore has to read a body to its end before it changes a counter or the list.
  const EscortBody two = EscortBody().snapshot(5, 9, 9, 9).i32(2).runner({.uid = "c"}).runner({.uid = "d"});
  for (const std::size_t cut : {std::size_t{1}, std::size_t{84}, std::size_t{170}}) {
    EXPECT_THROW(snapshot(two, cut), platform::EndOfDataError) << cut;
  }
  // A negative runner count fails with the same error as a short body and is not taken as an empty
  // list.
  EXPECT_THROW(snapshot(EscortBody().snapshot(5, 9, 9, 9).i32(-1)), platform::EndOfDataError);
  EXPECT_THROW(change(EscortBody().change(0, {.uid = "e"}), 1), platform::EndOfDataError);
  EXPECT_EQ(model->currentRole(), 2);
  EXPECT_EQ(model->canRobTimes, 4);
  ASSERT_EQ(model->playerTakeBibleList().size(), 1u);
  EXPECT_EQ(model->playerTakeBibleList()[0]->id, "b");
  // No join has succeeded so far, so the failed one for "e" must not have left its record here.
  EXPECT_EQ(model->newPlayer, nullptr);
}

TEST_F(TakeBibleDataTest, RewardsScaleByTheLevelDifferenceWithHalvesUp) {
  EXPECT_EQ(TakeBibleData::scaled(1000, 35), 350);
  // 5 * 50 / 100 is 2.5 and becomes 3, while -2.5 becomes -2: a half goes towards the larger
  // number, not away from zero.
  EXPECT_EQ(TakeBibleData::scaled(5, 50), 3);
  EXPECT_EQ(TakeBibleData::scaled(-5, 50), -2);
  EXPECT_EQ(TakeBibleData::robPercent(-10), 50);
  EXPECT_EQ(TakeBibleData::robPercent(3), 0) << "a row without a value";
  EXPECT_EQ(TakeBibleData::robPercent(7), 0) << "no row";
  // Level 50 gives 40 - 50 = -10, so 50 percent of 5 is rounded up to 3. Level 30 gives +10, which
  // has no row, so the reward is 0 whatever the base.
  snapshot(EscortBody().snapshot(1, 1, 1, 1).i32(2).runner({.uid = "b", .level = 50, .robMoney = 5})
               .runner({.uid = "c", .level = 30, .robMoney = 1000}));
  EXPECT_EQ(model->playerTakeBibleList()[0]->money, 3);
  EXPECT_EQ(model->playerTakeBibleList()[1]->money, 0);
}

TEST_F(TakeBibleDataTest, AJoinAppendsOrReplacesTheListedRecordInPlace) {
  snapshot(EscortBody().snapshot(1, 1, 1, 1).i32(2).runner({.uid = "b"}).runner({.uid = "c"}));
  // Holding the old record keeps it alive, so the comparison below proves that the join put a new
  // object in its slot. Code that keeps a record across a join is left with the old one.
  const auto before = model->playerTakeBibleList()[0];
  change(EscortBody().change(0, {.uid = "d", .name = "丁"}, "d"));
  ASSERT_EQ(model->playerTakeBibleList().size(), 3u);
  EXPECT_EQ(model->newPlayer, model->playerTakeBibleList()[2]);
  // The change belongs to "d" and not to the own player, so the cool-down reads -1, as with
  // another player's snapshot.
  EXPECT_EQ(model->cdTime, -1);
  change(EscortBody().change(0, {.uid = "b", .name = "新", .leftTime = 30}, "b"));
  ASSERT_EQ(model->playerTakeBibleList().size(), 3u) << "no second record for a listed GUID";
  const auto found = model->getTakeBibleInfoById("b");
  EXPECT_NE(found, before);
  EXPECT_EQ(found, model->playerTakeBibleList()[0]) << "where it stood";
  EXPECT_EQ(found->name, "新");
  EXPECT_EQ(model->newPlayer, found);
}

TEST_F(TakeBibleDataTest, TheOwnRunnersChangesCarryItsCountersWithNegativesAsNone) {
  // After the owner come the cool-down, role, escorts left and robs left. Here -3, -1 and -2 each
  // become 0, while role 4 is taken as it is.
  change(EscortBody().change(0, {.uid = kOwn, .leftTime = 900}, kOwn, -3, 4, -1, -2));
  EXPECT_TRUE(model->newPlayer->isMine);
  EXPECT_EQ(model->currentRole(), 4);
  EXPECT_EQ(model->leftTakeBibleTime, 900);
  EXPECT_EQ(model->canTakeBibleTimes, 0) << "a negative count reads as none left";
  EXPECT_EQ(model->canRobTimes, 0);
  EXPECT_EQ(model->cdTime, 0);
  change(EscortBody().change(1, {.uid = kOwn, .leftTime = 300, .robbed = 1}, kOwn, 20, 4, 0, 5));
  // newPlayer names a runner only after a join, and an update clears it.
  EXPECT_EQ(model->newPlayer, nullptr);
  EXPECT_EQ(model->leftTakeBibleTime, 300);
  EXPECT_EQ(model->cdTime, 20);
  EXPECT_EQ(model->getTakeBibleInfoById(kOwn)->beRobTimes, 1);
  change(EscortBody().change(1, {.uid = "nobody"}, kOwn, 0, 3, 7, 8));
  EXPECT_EQ(model->canTakeBibleTimes, 7) << "an unlisted runner still updates the own counters";
  EXPECT_EQ(model->getTakeBibleInfoById("nobody"), nullptr);
}

// VIP 3 is put at role 5 and VIP 2 at role 1. The model only notes the GUID in deleteUid and
// leaves the record in the list, so a listed record does not mean that the runner is still on the
// road.
TEST_F(TakeBibleDataTest, TheOwnRunnerLeavingSetsTheRoleByVipAndKeepsTheRecord) {
  for (const auto& [vip, role] : {std::pair{3, 5}, std::pair{2, 1}}) {
    data.player()->vipLevel = vip;
    // Joining again in each round sets newPlayer, so the null checked below is the work of the
    // leave.
    change(EscortBody().change(0, {.uid = kOwn}));
    change(EscortBody().change(2, {.uid = kOwn}));
    EXPECT_EQ(model->currentRole(), role) << "vip " << vip;
    EXPECT_EQ(model->deleteUid, kOwn);
    EXPECT_NE(model->getTakeBibleInfoById(kOwn), nullptr);
    EXPECT_EQ(model->newPlayer, nullptr);
  }
}

TEST_F(TakeBibleDataTest, AnUnknownKindChangesOnlyTheCoolDown) {
  change(EscortBody().change(0, {.uid = "b"}, "b"));
  const auto joined = model->newPlayer;
  // Kind 5 is none of the known ones. Its cool-down of 12 is taken, but its role 5, its counts of
  // 9 and its runner "c" are dropped.
  change(EscortBody().change(5, {.uid = "c"}, kOwn, 12, 5, 9, 9));
  EXPECT_EQ(model->cdTime, 12);
  EXPECT_EQ(model->newPlayer, joined);
  EXPECT_EQ(model->currentRole(), 1);
  EXPECT_EQ(model->canRobTimes, 0);
  EXPECT_EQ(model->playerTakeBibleList().size(), 1u);
}

TEST(LevelDifferenceType, RowsAreReadOnceAndAMissingRowIsEmpty) {
  // The configuration and the rows are shared by the whole process, so this test loads its own,
  // just as the fixture does in SetUp.
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><LevelDifferences><LevelDifference leveldifference="2" takebible="80" supersport="9"/>)"
      R"(</LevelDifferences></Config>)");
  LevelDifferenceType::init();
  const auto& row = LevelDifferenceType::getLDData(2);
  EXPECT_EQ(row.at("takebible"), "80");
  EXPECT_EQ(row.at("supersport"), "9");
  // Equal addresses show that a lookup returns the stored row and does not build one for each
  // call.
  EXPECT_EQ(&LevelDifferenceType::getLDData(2), &row);
  EXPECT_TRUE(core::CustomObject::field(LevelDifferenceType::getLDData(-2), "takebible").empty());
}

}  // namespace
}  // namespace escort
