/*
 * Exercises the experience pool first in its store and then through a role's session. A session
 * test gives a role its level, VIP, ingots and beads, enters the building and reads the pool push
 * that follows, then sends actions that either bring a new push or are refused. Refused actions
 * bring no push, so tests send them unanswered and look at the next push to see that nothing
 * changed. Costs are confirmed at the end from the database.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/HomeConst.h"
#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "core/OperatorResult.h"
#include "devserver/Accounts.h"
#include "devserver/HomeStore.h"
#include "support/TempDir.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using character::Mod_Home;
using core::OperatorResult;
using devserver::HomeStore;

TEST(HomePoolStoreTest, APoolStartsEmptyAtTheFirstGradeAndIsKeptPerRole) {
  support::TempDir dir;
  devserver::Accounts accounts(dir.path() / "accounts.sqlite");
  HomeStore& homes = accounts.homes();
  EXPECT_EQ(homes.pool("r").exp, 0);
  EXPECT_EQ(homes.pool("r").drug, HomeStore::START_DRUG);
  EXPECT_EQ(homes.pool("r").freeRefreshes, HomeStore::FREE_REFRESHES);
  // The first value is the number of put-ins and the third the experience, as the checks below
  // show.
  homes.setPool("r", {2, 0, 1234, 5});
  EXPECT_EQ(homes.pool("r").exp, 1234);
  EXPECT_EQ(homes.pool("r").inputs, 2);
  EXPECT_EQ(homes.pool("other").exp, 0);
  homes.setPetExp("p", 77);
  EXPECT_EQ(homes.petExp("p"), 77);
  EXPECT_EQ(homes.petExp("q"), 0);
  // Grades outside the valid range, one below the first and one above the top, give 0 experience.
  EXPECT_EQ(HomeStore::drugExp(0), 0);
  EXPECT_EQ(HomeStore::drugExp(HomeStore::TOP_DRUG + 1), 0);
}

class PoolSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }

  std::string player(GameClient& client, int vip, std::int64_t ingots, std::int64_t beads) {
    const std::string guid = newRole(client, "keeper", 1, "守池");
    devserver::Accounts accounts(server.database());
    devserver::RoleStats stats = accounts.stats(guid);
    stats.level = 25;
    stats.vipLevel = vip;
    stats.ingots = ingots;
    accounts.setStats(guid, stats);
    // Saves a purse built from the beads alone, so its other fields are set to their defaults and
    // not kept from the new role.
    accounts.families().savePurse(guid, {.beads = beads});
    // A level-25 role's scene brings more containers than a new one's: read up to the pets.
    client.send(character::Mod_Player::GET_SCENE_INFO, {guid});
    readReply(client, character::Mod_Player::NewPet.protocol_res);
    // Loaded once the scene has announced a pet, so that the tests can name a real slot and GUID.
    pets = accounts.pets(guid);
    return guid;
  }
  // The next pool push, which carries every field: put-ins, free refreshes, experience, grade.
  static std::vector<std::int32_t> pool(GameClient& client) {
    Reply reply = readReply(client, Mod_Home::POOL_UPDATE.protocol_res);
    // The length is one flag byte plus four integers of 4 bytes, 17 in all; 0x0F has one bit set
    // for each of the four fields.
    EXPECT_EQ(reply.body.length(), 17U);
    EXPECT_EQ(reply.body.readByte(), 0x0F);
    std::vector<std::int32_t> fields;
    for (int i = 0; i < 4; ++i) fields.push_back(reply.body.readInt());
    return fields;
  }
  void enter(GameClient& client, const std::string& guid) {
    // Entering also brings a pool push after the result. This helper leaves it unread, so callers
    // have to take it with pool before checking the push of an action.
    client.send(Mod_Home::ENTER_BUILDING,
                {character::HomeConst::CAVE_BUILDING_CLASS_TYPE_EXPERIENCE_POOL, guid});
    Reply result = readReply(client, Mod_Home::HOME_ACTION_RESULT.protocol_res);
    EXPECT_EQ(result.body.readInt(), OperatorResult::ENTER_CAVE_BUILDING_SUCCESS);
  }

  ServerHarness server;
  std::vector<devserver::PetRow> pets;
};

TEST_F(PoolSessionTest, ADrugPutInForBeadsIsGivenToAPetThatRisesLevels) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, 0, 0, 25000);
  enter(client, guid);
  EXPECT_EQ(pool(client), (std::vector<std::int32_t>{0, 3, 0, 1}));

  // Action 0 puts in a drug. The day's first costs 10000 of the 25000 beads, and at grade 1 it
  // adds 1000 experience.
  client.send(Mod_Home::POOL_ACTION, {0, -1, -1, std::string("ffffffffffffffff")});
  EXPECT_EQ(pool(client), (std::vector<std::int32_t>{1, 3, 1000, 1}));
  // The second costs 15000: 15000 are left.
  client.send(Mod_Home::POOL_ACTION, {0, -1, -1, std::string("ffffffffffffffff")});
  EXPECT_EQ(pool(client), (std::vector<std::int32_t>{2, 3, 2000, 1}));
  // No beads are left for a third, so it is refused. Its outcome is checked with the next push,
  // which still counts two put-ins.
  client.send(Mod_Home::POOL_ACTION, {0, -1, -1, std::string("ffffffffffffffff")});

  // A pet that is not in that slot gets nothing; the level-1 pet takes 1000 to level 3.
  ASSERT_FALSE(pets.empty());
  const devserver::PetRow& first = pets.front();
  client.send(Mod_Home::POOL_ACTION, {4, 1000, first.slot + 1, first.guid});
  client.send(Mod_Home::POOL_ACTION, {4, 1000, first.slot, first.guid});
  // The pool drops from 2000 to 1000 once, for the request with the right slot. Had the wrong slot
  // been served, a push with the same numbers would come first, but the experience checked at the
  // end would be 0.
  EXPECT_EQ(pool(client), (std::vector<std::int32_t>{2, 3, 1000, 1})) << "the third was refused";
  Reply level = readReply(client, character::Mod_Player::Update_Pet_Data.protocol_res);
  Reply exp = readReply(client, character::Mod_Player::Update_Pet_Data.protocol_res);
  (void)level;
  (void)exp;
  devserver::Accounts accounts(server.database());
  EXPECT_EQ(accounts.families().purse(guid).beads, 0);
  // The rises from level 1 to 3 used 500 of the 1000 given, and the rest stays with the pet
  // towards its next level.
  EXPECT_EQ(accounts.homes().petExp(first.guid), 500);
  EXPECT_EQ(accounts.pets(guid).front().level, 3);
  EXPECT_EQ(accounts.homes().pool(guid).exp, 1000);
}

TEST_F(PoolSessionTest, TheDaysPutInsStartAgainWhenTheDayTurns) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, 0, 0, 30000);
  enter(client, guid);
  EXPECT_EQ(pool(client), (std::vector<std::int32_t>{0, 3, 0, 1}));
  client.send(Mod_Home::POOL_ACTION, {0, -1, -1, std::string("ffffffffffffffff")});
  EXPECT_EQ(pool(client), (std::vector<std::int32_t>{1, 3, 1000, 1}));
  ASSERT_EQ(httpStatus(
                httpExchange(server.httpPort(), "GET /control/newday HTTP/1.1\r\nHost: x\r\n\r\n")),
            200);
  // The new day's first put-in costs 10000 again, not the 15000 of a second.
  enter(client, guid);
  // Turning the day clears the put-ins but leaves the 1000 experience gathered the day before.
  EXPECT_EQ(pool(client), (std::vector<std::int32_t>{0, 3, 1000, 1}));
  client.send(Mod_Home::POOL_ACTION, {0, -1, -1, std::string("ffffffffffffffff")});
  EXPECT_EQ(pool(client), (std::vector<std::int32_t>{1, 3, 2000, 1}));
  // Two put-ins at 10000 each leave 10000 of 30000. At the price of a second put-in, 5000 would be
  // left.
  EXPECT_EQ(devserver::Accounts(server.database()).families().purse(guid).beads, 10000);
}

TEST_F(PoolSessionTest, RefreshesSpendTheFreeOnesThenIngotsAndTheTopWantsVipFour) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, 3, 115, 0);
  enter(client, guid);
  pool(client);
  for (int free = 2; free >= 0; --free) {
    client.send(Mod_Home::POOL_ACTION, {5, -1, -1, std::string("0")});
    // Only the free count is compared, going 2, 1, 0.
    EXPECT_EQ(pool(client)[1], free);
  }
  client.send(Mod_Home::POOL_ACTION, {5, -1, -1, std::string("0")});
  // With the free ones gone this refresh is paid for with 10 ingots, 115 to 105. Four refreshes
  // have now brought the grade from 1 to 5.
  EXPECT_EQ(pool(client)[3], 5);
  client.send(Mod_Home::POOL_ACTION, {7, -1, -1, std::string("0")});
  // The role was given no beads, so the put-in fails just as the jump to the top did. Entering the
  // building again provides a push that shows the unchanged state.
  client.send(Mod_Home::POOL_ACTION, {0, -1, -1, std::string("ffffffffffffffff")});
  enter(client, guid);
  EXPECT_EQ(pool(client), (std::vector<std::int32_t>{0, 0, 0, 5})) << "both refused";
  devserver::Accounts accounts(server.database());
  EXPECT_EQ(accounts.stats(guid).ingots, 105) << "one paid refresh; VIP 3 cannot go to the top";
  EXPECT_EQ(accounts.homes().pool(guid).drug, 5);
}

}  // namespace
}  // namespace devserver_test
