/*
 * Checks the rankings a client gets against roles whose stats are known beforehand. The fixture
 * starts a server, writes three roles straight into its database, and the test then logs in a
 * fourth role and asks for each list over the game socket. The parsed rows are compared with the
 * seeded stats.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commerce/Mod_Rank.h"
#include "commerce/RankInfo.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using core::DataUtils;

// A row of a ranking as the client reads it.
struct Row {
  std::string guid;
  int place = 0;
  std::string name;
  int model = 0;
  int profession = 0;
  int level = 0;
  std::uint32_t value = 0;
  // Compares all seven fields, so one expected row in a list checks place, name and value
  // together.
  bool operator==(const Row&) const = default;
};

// Three seeded roles beside the client's own (level 1, no silver): 甲 level 30 with 500
// silver, 乙 level 30 with more experience and 900 silver, 丙 level 12 with 2000 silver.
class RankSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.start();
    devserver::Accounts accounts(server.database());
    // Creates the account and its role first, because the stats are stored under the guid that
    // creation returns.
    const auto seed = [&](const char* openId, const char* name, int role,
                          const devserver::RoleStats& stats) {
      const std::string guid = accounts.create(openId, name, role).role->guid;
      accounts.setStats(guid, stats);
      return guid;
    };
    a = seed("rank-a", "甲", 0, {.level = 30, .exp = 100, .silver = 500});
    b = seed("rank-b", "乙", 4, {.level = 30, .exp = 800, .silver = 900, .vipLevel = 2});
    c = seed("rank-c", "丙", 2, {.level = 12, .exp = 5000, .silver = 2000});
  }
  // The listed rows of the kind's reply, which must hold 50 rows.
  std::vector<Row> ranking(GameClient& client, const std::string& own, int kind) {
    client.send(commerce::Mod_Rank::RankDetail, {own, kind});
    Reply reply = readReply(client, commerce::Mod_Rank::RankDetail.protocol_res);
    // The 24 bytes ahead of the rows are the asking role's guid and the kind, both read back
    // below.
    EXPECT_EQ(reply.body.length(), 24 + commerce::RankInfo::MAX_NUM * commerce::RankInfo::ROW_SIZE);
    EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, reply.body).asText(), own);
    EXPECT_EQ(reply.body.readInt(), kind);
    std::vector<Row> rows;
    // Each row is read in full, even an unused one, to keep the position right for the next.
    // Unused rows carry GUID_INVALID and are dropped, so the result holds only real roles.
    for (std::size_t i = 0; i < commerce::RankInfo::MAX_NUM; ++i) {
      Row row;
      row.guid = DataUtils::read(DataUtils::GuidUtil, reply.body).asText();
      row.place = reply.body.readInt();
      reply.body.readInt();
      row.name = reply.body.readUTFBytes(DataUtils::SIZE32);
      row.model = reply.body.readByte();
      reply.body.readInt();
      row.profession = reply.body.readByte();
      row.level = reply.body.readInt();
      row.value = reply.body.readUnsignedInt();
      if (row.guid != DataUtils::GUID_INVALID) rows.push_back(row);
    }
    return rows;
  }

  ServerHarness server;
  std::string a, b, c;
};

TEST_F(RankSessionTest, TheLevelListRanksByLevelThenExperienceAndTheWealthListBySilver) {
  GameClient client(server.gamePort());
  const std::string own = newRole(client, "rank-own", 1, "自己");
  enterScene(client, own);
  // 丙 has the most experience, 5000, yet stands third, since level 12 is below 30. Between the two
  // level 30 roles 800 beats 100. Places count from 0.
  EXPECT_EQ(ranking(client, own, 0), (std::vector<Row>{{b, 0, "乙", 2, 1, 30, 800},
                                                       {a, 1, "甲", 3, 2, 30, 100},
                                                       {c, 2, "丙", 5, 3, 12, 5000},
                                                       {own, 3, "自己", 1, 1, 1, 0}}));
  const std::vector<Row> wealth = ranking(client, own, 1);
  // Stops the test here on a short list, before the indexing below.
  ASSERT_EQ(wealth.size(), 4u);
  EXPECT_EQ(wealth[0].name, "丙");
  EXPECT_EQ(wealth[0].value, 2000u);
  EXPECT_EQ(wealth[1].name, "乙");
  EXPECT_EQ(wealth[2].name, "甲");
  // The client's own role has no silver and is still listed, last.
  EXPECT_EQ(wealth[3].place, 3);
  EXPECT_TRUE(ranking(client, own, 2).empty()) << "no one climbed";
  EXPECT_TRUE(ranking(client, own, 4).empty()) << "no arena list";
}

}  // namespace
}  // namespace devserver_test
