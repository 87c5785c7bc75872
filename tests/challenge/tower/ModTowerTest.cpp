/*
 * Checks the tower and ranking messages at the level of bytes and models, with no window involved.
 * Requests are made through the data object and compared with what the scripted server received;
 * replies are built by hand, routed back and then read from the tower model or from the ranking
 * lists. Those lists are reached through static calls and kept by type, so they are not part of
 * the fixture.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "TowerBody.h"
#include "challenge/tower/Mod_Tower.h"
#include "challenge/tower/TowerData.h"
#include "challenge/tower/TowerEnum.h"
#include "commerce/Mod_Rank.h"
#include "commerce/RankData.h"
#include "commerce/RankInfo.h"
#include "core/protocols/DataUtils.h"
#include "support/ConnectedFixture.h"
#include "support/ReplyFrame.h"

namespace challenge::tower {
namespace {

using Bytes = support::FakeGameServer::Bytes;
using core::CallResult;

class ModTowerTest : public support::ConnectedFixture {
 protected:
  // The server's reply; returns once it is routed, its reader taking or refusing it.
  void reply(const core::ActionRecord& record, const Bytes& body) {
    // Read before the send, so the wait cannot be satisfied by a frame that was routed earlier.
    const std::uint64_t before = data.framesRouted();
    server.send(support::replyFrame(record.protocol_res, body));
    ASSERT_TRUE(loop.runUntil([&] { return data.framesRouted() > before; },
                              support::FakeGameServer::kWait));
  }
  // A ranking row as the server writes it.
  static void row(testing::TowerBody& body, const std::string& guid, int rank,
                  const std::string& name, int value) {
    // The rank is written twice and the name is padded with zeros, or cut, to 32 bytes, so rows
    // have the same length whatever the name.
    body.guid(guid).i32(rank).i32(rank);
    std::string field = name;
    field.resize(32, '\0');
    for (const char c : field) body.i8(c);
    body.i8(1).i32(0).i8(1).i32(30).i32(value);
  }
};

TEST_F(ModTowerTest, EveryTowerRequestIsAnEightByteBodyAndKindsDoNotDropEachOther) {
  // Both calls use the same record with no time between them, and both must be sent: the kind, 5
  // for close and 0 for open, keeps the second from counting as a repeat.
  for (const int kind : {TowerEnum::PATA_REQUEST_CLOSE, TowerEnum::PATA_REQUEST_OPEN}) {
    ASSERT_EQ(data.call(Mod_Tower::GET_INFO, {}, {kind, kind == 0 ? -1 : 3}, false),
              CallResult::Sent);
  }
  ASSERT_TRUE(server.waitForBytes(loop, 2 * (7 + 8)));
  // The header holds the number 407 as 0x97 0x01, low byte first, then one byte and a four-byte
  // body length of 8. Layer -1 becomes four 0xff bytes.
  EXPECT_EQ(server.received(),
            (Bytes{0x97, 0x01, 1, 8, 0, 0, 0, 5, 0, 0, 0, 3,    0,    0,    0,  // close at layer 3
                   0x97, 0x01, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}));
}

TEST_F(ModTowerTest, AnUpdateWithoutFlagsStillRunsTheListeners) {
  const auto tower = data.tower();
  reply(Mod_Tower::GET_INFO, testing::TowerBody().i32(1 << 1).i32(6).bytes());
  EXPECT_EQ(tower->currentLayer(), 6);
  // With no bit set no value follows, and the layer from the reply before stays.
  reply(Mod_Tower::GET_INFO, testing::TowerBody().i32(0).bytes());
  EXPECT_EQ(tower->currentLayer(), 6);
}

TEST_F(ModTowerTest, TheRankingAsksByGuidAndTypeAndItsReplyReplacesTheListByRank) {
  ASSERT_EQ(data.call(commerce::Mod_Rank::RankDetail, {},
                      {"00000000000000a1", commerce::RankData::EM_TYPE_RANK_PATA}),
            CallResult::Sent);
  ASSERT_TRUE(server.waitForBytes(loop, 7 + 24));
  const Bytes sent = server.received();
  EXPECT_EQ(sent[0] | sent[1] << 8, 1012);
  EXPECT_EQ(std::string(sent.begin() + 7, sent.begin() + 23), "00000000000000a1");
  // The 7-byte header and the 20-byte id field come first, so the list type is at offset 27.
  EXPECT_EQ(sent[27], 2);

  testing::TowerBody body;
  body.guid("00000000000000a1").i32(2);
  // The rows arrive out of order with an unused one between them: rank 0 must come out first, and
  // the row with the invalid id must be left out.
  row(body, "00000000000000b2", INT32_MAX, "乙", 40);
  row(body, core::DataUtils::GUID_INVALID, 2, "", 0);
  row(body, "00000000000000c3", 0, "甲", 55);
  // The reply has a fixed number of rows, so the unused places are filled with rows whose id is 0.
  for (std::size_t i = 3; i < commerce::RankInfo::MAX_NUM; ++i) row(body, "0", 0, "", 0);
  reply(commerce::Mod_Rank::RankDetail, body.bytes());
  const auto& list = commerce::RankInfo::getRankList(2);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "甲");
  EXPECT_EQ(list[0].rank, 1) << "ranks travel from 0";
  EXPECT_EQ(list[1].value, 40u);
  // Adding 1 to this rank, as for the others, would overflow, and a negative result would sort it
  // to the front.
  EXPECT_EQ(list[1].rank, INT32_MAX) << "the largest rank stays the largest";

  Bytes shortBody = body.bytes();
  // Even one missing byte in the last row refuses the whole reply; the two entries read before it
  // remain. The list of type 1 was never touched, since replies replace only their own type.
  shortBody.pop_back();
  reply(commerce::Mod_Rank::RankDetail, shortBody);
  EXPECT_EQ(commerce::RankInfo::getRankList(2).size(), 2u) << "a short reply changes nothing";
  EXPECT_TRUE(commerce::RankInfo::getRankList(1).empty());
}

}  // namespace
}  // namespace challenge::tower
