#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "character/Mod_Player.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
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

// The development server on a clock the test sets, standing at a whole second near the
// system's (the login checks its server time), with a role in the starting town.
class WorldBossTest : public ::testing::Test {
 protected:
  void SetUp() override {
    at(0);
    server.start();
    game = std::make_unique<GameClient>(server.gamePort());
    role = newRole(client(), "boss1", 1, "勇者");
  }
  devserver::Accounts accounts() { return devserver::Accounts(server.database()); }
  // The server's clock `ms` after the test's first second, moving on by `stepMs` at every
  // reading.
  void at(std::int64_t ms, std::int64_t stepMs = 0) {
    server.setClock(kSecond * 1000 + ms, stepMs);
  }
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

  // The event's switch (925) and its timed activity's state (930) pushed next: open or not,
  // joinable or not.
  std::pair<int, int> pushedState() {
    Reply pushed = readReply(client(), Mod_Boss::ACTIVITY_SWITCH.protocol_res);
    const int open = pushed.body.readInt();
    EXPECT_EQ(pushed.body.readInt(), open == 1 ? Boss::TOWN : -1);
    Reply timed = readReply(client(), character::Mod_Player::TIME_ACTIVITY_UPDATE.protocol_res);
    EXPECT_EQ(timed.body.readInt(), 1);
    return {open, timed.body.readInt()};
  }
  // The state of the timed activity 1 as the timed list answers it now; the list is the next
  // frame, so nothing was pushed before it.
  int listedState() {
    client().send(character::Mod_Player::REQ_TIME_ACTIVITY, {});
    Reply list = client().read();
    EXPECT_EQ(list.number, character::Mod_Player::TIME_ACTIVITY.protocol_res);
    if (list.number != character::Mod_Player::TIME_ACTIVITY.protocol_res) return -1;
    list.body.readInt();
    list.body.readInt();
    for (int count = list.body.readInt(); count > 0; --count) {
      const int id = list.body.readInt();
      const int state = list.body.readInt();
      list.body.readInt();
      list.body.readInt();
      if (id == 1) return state;
    }
    ADD_FAILURE() << "the timed list has no world boss";
    return -1;
  }

  const std::int64_t kSecond = std::chrono::duration_cast<std::chrono::seconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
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

// A one-second event opened at the first or the last millisecond of its second, on a clock that
// moves on a millisecond at every reading: the control reads it once, so the event is told open
// at its opening, stays open through its last millisecond and is told closed at its end.
TEST_F(WorldBossTest, AOneSecondEventIsOpenThroughItsSecondAndAnnouncedClosedAtItsEnd) {
  enterScene(client(), role);
  struct Case {
    std::int64_t second;
    std::int64_t openedAt;
  };
  for (const Case& c : {Case{10, 0}, Case{20, 999}}) {
    SCOPED_TRACE(c.openedAt);
    const std::int64_t start = c.second * 1000;
    at(start + c.openedAt, 1);
    ASSERT_EQ(control("start=0&last=1"), 200);
    at(start + 999);
    EXPECT_EQ(pushedState(), std::make_pair(1, 1)) << "open and joinable at its opening";
    EXPECT_EQ(listedState(), 1) << "still open just before its end, and not told closed";
    at(start + 1000);
    EXPECT_EQ(pushedState(), std::make_pair(0, 0)) << "told closed at its end";
    EXPECT_EQ(listedState(), 0);
    EXPECT_FALSE(accounts().worldBoss().current(kSecond + c.second + 1));
  }
}

TEST_F(WorldBossTest, EnteringTheBossTownSendsItsTimingAndRanking) {
  ASSERT_EQ(control("start=30&last=600"), 200);
  switchAfterLogin();
  enterBossTown();
  Reply timing = readReply(client(), Mod_Boss::GET_BOSS_CD_TIME.protocol_res);
  EXPECT_EQ(timing.body.readInt(), 30);
  EXPECT_EQ(timing.body.readInt(), 630);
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
