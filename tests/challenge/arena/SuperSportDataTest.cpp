/*
 * Checks how the arena model reads the server's info and ranking replies. Each test builds a body
 * with ArenaBody, hands it to updateInfo() or updateRankList() and looks at the resulting lists.
 * Ranks count from 0 in a reply and from 1 in the model. A reply that ends too early throws
 * EndOfDataError and leaves the lists as the last good reply made them.
 */
#include <gtest/gtest.h>

#include "ArenaBodies.h"
#include "challenge/arena/SuperSportData.h"
#include "character/RoleType.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"

namespace challenge::arena {
namespace {

using testing::ArenaBody;

// 768 bytes in all: header and opponent count 52, three opponents of 84 each, the report count 4
// and one report of 460.
ArenaBody threeAndOneReport() {
  return ArenaBody()
      .info(0, 5, 20, 0)
      .i32(3)
      .person("000000000000000a", "A", 0)
      .person("000000000000000b", "B", 1, 2)
      .person("000000000000000c", "C", 2, 1)
      .i32(1)
      .report(0, "000000000000000b", -3, 0);
}

TEST(SuperSportData, InfoFillsTheModelWithTheOpponentsReversed) {
  SuperSportData model;
  auto body = threeAndOneReport().buffer();
  model.updateInfo(body);
  EXPECT_EQ(model.rank, 1);
  EXPECT_EQ(model.leftChallengeTimes, 5);
  EXPECT_EQ(model.nextBuyPrice, 20);
  // Sent as A, B, C and kept as C, B, A, so index 0 is C with challenged = 1 and index 1 is B with
  // challenged = 2.
  ASSERT_EQ(model.playerList().size(), 3u);
  EXPECT_EQ(model.playerList()[0]->name, "C");
  EXPECT_EQ(model.playerList()[2]->name, "A");
  EXPECT_TRUE(model.playerList()[0]->challenged);
  EXPECT_FALSE(model.playerList()[1]->challenged) << "only 1 counts as challenged";
  EXPECT_EQ(model.playerList()[2]->rank, 1);
  // Kind 0 sets isYou and names the other player as the defender. The guid is the owner's from the
  // header, and chatInfo joins its prefix, the label and the data with underscores.
  const SportReportData& report = *model.reportList().at(0);
  EXPECT_TRUE(report.isYou);
  EXPECT_EQ(report.defensePlayerId, "000000000000000b");
  EXPECT_EQ(report.newRank, 1);
  EXPECT_EQ(report.chatInfo, "SuperSportWar_L_d1_d2");
  EXPECT_EQ(report.guid, "00000000000000a1");
  EXPECT_EQ(report.label, "L");
  EXPECT_EQ(report.data, "d1_d2");
}

TEST(SuperSportData, ListsFollowEachReplyAndKeepTheirRecords) {
  SuperSportData model;
  ArenaBody five = ArenaBody().info(4, 1, 20, 0).i32(5);
  for (int i = 0; i < 5; ++i) five.person("000000000000000" + std::to_string(i), "P", i);
  five.i32(2).report(0, "0000000000000001", 0, 4).report(1, "0000000000000002", 2, 6);
  auto first = five.buffer();
  model.updateInfo(first);
  // Index 0 is the last opponent sent, here the fifth. The next reply writes R into the same
  // object, so whoever holds a record sees its contents change.
  const auto kept = model.playerList()[0];
  auto second = ArenaBody()
                    .info(4, 1, 20, 0)
                    .i32(2)
                    .person("000000000000000a", "Q", 0)
                    .person("000000000000000b", "R", 1)
                    .i32(1)
                    .report(1, "0000000000000003", 0, 4)
                    .buffer();
  model.updateInfo(second);
  ASSERT_EQ(model.playerList().size(), 2u);
  EXPECT_EQ(model.playerList()[0], kept) << "a record is rewritten in place";
  EXPECT_EQ(model.playerList()[0]->name, "R");
  ASSERT_EQ(model.reportList().size(), 1u);
  // Kind 1 is the reverse of kind 0: the other player is the attacker.
  EXPECT_TRUE(model.reportList()[0]->isDefenseYou);
  EXPECT_EQ(model.reportList()[0]->attackPlayerId, "0000000000000003");
}

TEST(SuperSportData, RankChangesReadAsRoseUnchangedOrFell) {
  // isRankUp has three values: a negative change, towards rank 1, gives 0, no change gives 2 and a
  // positive change gives 1.
  const std::pair<int, int> cases[] = {{-3, 0}, {0, 2}, {2, 1}};
  for (const auto& [change, isRankUp] : cases) {
    SuperSportData model;
    auto body = ArenaBody().info(0, 1, 1, 0).i32(0).i32(1).report(0, "0", change, 0).buffer();
    model.updateInfo(body);
    EXPECT_EQ(model.reportList().at(0)->isRankUp, isRankUp) << "change " << change;
  }
}

TEST(SuperSportData, EveryShortInfoAndEveryRaisedCountIsRefusedWhole) {
  SuperSportData model;
  auto good = threeAndOneReport().buffer();
  model.updateInfo(good);
  const auto bytes = threeAndOneReport().bytes();
  // cut is the number of bytes missing, so the last pass has no bytes left at all.
  for (std::size_t cut = 1; cut <= bytes.size(); ++cut) {
    auto body = threeAndOneReport().buffer(cut);
    EXPECT_THROW(model.updateInfo(body), platform::EndOfDataError) << "cut " << cut;
  }
  // The opponent count at 48, the report count after the three opponents.
  const std::pair<std::size_t, int> counts[] = {{48, 9}, {52 + 3 * 84, 2}};
  // After the first count 716 bytes remain, room for 8 opponents of 84 but not for 9 (756). After
  // the second, 460 remain, exactly one report, so 2 is too many. 1 << 30 also covers the size
  // calculation: times 84 or 460 it would wrap to 0 in 32 bits.
  for (const auto& [at, past] : counts) {
    for (const int count : {-1, past, 1 << 30}) {
      std::vector<std::uint8_t> raised = bytes;
      // Writes count over the old one, lowest byte first as the body is little-endian; -1 becomes
      // four 0xff bytes.
      for (int b = 0; b < 4; ++b) raised[at + b] = static_cast<std::uint8_t>(count >> (8 * b));
      platform::ByteArray body(raised);
      body.setEndian(platform::Endian::Little);
      EXPECT_THROW(model.updateInfo(body), platform::EndOfDataError) << at << ": " << count;
    }
  }
  // Still the contents of the good reply, after all the refused ones.
  EXPECT_EQ(model.playerList().size(), 3u);
  EXPECT_EQ(model.playerList()[0]->name, "C");
  EXPECT_EQ(model.reportList().size(), 1u);
}

TEST(SuperSportData, RankingRowsGiveSexAndPowerAndFollowTheirCount) {
  // The roles have to be in place before init(). Model 3 then gives sex 1 and model 4 sex 2, while
  // 999 has no row and falls back to 2.
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><Roles><Role index="0" model="3" type="0" name="n" sign="RenLeiNan"/>)"
      R"(<Role index="3" model="4" type="0" name="v" sign="RenLeiNv"/></Roles></Config>)");
  character::RoleType::init();
  SuperSportData model;
  auto three = ArenaBody()
                   .guid("x")
                   .i32(3)
                   .rankRow(0, "0000000000000001", 3, 100, 100, 1000)
                   .rankRow(1, "0000000000000002", 4, 0, 0, 99)
                   .rankRow(2, "0000000000000003", 999, 1, 1, 1)
                   .buffer();
  model.updateRankList(three);
  ASSERT_EQ(model.rankList().size(), 3u);
  EXPECT_EQ(model.rankList()[0]->rank, 1);
  EXPECT_EQ(model.rankList()[0]->power, 20);
  EXPECT_EQ(model.rankList()[0]->sex, 1);
  EXPECT_EQ(model.rankList()[1]->power, 0);
  EXPECT_EQ(model.rankList()[1]->sex, 2);
  EXPECT_EQ(model.rankList()[2]->sex, 2) << "a model without a row";
  // Rank 6 comes from the row's own field, 5 + 1, not from its place in the list. The shorter
  // reply also drops the two surplus rows.
  auto one = ArenaBody().guid("x").i32(1).rankRow(5, "0000000000000009", 3, 0, 0, 0).buffer();
  model.updateRankList(one);
  ASSERT_EQ(model.rankList().size(), 1u);
  EXPECT_EQ(model.rankList()[0]->rank, 6);
  // Announces two rows but carries one.
  auto lying = ArenaBody().guid("x").i32(2).rankRow(0, "1", 3, 0, 0, 0).buffer();
  EXPECT_THROW(model.updateRankList(lying), platform::EndOfDataError);
  EXPECT_EQ(model.rankList().size(), 1u);
  // A reply over the cap keeps its first rows.
  ArenaBody many;
  many.guid("x").i32(static_cast<std::int32_t>(SuperSportData::MAX_RANK_NUM + 5));
  for (std::size_t i = 0; i < SuperSportData::MAX_RANK_NUM + 5; ++i) {
    many.rankRow(static_cast<int>(i), "0000000000000001", 3, 0, 0, 0);
  }
  auto manyRows = many.buffer();
  model.updateRankList(manyRows);
  ASSERT_EQ(model.rankList().size(), SuperSportData::MAX_RANK_NUM);
  // Row i carries rank i, so the last row kept reads MAX_RANK_NUM; had the final rows been kept
  // instead, it would read five more.
  EXPECT_EQ(model.rankList().back()->rank, static_cast<int>(SuperSportData::MAX_RANK_NUM));
}

}  // namespace
}  // namespace challenge::arena
