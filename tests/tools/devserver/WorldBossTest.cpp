#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "character/Mod_Player.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/WorldBossStore.h"
#include "mission/Mod_Mission.h"
#include "timedevent/Mod_Boss.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using core::DataUtils;
using timedevent::Mod_Boss;
using Boss = devserver::WorldBossStore;

// The development server with a role in the starting town.
class WorldBossTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.start();
    game = std::make_unique<GameClient>(server.gamePort());
    role = newRole(client(), "boss1", 1, "勇者");
  }
  devserver::Accounts accounts() { return devserver::Accounts(server.database()); }
  int control(const std::string& query) {
    return httpStatus(httpExchange(
        server.httpPort(), "GET /control/worldboss?" + query + " HTTP/1.1\r\nHost: x\r\n\r\n"));
  }
  // The switch push of a scene entry: open, town.
  std::pair<int, int> switchAfterLogin() {
    enterScene(client(), role);
    Reply reply = readReply(client(), Mod_Boss::ACTIVITY_SWITCH.protocol_res);
    const int open = reply.body.readInt();
    return {open, reply.body.readInt()};
  }
  void enterBossTown() {
    client().send(character::Mod_Player::Prepare_Enter_TOWN, {Boss::TOWN, 100.0f, 100.0f});
    Reply admitted = readReply(client(), character::Mod_Player::Prepare_Enter_TOWN.protocol_res);
    EXPECT_EQ(admitted.body.readByte(), 0);
  }
  void setIngots(int ingots) {
    devserver::RoleStats stats = accounts().stats(role);
    stats.ingots = ingots;
    accounts().setStats(role, stats);
  }

  ServerHarness server;
  GameClient& client() { return *game; }
  std::unique_ptr<GameClient> game;
  std::string role;
};

TEST_F(WorldBossTest, TheControlRouteOpensTheEventAndRefusesBadQueries) {
  enterScene(client(), role);
  for (const char* bad : {"start=1", "start=x&last=5", "start=-1&last=5", "start=1&last=99999"}) {
    EXPECT_EQ(control(bad), 400) << bad;
  }
  EXPECT_EQ(control("start=0&last=600"), 200);
  Reply pushed = readReply(client(), Mod_Boss::ACTIVITY_SWITCH.protocol_res);
  EXPECT_EQ(pushed.body.readInt(), 1);
  EXPECT_EQ(pushed.body.readInt(), Boss::TOWN);
  // The timed activity 1 turns joinable, its param the boss town.
  Reply timed = readReply(client(), character::Mod_Player::TIME_ACTIVITY_UPDATE.protocol_res);
  EXPECT_EQ(timed.body.readInt(), 1);
  EXPECT_EQ(timed.body.readInt(), 1);
  EXPECT_EQ(timed.body.readInt(), Boss::TOWN);
  EXPECT_EQ(timed.body.bytesAvailable(), 0u);
}

TEST_F(WorldBossTest, AnEventThatEndsOnItsOwnIsAnnouncedClosed) {
  enterScene(client(), role);
  ASSERT_EQ(control("start=0&last=1"), 200);
  for (const int open : {1, 0}) {
    Reply pushed = readReply(client(), Mod_Boss::ACTIVITY_SWITCH.protocol_res);
    EXPECT_EQ(pushed.body.readInt(), open);
    EXPECT_EQ(pushed.body.readInt(), open == 1 ? Boss::TOWN : -1);
    Reply timed = readReply(client(), character::Mod_Player::TIME_ACTIVITY_UPDATE.protocol_res);
    EXPECT_EQ(timed.body.readInt(), 1);
    EXPECT_EQ(timed.body.readInt(), open) << "joinable while open, not open after";
  }
  EXPECT_FALSE(accounts().worldBoss().current(devserver::GameSession::serverSeconds()));
}

TEST_F(WorldBossTest, EnteringTheBossTownSendsItsTimingAndRanking) {
  ASSERT_EQ(control("start=30&last=600"), 200);
  switchAfterLogin();
  enterBossTown();
  Reply timing = readReply(client(), Mod_Boss::GET_BOSS_CD_TIME.protocol_res);
  const int cd = timing.body.readInt();
  EXPECT_GT(cd, 25);
  EXPECT_LE(cd, 30);
  EXPECT_GT(timing.body.readInt(), 600);
  EXPECT_EQ(timing.body.readUnsignedInt(), static_cast<unsigned>(Boss::LIFE));
  Reply ranking = readReply(client(), Mod_Boss::get_defeat_record_list.protocol_res);
  EXPECT_EQ(ranking.body.readInt(), 0);
}

TEST_F(WorldBossTest, AFightAgainstTheStartedBossHitsItAndEndsInTheDeathCountdown) {
  ASSERT_EQ(control("start=0&last=600"), 200);
  switchAfterLogin();
  enterBossTown();
  client().send(Mod_Boss::fight_world_boss, {0, std::string("3e9")});
  EXPECT_EQ(readReply(client(), Mod_Boss::fight_world_boss.protocol_res).number, 401);
  Reply life = readReply(client(), Mod_Boss::get_world_boss_data.protocol_res);
  DataUtils::read(DataUtils::GuidUtil, life.body);
  life.body.readInt();
  const int left = life.body.readInt();
  EXPECT_LT(left, Boss::LIFE);
  Reply own = readReply(client(), Mod_Boss::updateselfhurt.protocol_res);
  EXPECT_EQ(own.body.readUTFBytes(DataUtils::SIZE32), "勇者");
  EXPECT_EQ(own.body.readInt(), Boss::LIFE - left);
  Reply death = readReply(client(), Mod_Boss::PLAYER_DEATH_REBIRTH.protocol_res);
  EXPECT_GT(death.body.readInt(), 0);
  ASSERT_TRUE(accounts().worldBoss().current(0));
  EXPECT_EQ(accounts().worldBoss().damages().size(), 1u);
}

TEST_F(WorldBossTest, TheReviveInTheBossTownChargesTenIngots) {
  ASSERT_EQ(control("start=0&last=600"), 200);
  switchAfterLogin();
  enterBossTown();
  setIngots(10);
  client().send(Mod_Boss::PLAYER_DEATH_REBIRTH, {});
  Reply alive = readReply(client(), Mod_Boss::PLAYER_DEATH_REBIRTH.protocol_res);
  EXPECT_EQ(alive.body.readInt(), 0);
  EXPECT_EQ(accounts().stats(role).ingots, 0);
}

}  // namespace
}  // namespace devserver_test
