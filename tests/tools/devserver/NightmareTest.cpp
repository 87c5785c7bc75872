/*
 * Checks the tower's stored climbs and ranking, then plays visits over a game connection. A
 * session asks for a layer's monsters, learns from a result code whether the visit is admitted,
 * fights and leaves. The helpers monsters and result read replies in the order the server sends
 * them, so a test has to call them in that order. The second fixture starts the same server with
 * the tower open and the daily limit off.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/Mod_Player.h"
#include "core/OperatorResult.h"
#include "devserver/Accounts.h"
#include "devserver/NightmareStore.h"
#include "support/TempDir.h"
#include "timedevent/Mod_MengYan.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using character::Mod_Player;
using core::OperatorResult;
using devserver::NightmareStore;
using timedevent::Mod_MengYan;

TEST(NightmareStoreTest, ARoleStartsOnTheFirstLayerAndTheRankingListsTheLayersBestFirst) {
  support::TempDir dir;
  devserver::Accounts accounts(dir.path() / "accounts.sqlite");
  NightmareStore& tower = accounts.nightmare();
  // A role without a stored row reads as a fresh climb: layer 1, best 0, not visiting.
  EXPECT_EQ(tower.climb("a").layer, 1);
  EXPECT_EQ(tower.climb("a").best, 0);
  EXPECT_FALSE(tower.climb("a").visiting);
  tower.setClimb("a", {.layer = 2, .best = 1, .visitDay = 7, .visiting = true});
  tower.setClimb("b", {.layer = 2, .best = 2, .visitDay = 7, .visiting = false});
  tower.setClimb("c", {.layer = 3, .best = 2, .visitDay = 7, .visiting = false});
  EXPECT_EQ(tower.climb("a").visitDay, 7);
  // Role c stands on layer 3 and is left out, though its best equals b's. Among those on layer 2
  // the higher best comes first, so b with 2 precedes a with 1; the second argument caps the
  // number of rows.
  const auto rows = tower.onLayer(2, 10);
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0].role, "b");
  EXPECT_EQ(rows[1].role, "a");
  EXPECT_EQ(tower.onLayer(2, 1).size(), 1U);
  // Every layer shows five monsters, the true one among them.
  for (int layer = 1; layer <= NightmareStore::LAYERS; ++layer) {
    const auto ids = NightmareStore::monsters(layer);
    EXPECT_EQ(ids.size(), 5U);
    EXPECT_NE(std::find(ids.begin(), ids.end(), NightmareStore::trueMonster(layer)), ids.end());
  }
}

class NightmareSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }

  // Returns the value that follows the wanted code. Results with other codes are read and dropped,
  // so ask for codes in the order they are sent. When no further reply comes the answer is -1,
  // which cannot be mistaken for the 0 and 1 the tests expect.
  static int result(GameClient& client, int code) {
    for (Reply reply = readReply(client, character::Mod_Player::OperatorResult.protocol_res);
         reply.number != -1;
         reply = readReply(client, character::Mod_Player::OperatorResult.protocol_res)) {
      if (reply.body.readInt() == code) return reply.body.readInt();
    }
    return -1;
  }
  // The next 992: the layer and its five monsters.
  static std::vector<int> monsters(GameClient& client, int layer) {
    Reply reply = readReply(client, Mod_MengYan::REQUST_MONSTER_LIST.protocol_res);
    EXPECT_EQ(reply.body.readInt(), layer);
    // The count is a full integer but each monster id is a single byte; reading the ids at another
    // width would garble the list.
    const int count = reply.body.readInt();
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(reply.body.readUnsignedByte());
    return ids;
  }

  ServerHarness server;
};

TEST_F(NightmareSessionTest, AVisitIsAdmittedOnceADayAndTheTrueMonsterLeadsToTheNextLayer) {
  GameClient client(server.gamePort());
  const std::string guid = newRole(client, "dreamer", 1, "入梦者");
  enterScene(client, guid);

  client.send(Mod_MengYan::REQUST_MONSTER_LIST, {1});
  EXPECT_EQ(monsters(client, 1), NightmareStore::monsters(1));
  EXPECT_EQ(result(client, OperatorResult::MENG_YAN_CAN_ENTER_RESULT), 1);

  // A shadow loses the layer nothing; the true monster, beaten, moves the climb on.
  const auto ids = NightmareStore::monsters(1);
  // Relies on the last monster of layer 1 not being the true one. If the monster table changes so
  // that it is, this fight is won and the expected 0 fails.
  client.send(Mod_MengYan::REQUST_FIGHT, {1, ids.back()});
  EXPECT_EQ(result(client, OperatorResult::MENG_YAN_RESULT), 0);
  EXPECT_NE(readReply(client, Mod_MengYan::REQUST_FIGHT.protocol_res).number, -1);
  // The lost fight did not end the visit, so a second fight is accepted without entering again.
  client.send(Mod_MengYan::REQUST_FIGHT, {1, NightmareStore::trueMonster(1)});
  EXPECT_EQ(result(client, OperatorResult::MENG_YAN_RESULT), 1);
  EXPECT_NE(readReply(client, Mod_MengYan::REQUST_FIGHT.protocol_res).number, -1);
  client.send(Mod_MengYan::REQUST_RANKING_LIST, {guid, 1});
  Reply ranking = readReply(client, Mod_MengYan::REQUST_RANKING_LIST.protocol_res);
  ASSERT_NE(ranking.number, -1);

  // The leave ends the visit; the day's second visit is refused.
  client.send(Mod_MengYan::REQUST_QUEST, {});
  client.send(Mod_MengYan::REQUST_MONSTER_LIST, {2});
  // The monster list comes even when the visit is refused, so it has to be read first; it is the
  // result code after it that tells the two cases apart.
  monsters(client, 2);
  EXPECT_EQ(result(client, OperatorResult::MENG_YAN_CAN_ENTER_RESULT), 0);
  // A fight outside a visit is refused.
  client.send(Mod_MengYan::REQUST_FIGHT, {2, NightmareStore::trueMonster(2)});
  // The refused fight has no answer that the test waits for. Reading the reply to this later
  // request ensures that the fight was handled before the database and the log are looked at.
  client.send(Mod_MengYan::REQUST_RANKING_LIST, {guid, 2});
  readReply(client, Mod_MengYan::REQUST_RANKING_LIST.protocol_res);

  const NightmareStore::Climb climb = devserver::Accounts(server.database()).nightmare().climb(guid);
  // Beating layer 1 set best to 1 and moved the climb to layer 2. The refused fight named layer
  // 2's true monster, so best would be 2 if it had counted.
  EXPECT_EQ(climb.best, 1);
  EXPECT_EQ(climb.layer, 2);
  EXPECT_FALSE(climb.visiting);
  const std::string log = server.logText();
  EXPECT_NE(log.find("refused request 993: no visit"), std::string::npos) << log;
}

// The tower open all day to any number of visits (--nightmare 2).
class OpenNightmareTest : public NightmareSessionTest {
 protected:
  // Replaces the base SetUp instead of calling it, so the server starts once, with the options
  // changed before it runs.
  void SetUp() override {
    server.start([](devserver::Options& options) {
      options.nightmareOpen = true;
      options.nightmareDaily = false;
    });
  }
};

TEST_F(OpenNightmareTest, TheTimedListCarriesTheTowersRowAndEveryVisitIsAdmitted) {
  GameClient client(server.gamePort());
  const std::string guid = newRole(client, "sleeper", 1, "梦游者");
  enterScene(client, guid);

  client.send(Mod_Player::REQ_TIME_ACTIVITY, {});
  Reply list = readReply(client, Mod_Player::TIME_ACTIVITY.protocol_res);
  ASSERT_NE(list.number, -1);
  // Two leading integers are passed over to reach the row count. Each row has four integers, and
  // the two unused ones must still be read or the next id would be taken from the wrong place.
  list.body.readInt();
  list.body.readInt();
  const int count = list.body.readInt();
  int towerState = -1;
  for (int i = 0; i < count; ++i) {
    const int id = list.body.readInt();
    const int state = list.body.readInt();
    list.body.readInt();
    list.body.readInt();
    // Row 14 is the tower's. If no such row is listed, towerState stays at -1 and the check fails.
    if (id == 14) towerState = state;
  }
  EXPECT_EQ(towerState, 1) << "listed and joinable";

  // No fight takes place, so the role stays on layer 1 and both rounds are alike. With the daily
  // limit on, the second would be answered with 0.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    client.send(Mod_MengYan::REQUST_MONSTER_LIST, {1});
    monsters(client, 1);
    EXPECT_EQ(result(client, OperatorResult::MENG_YAN_CAN_ENTER_RESULT), 1);
    client.send(Mod_MengYan::REQUST_QUEST, {});
  }
}

}  // namespace
}  // namespace devserver_test
