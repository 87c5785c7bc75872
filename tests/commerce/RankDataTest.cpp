/*
 * Feeds hand-built ranking replies to the reader and checks the per-kind lists that RankInfo then
 * holds. The path is RankBody to read() to RankDetail, with no connection in between, and the
 * results are looked up through RankInfo's static functions. Those lists belong to no fixture
 * object: a kind shows what the last complete reply, setRankList or ClearRankList left there. The
 * own player and family set up by the fixture decide which rows self() and selfFamily() find.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RankBody.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "commerce/RankData.h"
#include "commerce/RankInfo.h"
#include "commerce/RankType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "platform/formats/Xml.h"

namespace commerce {
namespace {

using testing::RankBody;
using testing::RankRow;

constexpr const char* kOwn = "00000000000000a1";
constexpr const char* kOwnFamily = "00000000000000f1";

// A stored row of that GUID and place.
RankInfo ranked(const std::string& guid, int rank, bool family = false) {
  RankInfo row;
  row.guid = guid;
  row.rank = rank;
  row.bFamily = family;
  return row;
}

// The rankings' model over reply bodies handed to its reader; the own player is kOwn, in the
// family kOwnFamily.
class RankDataTest : public ::testing::Test {
 protected:
  RankDataTest() {
    auto own = std::make_shared<character::PlayerData>();
    own->playerId = kOwn;
    own->roleInfo.familyid = kOwnFamily;
    core::Controller::getInstance().playerCtrl()->ownData = own;
  }
  // cut takes that many bytes off the end of the body. The position is deliberately left at the
  // end of the buffer, so rows turn up only because RankDetail goes back to the start by itself.
  void read(const RankBody& body, std::size_t cut = 0) {
    platform::ByteArray buffer = body.buffer(cut);
    buffer.setPosition(buffer.length());
    data.rank()->RankDetail(buffer);
  }
  static std::vector<std::string> names(int kind) {
    std::vector<std::string> out;
    for (const RankInfo& row : RankInfo::getRankList(kind)) out.push_back(row.name);
    return out;
  }

  // data is built on loop, so loop has to be declared first; it is then also destroyed last.
  platform::Loop loop{platform::Loop::Clock::Manual};
  core::Data data{loop};
};

TEST_F(RankDataTest, ARankingReplySortsItsPlayersByPlaceAndDropsTheEmptyRows) {
  // The places arrive as 2, 1, 0, 3, 1. The rows 空 and 零 carry the two GUIDs that mean no player
  // and go despite having a name and a place, which leaves 0, 1, 2: 甲, 乙, 丙. pad() adds 45 more
  // empty rows.
  RankBody body(RankData::EM_TYPE_RANK_LEVEL);
  body.row({"00000000000000b3", 2, "丙", 30, 900, 2, 3})
      .row({"ffffffffffffffff", 1, "空"})
      .row({"00000000000000b1", 0, "甲", 40, 1200})
      .row({"0", 3, "零"})
      .row({"00000000000000b2", 1, "乙", 35, 1000})
      .pad();
  read(body);
  ASSERT_EQ(names(0), (std::vector<std::string>{"甲", "乙", "丙"}));
  const RankInfo& third = RankInfo::getRankList(0)[2];
  EXPECT_EQ(third.guid, "00000000000000b3");
  // RankBody writes place 2 as 2 and then 2 + 7 = 9. The rank is raised by one to 3, while
  // lastRank keeps the 9. The vipLevel of 3 is the constant that row() writes for each player.
  EXPECT_EQ(third.rank, 3) << "places travel from 0";
  EXPECT_EQ(third.lastRank, 9) << "the previous place as sent";
  EXPECT_EQ(third.sex, 2);
  EXPECT_EQ(third.vipLevel, 3);
  EXPECT_EQ(third.profession, 3);
  EXPECT_EQ(third.level, 30);
  EXPECT_EQ(third.value, 900u);
  EXPECT_FALSE(third.bFamily);
  EXPECT_EQ(RankInfo::getRankList(0)[0].rank, 1);
}

TEST_F(RankDataTest, AReplyRefillsOnlyItsKindAndTheListObjectStays) {
  // Taken before the first reply and compared by address further down: a refill must change this
  // vector in place, because a holder of the reference would otherwise keep looking at an old
  // list.
  const std::vector<RankInfo>& level = RankInfo::getRankList(RankData::EM_TYPE_RANK_LEVEL);
  read(RankBody(0).row({"00000000000000b1", 0, "甲"}).pad());
  read(RankBody(1).row({"00000000000000b2", 0, "富"}).pad());
  RankInfo::setRankList(RankData::EM_TYPE_RANK_FAMILY, {ranked(kOwnFamily, 1, true)});

  read(RankBody(RankData::EM_TYPE_RANK_PATA).row({"00000000000000b3", 0, "塔"}).pad());
  EXPECT_EQ(names(0), std::vector<std::string>{"甲"});
  EXPECT_EQ(names(1), std::vector<std::string>{"富"});
  EXPECT_EQ(RankInfo::getRankList(3).size(), 1u);
  EXPECT_EQ(names(2), std::vector<std::string>{"塔"});

  // Places 4 and 3 arrive in the wrong order and with nothing before them. Sorting needs no
  // unbroken run from 0, and 甲 from the earlier reply is gone.
  read(RankBody(0).row({"00000000000000b4", 4, "丁"}).row({"00000000000000b5", 3, "戊"}).pad());
  EXPECT_EQ(&level, &RankInfo::getRankList(0)) << "a held list sees the refill";
  EXPECT_EQ(names(0), (std::vector<std::string>{"戊", "丁"}));
  read(RankBody(0).pad());
  EXPECT_TRUE(level.empty()) << "a reply of empty rows empties its list";
}

TEST_F(RankDataTest, AReplyShortOfItsLastByteChangesNothing) {
  read(RankBody(0).row({"00000000000000b1", 0, "甲"}).pad());
  // Held by value, since row() and pad() return a reference to the temporary, which ends with this
  // statement.
  const RankBody next = RankBody(0).row({"00000000000000b2", 0, "乙"}).pad();
  ASSERT_EQ(next.bytes().size(), 24 + RankInfo::MAX_NUM * RankInfo::ROW_SIZE);
  // The cuts leave a body one byte short, one with the header and exactly one whole row, and one
  // of just 4 bytes. In the second, 乙 can be read completely before the data ends, so the list may
  // be replaced only after all 50 rows were read.
  for (const std::size_t cut : {std::size_t{1}, RankInfo::ROW_SIZE * 49, next.bytes().size() - 4}) {
    EXPECT_THROW(read(next, cut), platform::EndOfDataError) << cut;
    EXPECT_EQ(names(0), std::vector<std::string>{"甲"}) << cut;
  }
}

TEST_F(RankDataTest, ClearingANeverUsedKindDoesNothingAndItsListIsEmpty) {
  RankInfo::ClearRankList(RankData::EM_TYPE_RANK_SPORT);
  EXPECT_TRUE(RankInfo::getRankList(RankData::EM_TYPE_RANK_SPORT).empty());
  read(RankBody(1).row({"00000000000000b2", 0, "富"}).pad());
  RankInfo::ClearRankList(1);
  EXPECT_TRUE(RankInfo::getRankList(1).empty());
}

TEST_F(RankDataTest, TheOwnRowsAreFoundByTheOwnPlayerAndFamily) {
  EXPECT_EQ(RankInfo::self(0), nullptr) << "an empty list";
  read(RankBody(0).row({"00000000000000b1", 0, "甲"}).pad());
  EXPECT_EQ(RankInfo::self(0), nullptr) << "a list without the own player";
  read(RankBody(0).row({"00000000000000b1", 0, "甲"}).row({kOwn, 1, "我"}).pad());
  ASSERT_NE(RankInfo::self(0), nullptr);
  EXPECT_EQ(RankInfo::self(0)->rank, 2);
  EXPECT_EQ(RankInfo::self(1), nullptr) << "another kind";

  EXPECT_EQ(RankInfo::selfFamily(), nullptr);
  // The other family stands first, so selfFamily() has to match the GUID and can't simply take the
  // first row.
  RankInfo::setRankList(RankData::EM_TYPE_RANK_FAMILY,
                        {ranked("00000000000000f2", 2, true), ranked(kOwnFamily, 4, true)});
  ASSERT_NE(RankInfo::selfFamily(), nullptr);
  EXPECT_EQ(RankInfo::selfFamily()->rank, 4);
}

TEST_F(RankDataTest, RowsCompareByPlace) {
  struct Case {
    int a, b, order;
  };
  // The results are compared exactly, so the function must return -1, 0 or 1 and not a mere
  // difference. The GUIDs differ in each case and must not break the tie of 3 and 3.
  for (const Case c : {Case{1, 2, -1}, {2, 1, 1}, {3, 3, 0}}) {
    EXPECT_EQ(RankInfo::compareFunction(ranked("a", c.a), ranked("b", c.b)), c.order)
        << c.a << " against " << c.b;
  }
}

TEST_F(RankDataTest, TheUpdateTimesAreTheConfiguredRowsOfEachKind) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      "<Config><Ranks><Rank id=\"0\" time=\"每日0点\"/><Rank id=\"1\" time=\"每周一\"/>"
      "</Ranks></Config>");
  RankType::init();
  EXPECT_EQ(RankType::getRankType(0).time, "每日0点");
  EXPECT_EQ(RankType::getRankType(1).time, "每周一");
  EXPECT_EQ(&RankType::getRankType(0), &RankType::getRankType(0)) << "read once";
  EXPECT_EQ(RankType::getRankType(2).time, "") << "a kind without a row";
}

}  // namespace
}  // namespace commerce
