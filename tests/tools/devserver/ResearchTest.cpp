#include <string>

#include <gtest/gtest.h>

#include "character/HomeConst.h"
#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "core/OperatorResult.h"
#include "devserver/Accounts.h"
#include "devserver/ProgressStore.h"
#include "support/TempDir.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using character::Mod_Home;
using core::OperatorResult;
using devserver::ProgressStore;

TEST(ProgressStoreTest, TechnologiesStartAtZeroAndKeepTheirLevelPerRole) {
  support::TempDir dir;
  devserver::Accounts accounts(dir.path() / "accounts.sqlite");
  ProgressStore& store = accounts.progress();
  EXPECT_EQ(store.techs("r").size(), 5U);
  EXPECT_EQ(store.techs("r").at(1).level, 0);
  store.setTech("r", 2, {3, 1234});
  store.setTech("r", 9, {3, 0});
  EXPECT_EQ(store.techs("r").at(2).level, 3);
  EXPECT_EQ(store.techs("r").at(2).endsAt, 1234);
  EXPECT_FALSE(store.techs("r").contains(9));
  EXPECT_EQ(store.techs("other").at(2).level, 0);
}

class ResearchSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }

  std::string player(GameClient& client, int level, std::int64_t ingots) {
    const std::string guid = newRole(client, "scholar", 1, "学者");
    devserver::Accounts accounts(server.database());
    devserver::RoleStats stats = accounts.stats(guid);
    stats.level = level;
    stats.ingots = ingots;
    accounts.setStats(guid, stats);
    enterScene(client, guid);
    return guid;
  }
  static int result(GameClient& client) {
    Reply reply = readReply(client, Mod_Home::HOME_ACTION_RESULT.protocol_res);
    return reply.body.length() >= 4 ? reply.body.readInt() : -1;
  }
  // The next single 611: id, seconds left, level.
  static std::tuple<int, std::uint32_t, int> technology(GameClient& client) {
    Reply reply = readReply(client, Mod_Home::TECHNOLOGY_UPDATE.protocol_res);
    const int id = reply.body.readInt();
    const std::uint32_t seconds = reply.body.readUnsignedInt();
    return {id, seconds, reply.body.readInt()};
  }

  ServerHarness server;
};

TEST_F(ResearchSessionTest, TheMuseumTellsTheLevelsAndATechnologyIsLearnedAndSpedUp) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, 45, 5);
  client.send(Mod_Home::ENTER_BUILDING,
              {character::HomeConst::CAVE_BUILDING_CLASS_TYPE_SCIENCE_MUSEUM, guid});
  EXPECT_EQ(result(client), OperatorResult::ENTER_CAVE_BUILDING_SUCCESS);
  Reply all = readReply(client, Mod_Home::TECHNOLOGY_UPDATE.protocol_res);
  EXPECT_EQ(all.body.length(), 68U);
  EXPECT_EQ(all.body.readInt(), -1);
  Reply formations = readReply(client, Mod_Home::DEPLOY_UPDATE.protocol_res);
  EXPECT_EQ(formations.body.readInt(), -1);

  client.send(Mod_Home::TECHNOLOGY_ACTION, {0, 1});
  EXPECT_EQ(result(client), OperatorResult::TECH_LEVEL_UP_BEGIN);
  const auto [id, seconds, level] = technology(client);
  EXPECT_EQ(id, 1);
  EXPECT_GT(seconds, 0U);
  EXPECT_EQ(level, 0);
  client.send(Mod_Home::TECHNOLOGY_ACTION, {1, 1});
  EXPECT_EQ(result(client), OperatorResult::TECH_IN_LEVEL_UP);

  // The speed-up costs a started minute: one ingot.
  client.send(Mod_Home::TECHNOLOGY_ACTION, {2, 1});
  EXPECT_EQ(result(client), OperatorResult::TECH_LEVEL_UP_SUCCESS);
  EXPECT_EQ(technology(client), std::make_tuple(1, 0U, 1));
  devserver::Accounts accounts(server.database());
  EXPECT_EQ(accounts.stats(guid).ingots, 4);
  EXPECT_EQ(accounts.progress().techs(guid).at(1).level, 1);
}

TEST_F(ResearchSessionTest, ATechnologyAboveThePlayersLevelIsRefused) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, 21, 0);
  client.send(Mod_Home::ENTER_BUILDING,
              {character::HomeConst::CAVE_BUILDING_CLASS_TYPE_SCIENCE_MUSEUM, guid});
  EXPECT_EQ(result(client), OperatorResult::ENTER_CAVE_BUILDING_SUCCESS);
  client.send(Mod_Home::TECHNOLOGY_ACTION, {0, 2});
  EXPECT_EQ(result(client), OperatorResult::TECH_LEVEL_UP_LACK_PLAYERLEVEL);
  client.send(Mod_Home::TECHNOLOGY_ACTION, {0, 7});
  client.send(Mod_Home::TECHNOLOGY_ACTION, {0, 1});
  EXPECT_EQ(result(client), OperatorResult::TECH_LEVEL_UP_BEGIN) << "id 7 has no answer";
}

}  // namespace
}  // namespace devserver_test
