/*
 * Checks the home's farm, tree and messages on two levels. The store tests work on HomeStore and
 * the family purses in a temporary database and pass the time in, so ripening needs no waiting.
 * The session tests run a server with one or more clients and compare the pushed frames with what
 * the database holds afterwards. Where a session needs something ripe, the test writes an old
 * start time straight into the store, and the server finds it ripe at the next action.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FamilyRules.h"
#include "devserver/HomeStore.h"
#include "support/TempDir.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using character::Mod_Home;
using core::OperatorResult;
using devserver::HomeStore;

// The store takes the current time as an argument, so a fixed value makes each age in these tests
// exact.
constexpr std::int64_t kNow = 1'800'000'000;

TEST(HomeStoreTest, FieldsStartWithTwoOpenAndACropRipensOnItsTime) {
  support::TempDir dir;
  devserver::Accounts accounts(dir.path() / "accounts.sqlite");
  HomeStore& homes = accounts.homes();
  auto fields = homes.fields("r", kNow);
  EXPECT_EQ(fields[0].state, HomeStore::OPEN);
  EXPECT_EQ(fields[1].state, HomeStore::OPEN);
  EXPECT_EQ(fields[2].state, HomeStore::LOCKED);

  // The third value is the start time. The stored state stays GROWING and the reading turns it
  // into RIPE: still growing 4 seconds after the start, ripe at 5.
  homes.setField("r", 1, {HomeStore::GROWING, 0, kNow, false});
  EXPECT_EQ(homes.fields("r", kNow + 4)[1].state, HomeStore::GROWING);
  EXPECT_EQ(homes.fields("r", kNow + 5)[1].state, HomeStore::RIPE);
  // The same field of another role is untouched, so fields are kept per role.
  EXPECT_EQ(homes.fields("other", kNow + 5)[1].state, HomeStore::OPEN);

  homes.addBeads("r", 4, 30);
  homes.addBeads("r", 4, 5);
  // Amounts of one kind add up, 30 + 5 = 35, and the other kinds stay at 0.
  EXPECT_EQ(homes.beads("r")[4], 35);
  EXPECT_EQ(homes.beads("r")[0], 0);
}

TEST(HomeStoreTest, EarthBeadsAreTheFamilyPursesWhichTheLeastBeadsRaise) {
  support::TempDir dir;
  devserver::Accounts accounts(dir.path() / "accounts.sqlite");
  devserver::FamilyStore& purses = accounts.families();
  purses.savePurse("r", {.beads = 5});
  EXPECT_EQ(purses.purse("r").beads, 5);
  // The least amount works on reading: the stored 5 comes back raised to it, and a role that has
  // saved no purse gets it as well.
  purses.setLeastBeads(devserver::FamilyRules::START_BEADS + 10);
  EXPECT_EQ(purses.purse("r").beads, devserver::FamilyRules::START_BEADS + 10);
  EXPECT_EQ(purses.purse("new").beads, devserver::FamilyRules::START_BEADS + 10);
}

TEST(HomeStoreTest, MessagesKeepTheNewestHundred) {
  support::TempDir dir;
  devserver::Accounts accounts(dir.path() / "accounts.sqlite");
  HomeStore& homes = accounts.homes();
  // 105 messages are added, so the first five must go: the oldest one kept is i = 5 (2024010105)
  // and the newest i = 104 (2024010204). The hours are plain rising numbers that tell the messages
  // apart.
  for (int i = 0; i < HomeStore::MESSAGE_LIMIT + 5; ++i) {
    HomeStore::Message message;
    message.hour = 2024010100 + i;
    homes.addMessage("r", message);
  }
  const auto kept = homes.messages("r");
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(HomeStore::MESSAGE_LIMIT));
  EXPECT_EQ(kept.front().hour, 2024010105);
  EXPECT_EQ(kept.back().hour, 2024010204);
}

class FarmSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }

  // Creates a role named like its user, gives it the ingots before the scene is entered, and
  // leaves the client in the scene. Returns the role's GUID.
  std::string player(GameClient& client, const std::string& user, std::int64_t ingots) {
    const std::string guid = newRole(client, user, 1, user);
    devserver::Accounts accounts(server.database());
    devserver::RoleStats stats = accounts.stats(guid);
    stats.ingots = ingots;
    accounts.setStats(guid, stats);
    enterScene(client, guid);
    return guid;
  }
  // The ints travel as one nested list: the action, the count of values that follow, then the
  // values. {1, 1, 3} unlocks field 3 and {2, 2, 2, 0} plants crop 0 in field 2.
  static void farmAction(GameClient& client, const core::ValueList& ints) {
    client.send(Mod_Home::FARM_ACTION, {core::Value(ints)});
  }
  // The code of the next operation result (130).
  static int result(GameClient& client) {
    // A missing or short result gives -1.
    Reply reply = readReply(client, character::Mod_Player::OperatorResult.protocol_res);
    return reply.body.length() >= 4 ? reply.body.readInt() : -1;
  }
  // Owner and index of the next farm push, and its length.
  static std::tuple<std::string, int, std::size_t> farm(GameClient& client) {
    Reply reply = readReply(client, Mod_Home::GET_FARM_INFO.protocol_res);
    const std::size_t length = reply.body.length();
    const std::string owner = core::DataUtils::read(core::DataUtils::GuidUtil, reply.body).asText();
    return {owner, reply.body.readInt(), length};
  }

  ServerHarness server;
};

TEST_F(FarmSessionTest, TheOwnFarmIsEnteredUnlockedPlantedAndReapedWhenRipe) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, "farmer", 15);
  client.send(Mod_Home::ENTER_HOME, {guid});
  EXPECT_EQ(readReply(client, Mod_Home::ENTER_HOME.protocol_res).number,
            Mod_Home::ENTER_HOME.protocol_res);
  // Index -1 marks the whole farm: the GUID's 20 bytes, two ints and 12 fields of 28 bytes. The
  // push of a single field further down has its index and one 28-byte field, without the second
  // int.
  EXPECT_EQ(farm(client), std::make_tuple(guid, -1, std::size_t{20 + 4 + 4 + 12 * 28}));

  // Field 2 is free, field 3 costs 10 of the 15 ingots, field 4 20.
  farmAction(client, {1, 1, 3});
  // Field 3 was asked for first, while field 2 was still locked. That request gives no result, so
  // the first success and the push read below belong to field 2.
  farmAction(client, {1, 1, 2});
  EXPECT_EQ(result(client), OperatorResult::UNLOCK_FIELD_SUCCESS);
  EXPECT_EQ(farm(client), std::make_tuple(guid, 2, std::size_t{20 + 4 + 28}));
  farmAction(client, {1, 1, 3});
  EXPECT_EQ(result(client), OperatorResult::UNLOCK_FIELD_SUCCESS);
  farmAction(client, {1, 1, 4});
  EXPECT_EQ(result(client), OperatorResult::UNLOCK_FIELD_LACK_GOLD);
  // 15 - 10 = 5: field 2 took nothing, field 3 took its price, and the refused field 4 left the
  // rest alone.
  EXPECT_EQ(devserver::Accounts(server.database()).stats(guid).ingots, 5);

  farmAction(client, {2, 2, 2, 0});
  EXPECT_EQ(result(client), OperatorResult::PLANT_CROP_SUCCESS);
  // Sent right after the planting, within the crop's growing time, so there is nothing ripe to
  // take.
  farmAction(client, {6, 0});
  EXPECT_EQ(result(client), OperatorResult::REAP_NOTHING);

  // Ripe by its stored time: reaped into 30 earth beads with a gain message.
  {
    // Start time 1 lies far in the past for the server's clock, which makes the crop ripe without
    // waiting.
    devserver::Accounts accounts(server.database());
    accounts.homes().setField(guid, 2, {HomeStore::GROWING, 0, 1, false});
  }
  farmAction(client, {6, 0});
  Reply yield = readReply(client, Mod_Home::HOME_ACTION_RESULT.protocol_res);
  EXPECT_EQ(yield.body.readInt(), OperatorResult::REAP_ALL_SUCCESS);
  EXPECT_EQ(yield.body.readInt(), 2);
  EXPECT_EQ(yield.body.readInt(), 4);
  EXPECT_EQ(yield.body.readInt(), 30);
  Reply messages = readReply(client, Mod_Home::MSG_UPDATE.protocol_res);
  EXPECT_EQ(messages.body.readByte(), 0);
  EXPECT_EQ(messages.body.readByte(), 1);
  // The two leading bytes and a single message of 76 bytes.
  EXPECT_EQ(messages.body.length(), 2U + 76U);
  devserver::Accounts accounts(server.database());
  EXPECT_EQ(accounts.families().purse(guid).beads, devserver::FamilyRules::START_BEADS + 30);
  // Reaping empties the field but leaves it unlocked.
  EXPECT_EQ(accounts.homes().fields(guid, kNow)[2].state, HomeStore::OPEN);
}

TEST_F(FarmSessionTest, AStrangersFarmAndMalformedActionsAreRefused) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, "loner", 0);
  client.send(Mod_Home::ENTER_HOME, {"00000000000000ff"});
  // Sent after the refused entry, when no farm has been entered.
  farmAction(client, {6, 0});
  client.send(Mod_Home::ENTER_HOME, {guid});
  // The first farm push to arrive is the own one, so the attempt to enter the stranger's home
  // brought none.
  EXPECT_EQ(std::get<0>(farm(client)), guid);
  // A count above two, a count the body does not hold, an action on the wrong farm.
  farmAction(client, {2, 3, 1, 0});
  farmAction(client, {1, 2, 2});
  farmAction(client, {8, 0});
  // A well-formed reap closes the series. Had one of the three messages before it been answered
  // with a different code, that code would be read here first.
  farmAction(client, {6, 0});
  EXPECT_EQ(result(client), OperatorResult::REAP_NOTHING);
}

TEST_F(FarmSessionTest, AFriendStealsOnceFromARipeCropAndTheOwnerIsTold) {
  GameClient owner(server.gamePort());
  const std::string ownerGuid = player(owner, "owner", 0);
  GameClient thief(server.gamePort());
  const std::string thiefGuid = player(thief, "thief", 0);
  {
    devserver::Accounts accounts(server.database());
    // The thief has the owner as a friend; without this the home could not be entered, as with the
    // stranger in the test above.
    accounts.friends().add(thiefGuid, ownerGuid, 0);
    accounts.homes().setField(ownerGuid, 0, {HomeStore::GROWING, 0, 1, false});
  }
  thief.send(Mod_Home::ENTER_HOME, {ownerGuid});
  EXPECT_EQ(std::get<0>(farm(thief)), ownerGuid);
  farmAction(thief, {8, 0});
  Reply stolen = readReply(thief, Mod_Home::HOME_ACTION_RESULT.protocol_res);
  EXPECT_EQ(stolen.body.readInt(), OperatorResult::FARM_STEAL_CROP_SUCCESS);
  // Two ints stand between the code and the amount, as in the owner's own yield.
  stolen.body.readInt();
  stolen.body.readInt();
  EXPECT_EQ(stolen.body.readInt(), 6);
  EXPECT_EQ(readReply(owner, Mod_Home::MSG_UPDATE.protocol_res).number,
            Mod_Home::MSG_UPDATE.protocol_res);
  EXPECT_EQ(readReply(thief, Mod_Home::UPDATE_FRIEND_CAN_FRAM_TREE.protocol_res).number,
            Mod_Home::UPDATE_FRIEND_CAN_FRAM_TREE.protocol_res);
  // Most of the crop is still there, but the same thief gets nothing more from it.
  farmAction(thief, {8, 0});
  EXPECT_EQ(result(thief), OperatorResult::FARM_STEAL_CROP_NOTHING);

  // The owner reaps what is left.
  owner.send(Mod_Home::ENTER_HOME, {ownerGuid});
  farmAction(owner, {6, 0});
  Reply reaped = readReply(owner, Mod_Home::HOME_ACTION_RESULT.protocol_res);
  reaped.body.readInt();
  reaped.body.readInt();
  reaped.body.readInt();
  // The crop's 30 beads are split, not doubled: 6 went to the thief and 24 are left for the owner.
  EXPECT_EQ(reaped.body.readInt(), 24);
  devserver::Accounts accounts(server.database());
  EXPECT_EQ(accounts.families().purse(thiefGuid).beads, devserver::FamilyRules::START_BEADS + 6);
}

TEST(HomeStoreTest, ATreeFlowersAtItsTenthWatererAndRipensOnItsTime) {
  support::TempDir dir;
  devserver::Accounts accounts(dir.path() / "accounts.sqlite");
  HomeStore& homes = accounts.homes();
  // Starting at 8 leaves two waterings to go, so two different waterers are enough to reach the
  // tenth.
  homes.setStartWaterings(8);
  EXPECT_EQ(homes.tree("r", kNow).waterings, 8);
  homes.water("r", {"a", "A"}, kNow);
  // The same waterer again does not count within one cycle, so the tree stands at 9 and not at 10.
  homes.water("r", {"a", "A"}, kNow);
  EXPECT_EQ(homes.tree("r", kNow).status, HomeStore::TREE_WATERING);
  EXPECT_EQ(homes.tree("r", kNow).waterings, 9);
  homes.water("r", {"b", "B"}, kNow);
  // Flowering began with the tenth watering at kNow, so one second later one second is gone. The
  // tree is ripe once the full FLOWER_SECONDS have passed.
  const HomeStore::Tree flowering = homes.tree("r", kNow + 1);
  EXPECT_EQ(flowering.status, HomeStore::TREE_FLOWERING);
  EXPECT_EQ(flowering.left, HomeStore::FLOWER_SECONDS - 1);
  // Only a and b are listed; the 8 starting waterings raise the number without adding a waterer.
  ASSERT_EQ(flowering.waterers.size(), 2U);
  EXPECT_EQ(flowering.waterers[1].name, "B");
  EXPECT_EQ(homes.tree("r", kNow + HomeStore::FLOWER_SECONDS).status, HomeStore::TREE_RIPE);
  homes.resetTree("r");
  EXPECT_EQ(homes.tree("r", kNow).status, HomeStore::TREE_WATERING);
  EXPECT_TRUE(homes.tree("r", kNow).waterers.empty());

  // This tally per role and day is separate from the tree: here the repeat does count, giving 2,
  // and the next day starts at 0.
  homes.countWatering("a", 20240501);
  homes.countWatering("a", 20240501);
  EXPECT_EQ(homes.wateredOn("a", 20240501), 2);
  EXPECT_EQ(homes.wateredOn("a", 20240502), 0);
}

// Status of the next tree push of the whole tree and its waterings.
std::pair<int, int> wholeTree(GameClient& client) {
  Reply reply = readReply(client, Mod_Home::TREE_UPDATE.protocol_res);
  // The five values read take 20 bytes, so the length is tested before the first read. A short
  // body or a push that is not for the whole tree gives -9, which no test expects.
  if (reply.body.length() < 20 || reply.body.readInt() != -1) return {-9, -9};
  reply.body.readInt();
  const int status = reply.body.readInt();
  reply.body.readUnsignedInt();
  return {status, reply.body.readInt()};
}

TEST_F(FarmSessionTest, AFriendWatersOnceForItsAwardsAndOnlyTheOwnerHarvestsARipeTree) {
  GameClient owner(server.gamePort());
  const std::string ownerGuid = player(owner, "grower", 0);
  GameClient visitor(server.gamePort());
  const std::string visitorGuid = player(visitor, "guest", 0);
  GameClient stranger(server.gamePort());
  const std::string strangerGuid = player(stranger, "alien", 0);
  {
    devserver::Accounts accounts(server.database());
    accounts.friends().add(visitorGuid, ownerGuid, 0);
  }
  visitor.send(Mod_Home::ENTER_HOME, {ownerGuid});
  EXPECT_EQ(wholeTree(visitor), std::make_pair(0, 0));
  visitor.send(Mod_Home::TREE_ACTION, {ownerGuid, 0});
  EXPECT_EQ(wholeTree(visitor), std::make_pair(0, 1));
  Reply watered = readReply(visitor, character::Mod_Player::OperatorResult.protocol_res);
  EXPECT_EQ(watered.body.readInt(), OperatorResult::TREE_WATHER_SUCCESS);
  EXPECT_EQ(watered.body.readInt(), 1);
  // A second watering in the cycle, a harvest of a friend's tree and a stranger's watering
  // are refused.
  visitor.send(Mod_Home::TREE_ACTION, {ownerGuid, 0});
  // Friendship allows watering but not harvesting, so this must leave the tree as it is.
  visitor.send(Mod_Home::TREE_ACTION, {ownerGuid, 1});
  stranger.send(Mod_Home::TREE_ACTION, {ownerGuid, 0});
  owner.send(Mod_Home::TREE_ACTION, {ownerGuid, 1});
  {
    devserver::Accounts accounts(server.database());
    // One waterer, 5 beads and 200 silver are what a single watering leaves behind, so the refused
    // repeat paid nothing.
    EXPECT_EQ(accounts.homes().tree(ownerGuid, kNow).waterers.size(), 1U);
    EXPECT_EQ(accounts.families().purse(visitorGuid).beads, devserver::FamilyRules::START_BEADS + 5);
    EXPECT_EQ(accounts.stats(visitorGuid).silver, 200);
    for (int i = 0; i < HomeStore::TREE_WATERINGS; ++i) {
      // Each name is different because a repeated waterer would not count. Time 1 puts the
      // flowering long in the past, so the tree is ripe by the server's clock.
      accounts.homes().water(ownerGuid, {"w" + std::to_string(i), "W"}, 1);
    }
  }
  owner.send(Mod_Home::TREE_ACTION, {ownerGuid, 1});
  // The harvest starts a new cycle with no waterings. The owner has not sent ENTER_HOME; the tree
  // action names the home by itself.
  EXPECT_EQ(wholeTree(owner), std::make_pair(0, 0));
  EXPECT_EQ(result(owner), OperatorResult::TREE_GAIN_SUCCESS);
  devserver::Accounts accounts(server.database());
  EXPECT_EQ(accounts.stats(ownerGuid).ingots, 20);
  EXPECT_TRUE(accounts.homes().tree(ownerGuid, kNow).waterers.empty());
}

}  // namespace
}  // namespace devserver_test
