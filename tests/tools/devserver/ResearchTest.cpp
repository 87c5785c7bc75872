/*
 * Drives research, money draws, the goal chain and the daily counts as a client would, then checks
 * the stores behind them. Most session tests take a role from player(), send actions over the
 * socket and read the answers in the order the server gives them. Stored results are checked by
 * opening the same database file through a second Accounts, which is also how levels, ingots and
 * beads are set up. Two tests use the progress and daily count stores directly, without a server.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "challenge/tower/Mod_Tower.h"
#include "character/HomeConst.h"
#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/OperatorResult.h"
#include "devserver/Accounts.h"
#include "devserver/DailyCountStore.h"
#include "devserver/FamilyStore.h"
#include "devserver/FormationStore.h"
#include "devserver/HomeStore.h"
#include "devserver/ProgressStore.h"
#include "escort/Mod_Take_Bible.h"
#include "formation/Mod_Deploy.h"
#include "progress/Mod_HeLuo.h"
#include "progress/Mod_MiJi.h"
#include "support/TempDir.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using character::Mod_Home;
using character::Mod_Player;
using core::OperatorResult;
using devserver::ProgressStore;

// The store answers for five technologies even for a role it has never seen, each at level 0. A
// write to id 9, outside those five, leaves no entry, and a write for one role does not show for
// another.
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

  // Creates the role, then changes only level and ingots in its stored stats and keeps the rest.
  // This happens before enterScene, so the role enters the scene with the wanted values. Tests
  // that log in again use the same account name, "scholar".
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
  // The daily guide's twelve counts (1003 → 1006).
  static std::vector<int> guideCounts(GameClient& client) {
    // The 48 bytes are twelve ints, read as six pairs of a count done and a count allowed. Index
    // 6, for example, is the number of escorts started today.
    client.send(progress::Mod_MiJi::REQUEST_DATA, {});
    Reply reply = readReply(client, progress::Mod_MiJi::REQUEST_DATA.protocol_res);
    EXPECT_EQ(reply.body.length(), 48U);
    std::vector<int> values;
    while (reply.body.bytesAvailable() >= 4) values.push_back(reply.body.readInt());
    return values;
  }
  // The code of the next home result (751), which shows no tip.
  static int result(GameClient& client) {
    Reply reply = readReply(client, Mod_Home::HOME_ACTION_RESULT.protocol_res);
    // A body too short for a code gives -1 instead of reading past its end.
    return reply.body.length() >= 4 ? reply.body.readInt() : -1;
  }
  // The code of the next operation result (130), whose tip the player sees: every research
  // result comes so, and none of them as a home result.
  static int operationResult(GameClient& client) {
    // Reads reply by reply so that a home result met on the way fails the test. Other replies are
    // passed over. The number -1, which read() gives when nothing arrives, ends the loop, and its
    // empty body then makes the returned code -1.
    Reply reply = client.read();
    while (reply.number != -1 && reply.number != Mod_Player::OperatorResult.protocol_res) {
      EXPECT_NE(reply.number, Mod_Home::HOME_ACTION_RESULT.protocol_res)
          << "home result " << (reply.body.length() >= 4 ? reply.body.readInt() : -1);
      reply = client.read();
    }
    return reply.body.length() >= 8 ? reply.body.readInt() : -1;
  }
  // The next single 611: id, seconds left, level.
  static std::tuple<int, std::uint32_t, int> technology(GameClient& client) {
    Reply reply = readReply(client, Mod_Home::TECHNOLOGY_UPDATE.protocol_res);
    // Id and seconds go into locals first to keep the order of the wire, where the level comes
    // last.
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
  // 68 bytes are two leading ints and five technologies of 12 bytes each: 8 + 60. The leading -1
  // marks the full list, where a single update starts with the technology's id.
  EXPECT_EQ(all.body.length(), 68U);
  EXPECT_EQ(all.body.readInt(), -1);
  Reply formations = readReply(client, Mod_Home::DEPLOY_UPDATE.protocol_res);
  EXPECT_EQ(formations.body.readInt(), -1);

  // The first value is the operation and the second the technology. Here 0 starts an upgrade and 2
  // speeds it up, while formations use 1 for the speed-up.
  client.send(Mod_Home::TECHNOLOGY_ACTION, {0, 1});
  EXPECT_EQ(operationResult(client), OperatorResult::TECH_LEVEL_UP_BEGIN);
  const auto [id, seconds, level] = technology(client);
  EXPECT_EQ(id, 1);
  EXPECT_GT(seconds, 0U);
  // The level stays at 0 while the upgrade runs and rises only when it completes.
  EXPECT_EQ(level, 0);
  client.send(Mod_Home::TECHNOLOGY_ACTION, {1, 1});
  EXPECT_EQ(operationResult(client), OperatorResult::TECH_IN_LEVEL_UP);

  // The speed-up costs a started minute: one ingot.
  client.send(Mod_Home::TECHNOLOGY_ACTION, {2, 1});
  EXPECT_EQ(operationResult(client), OperatorResult::TECH_LEVEL_UP_SUCCESS);
  EXPECT_EQ(technology(client), std::make_tuple(1, 0U, 1));
  devserver::Accounts accounts(server.database());
  // One of the 5 ingots went to the speed-up; starting the upgrade took none.
  EXPECT_EQ(accounts.stats(guid).ingots, 4);
  EXPECT_EQ(accounts.progress().techs(guid).at(1).level, 1);
}

TEST_F(ResearchSessionTest, ATechnologyAboveThePlayersLevelIsRefused) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, 21, 0);
  client.send(Mod_Home::ENTER_BUILDING,
              {character::HomeConst::CAVE_BUILDING_CLASS_TYPE_SCIENCE_MUSEUM, guid});
  EXPECT_EQ(result(client), OperatorResult::ENTER_CAVE_BUILDING_SUCCESS);
  // At level 21 technology 2 is refused while technology 1 may start, so the required level
  // depends on the technology.
  client.send(Mod_Home::TECHNOLOGY_ACTION, {0, 2});
  EXPECT_EQ(operationResult(client), OperatorResult::TECH_LEVEL_UP_LACK_PLAYERLEVEL);
  // The silence on id 7 is proved by the next read: an answer to it would arrive first and be
  // taken for that of technology 1.
  client.send(Mod_Home::TECHNOLOGY_ACTION, {0, 7});
  client.send(Mod_Home::TECHNOLOGY_ACTION, {0, 1});
  EXPECT_EQ(operationResult(client), OperatorResult::TECH_LEVEL_UP_BEGIN) << "id 7 has no answer";
}

// The next single 613 after its flag: id, level, seconds left.
std::tuple<int, int, std::uint32_t> formation(GameClient& client) {
  // 16 bytes are four ints. Unlike a technology update, the level comes before the seconds left.
  Reply reply = readReply(client, Mod_Home::DEPLOY_UPDATE.protocol_res);
  EXPECT_EQ(reply.body.length(), 16U);
  reply.body.readInt();
  const int id = reply.body.readInt();
  const int level = reply.body.readInt();
  return {id, level, reply.body.readUnsignedInt()};
}

// An upgrade draws on five kinds of beads kept in two places: four in the home store and the fifth
// in the family purse. The purse is read first so that its other fields survive the save.
void giveBeads(const std::filesystem::path& database, const std::string& guid, int count) {
  devserver::Accounts accounts(database);
  for (int type = 0; type < 4; ++type) accounts.homes().setBeads(guid, type, count);
  devserver::FamilyStore::Purse purse = accounts.families().purse(guid);
  purse.beads = count;
  accounts.families().savePurse(guid, purse);
}

TEST_F(ResearchSessionTest, AFormationIsUpgradedFromItsBeadsOnTheQueueAndSpedUp) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, 45, 100);
  giveBeads(server.database(), guid, 250);
  client.send(Mod_Home::ENTER_BUILDING,
              {character::HomeConst::CAVE_BUILDING_CLASS_TYPE_SCIENCE_MUSEUM, guid});
  EXPECT_EQ(result(client), OperatorResult::ENTER_CAVE_BUILDING_SUCCESS);
  Reply all = readReply(client, Mod_Home::DEPLOY_UPDATE.protocol_res);
  // Two leading ints, then five formations of 12 bytes each.
  EXPECT_EQ(all.body.length(), 4U + 4U + 5U * 12U);

  // Level 2 of formation 2 costs 200 of each bead and an hour and a half.
  client.send(Mod_Home::DEPLOY_ACTION, {0, 2});
  EXPECT_EQ(operationResult(client), OperatorResult::MATRIX_LEVEL_UP_BEGIN);
  // The update still tells level 1, with 5400 seconds, or 90 minutes, to go.
  EXPECT_EQ(formation(client), std::make_tuple(2, 1, 5400U));
  readReply(client, formation::Mod_Deploy::Deploy_List.protocol_res);
  {
    devserver::Accounts accounts(server.database());
    // The beads are taken when the upgrade starts: 250 - 200 leaves 50, in the home store and in
    // the purse alike.
    EXPECT_EQ(accounts.homes().beads(guid)[0], 50);
    EXPECT_EQ(accounts.families().purse(guid).beads, 50);
  }
  // The running upgrade is checked before the beads, so formation 2 answers that it is under way
  // although 50 beads would not pay for it. Formation 3 lacks beads, and that is told before the
  // busy queue is.
  client.send(Mod_Home::DEPLOY_ACTION, {0, 2});
  EXPECT_EQ(operationResult(client), OperatorResult::MATRIX_LEVEL_UP_TIME);
  client.send(Mod_Home::DEPLOY_ACTION, {0, 3});
  EXPECT_EQ(operationResult(client), OperatorResult::MATRIX_LEVEL_UP_LACK_MONEY);

  // The speed-up costs the started minutes: 90 ingots.
  client.send(Mod_Home::DEPLOY_ACTION, {1, 2});
  EXPECT_EQ(operationResult(client), OperatorResult::MATRIX_LEVEL_UP_SUCCESS);
  EXPECT_EQ(formation(client), std::make_tuple(2, 2, 0U));
  // The formation list follows each change, so the research window redraws.
  readReply(client, formation::Mod_Deploy::Deploy_List.protocol_res);
  devserver::Accounts accounts(server.database());
  // 100 ingots less the 90 for the speed-up.
  EXPECT_EQ(accounts.stats(guid).ingots, 10);
  // The list is ordered by id from 1, so index 1 is formation 2. An end time of 0 means that no
  // upgrade runs.
  EXPECT_EQ(accounts.formations().list(guid)[1].level, 2);
  EXPECT_EQ(accounts.progress().formationEnd(guid, 2), 0);
}

TEST_F(ResearchSessionTest, AFormationUpgradeIsRefusedByItsRule) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, 25, 0);
  giveBeads(server.database(), guid, 1000);
  {
    devserver::Accounts accounts(server.database());
    // Raises formation 1, the first of the list, to the highest level so that its upgrade is
    // refused below. The beads given are plentiful, which keeps a lack of them from hiding the
    // other refusals.
    devserver::StoredFormation top = accounts.formations().list(guid)[0];
    top.level = devserver::ProgressStore::MAX_FORMATION_LEVEL;
    accounts.formations().put(guid, top);
  }
  client.send(Mod_Home::ENTER_BUILDING,
              {character::HomeConst::CAVE_BUILDING_CLASS_TYPE_SCIENCE_MUSEUM, guid});
  EXPECT_EQ(result(client), OperatorResult::ENTER_CAVE_BUILDING_SUCCESS);
  // The order of the cases matters. The speed-up of formation 2 must come before its upgrade
  // starts, and the last case needs that upgrade running. Ids 0 and 6 lie just outside the
  // formations 1 to 5.
  const struct {
    int operation, id, code;
  } cases[] = {
      {0, 0, OperatorResult::MATRIX_LEVEL_UP_NOMATRIX},
      {0, 6, OperatorResult::MATRIX_LEVEL_UP_NOMATRIX},
      {0, 1, OperatorResult::MATRIX_LEVEL_UP_LEVEL_MAX},
      {0, 4, OperatorResult::MATRIX_LEVEL_UP_LEVEL_LIMIT},
      {7, 2, -1},  // no such operation: no answer
      {1, 2, -1},  // no upgrade runs: no answer
      {0, 2, OperatorResult::MATRIX_LEVEL_UP_BEGIN},
      // Its upgrade runs now.
      {0, 2, OperatorResult::MATRIX_LEVEL_UP_TIME},
  };
  for (const auto& c : cases) {
    client.send(Mod_Home::DEPLOY_ACTION, {c.operation, c.id});
    // A case without an answer reads nothing. Should the server answer it after all, the next case
    // would read that code and fail.
    if (c.code != -1) {
      EXPECT_EQ(operationResult(client), c.code) << c.operation << " " << c.id;
    }
  }
  // The unknown operation 7 gets no answer but leaves a line in the log, which ends here with the
  // operation's number.
  EXPECT_NE(server.logText().find("refused Mod_Home(module:6), DEPLOY_ACTION(action:14) 7"),
            std::string::npos);
}

TEST_F(ResearchSessionTest, ABusyResearchQueueRefusesAFormation) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, 45, 0);
  // With 1000 of each bead the second upgrade cannot fail for lack of them, so the refusal comes
  // from the queue, which holds one upgrade at a time.
  giveBeads(server.database(), guid, 1000);
  client.send(Mod_Home::ENTER_BUILDING,
              {character::HomeConst::CAVE_BUILDING_CLASS_TYPE_SCIENCE_MUSEUM, guid});
  EXPECT_EQ(result(client), OperatorResult::ENTER_CAVE_BUILDING_SUCCESS);
  client.send(Mod_Home::DEPLOY_ACTION, {0, 1});
  EXPECT_EQ(operationResult(client), OperatorResult::MATRIX_LEVEL_UP_BEGIN);
  client.send(Mod_Home::DEPLOY_ACTION, {0, 2});
  EXPECT_EQ(operationResult(client), OperatorResult::MATRIX_LEVEL_UP_FULL_QUEQUE);
}

TEST_F(ResearchSessionTest, MoneyIsDrawnAtTheRisingPriceWithinTheVipDraws) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, 2, 13);
  using Attr = character::PlayerDetailAttrEnum;
  // Two draws cost 2 + 4 ingots and give 600 silver each at level 2.
  client.send(Mod_Player::ZHAO_CAI_ACTION, {2});
  Reply done = readReply(client, Mod_Player::OperatorResult.protocol_res);
  EXPECT_EQ(done.body.readInt(), OperatorResult::DRAW_MONEY_OK);
  EXPECT_EQ(done.body.readInt(), 1200);
  Reply detail = readReply(client, Mod_Player::Get_Player_Detail.protocol_res);
  // The guid stands ahead of the attributes and has to be read past before they can be parsed.
  core::DataUtils::read(core::DataUtils::GuidUtil, detail.body);
  std::map<int, std::int64_t> values;
  for (const auto& attr : character::PlayerDetailDelta::readAttrs(detail.body)) {
    values[attr.index] = attr.value.asInt();
  }
  // 13 ingots less 2 + 4 leaves 7. An attribute missing from the reply would read as 0 from the
  // map and fail here.
  EXPECT_EQ(values[Attr::HUMAN_DETAIL_ATTR_GOLD], 7);
  EXPECT_EQ(values[Attr::EM_HUMAN_DETAIL_ATTR_IS_OPEN_DRAW_MONEY], 2);
  devserver::Accounts accounts(server.database());
  EXPECT_EQ(values[Attr::HUMAN_DETAIL_ATTR_MONEY], accounts.stats(guid).silver);

  // The third draw costs the 6 ingots left but one; a fourth is past VIP 0's three draws.
  client.send(Mod_Player::ZHAO_CAI_ACTION, {1});
  EXPECT_EQ(readReply(client, Mod_Player::OperatorResult.protocol_res).body.readInt(),
            OperatorResult::DRAW_MONEY_OK);
  // One ingot is left, too few for any draw, yet the answer names the used-up draws: that limit is
  // checked before the ingots. The refused draw takes nothing.
  client.send(Mod_Player::ZHAO_CAI_ACTION, {1});
  EXPECT_EQ(readReply(client, Mod_Player::OperatorResult.protocol_res).body.readInt(),
            OperatorResult::DRAW_MONEY_FINISH_VIP_TIMES);
  EXPECT_EQ(accounts.stats(guid).ingots, 1);
}

// The first draw of a day costs 2 ingots and the role has 1.
TEST_F(ResearchSessionTest, ShortIngotsRefuseADraw) {
  GameClient client(server.gamePort());
  player(client, 2, 1);
  client.send(Mod_Player::ZHAO_CAI_ACTION, {1});
  EXPECT_EQ(readReply(client, Mod_Player::OperatorResult.protocol_res).body.readInt(),
            OperatorResult::DRAW_MONEY_LACK_GOLD);
}

TEST_F(ResearchSessionTest, TheGoalChainMovesOnByClaimsOfTheCurrentReachedGoal) {
  GameClient client(server.gamePort());
  // The scene entry's goal push (read by enterScene) told goal 0; a level 12 role reaches
  // goals 0 and 1 only.
  const std::string guid = player(client, 12, 0);
  const auto goal = [&client] {
    Reply reply = readReply(client, Mod_Home::HOME_ACTION_RESULT.protocol_res);
    EXPECT_EQ(reply.body.length(), 16U);
    EXPECT_EQ(reply.body.readInt(), OperatorResult::HELUO_UPDATE);
    EXPECT_EQ(reply.body.readInt(), 2);
    // The index is read in a statement of its own because the order in which a call's arguments
    // are evaluated is not fixed. The last int tells whether that goal is already reached.
    const int index = reply.body.readInt();
    return std::make_pair(index, reply.body.readInt());
  };
  // A refused claim sends no goal update, so the first update read belongs to the claim of goal 0
  // and tells goal 1, reached.
  client.send(progress::Mod_HeLuo::GetAward, {1});
  client.send(progress::Mod_HeLuo::GetAward, {0});
  EXPECT_EQ(goal(), std::make_pair(1, 1)) << "goal 1 is not current: refused";
  client.send(progress::Mod_HeLuo::GetAward, {1});
  // Goal 2 is current but not reached at level 12, hence the 0.
  EXPECT_EQ(goal(), std::make_pair(2, 0));
  client.send(progress::Mod_HeLuo::GetAward, {2});
  devserver::Accounts accounts(server.database());
  devserver::RoleStats stats = accounts.stats(guid);
  stats.level = 30;
  accounts.setStats(guid, stats);
  client.send(progress::Mod_HeLuo::GetAward, {2});
  EXPECT_EQ(goal(), std::make_pair(3, 1)) << "goal 2 below its level was refused";
  for (const int claimed : {3, 4}) client.send(progress::Mod_HeLuo::GetAward, {claimed});
  EXPECT_EQ(goal(), std::make_pair(4, 1));
  // Goal 4 is the last one. After its claim the index is -1, and the store keeps GOALS_DONE.
  EXPECT_EQ(goal(), std::make_pair(-1, 0));
  EXPECT_EQ(accounts.progress().goal(guid), ProgressStore::GOALS_DONE);
}

TEST_F(ResearchSessionTest, TheGuideCountsAreTwelveIntsThatFollowWhatWasDoneToday) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, 20, 0);
  const auto counts = [&client] { return guideCounts(client); };
  // Bought and allowed: action points (2 a day at VIP 0), pool refreshes, tower fights,
  // escorts, arena challenges, dice-board points.
  EXPECT_EQ(counts(), (std::vector<int>{0, 2, 0, 3, 0, 10, 0, 4, 0, 15, 0, 5}));
  client.send(escort::Mod_Take_Bible::START, {});
  EXPECT_EQ(counts(), (std::vector<int>{0, 2, 0, 3, 0, 10, 1, 4, 0, 15, 0, 5}));
  devserver::Accounts(server.database()).dailyCounts().reset();
  // The reset is made through the database file while the server runs, and the next guide reply
  // already shows it, so the counts are read from the store for each request.
  EXPECT_EQ(counts()[6], 0) << "a day boundary starts the counts anew";
  EXPECT_NE(server.logText().find("counted activity 1 of " + guid), std::string::npos);
}

TEST_F(ResearchSessionTest, ATurnedDayOutlivesARestartWithWhatWasCountedAndTakenOnIt) {
  using challenge::tower::Mod_Tower;
  constexpr int kTowerReset = 4;
  constexpr int kNoResetLeft = -758;
  std::string guid;
  {
    // The client lives only in this block, so its connection is closed before the server stops.
    // The guid is declared outside, as the second login needs it.
    GameClient client(server.gamePort());
    guid = player(client, 20, 0);
    const std::string turned =
        httpExchange(server.httpPort(), "GET /control/newday HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_EQ(httpStatus(turned), 200);
    EXPECT_EQ(httpBody(turned), "1 days on\n");
    client.send(escort::Mod_Take_Bible::START, {});
    // The one reset of a VIP 0 day, free, taken on the turned day.
    client.send(Mod_Tower::GET_INFO, {kTowerReset, 0});
    readReply(client, Mod_Tower::GET_INFO.protocol_res);
    EXPECT_EQ(guideCounts(client)[6], 1);
  }
  // The server has stopped and its thread has ended, so the turned day read next can only come
  // from the database.
  server.stop();
  EXPECT_EQ(devserver::Accounts(server.database()).daysTurned(), 1);
  server.start();
  // The port is asked for again because the restarted server may listen on another one. The
  // account exists by now, so logIn takes the place of newRole.
  GameClient again(server.gamePort());
  logIn(again, "scholar");
  enterScene(again, guid);
  EXPECT_EQ(guideCounts(again)[6], 1) << "the escort of the turned day is still today's";
  again.send(Mod_Tower::GET_INFO, {kTowerReset, 0});
  EXPECT_EQ(readReply(again, Mod_Player::OperatorResult.protocol_res).body.readInt(), kNoResetLeft)
      << "the reset of the turned day is still spent";
}

TEST(DailyCountStoreTest, CountsEachRoleAndKindForItsDayOnly) {
  support::TempDir dir;
  devserver::Accounts accounts(dir / "accounts.sqlite");
  devserver::DailyCountStore& store = accounts.dailyCounts();
  using K = devserver::DailyCountStore;
  // Counts are kept per role, kind and day: three ARENA adds for "a" on day 100 leave its TOWER
  // and ARENA of "b" at their own 1.
  for (int i = 0; i < 3; ++i) store.add("a", K::ARENA, 100);
  store.add("a", K::TOWER, 100);
  store.add("b", K::ARENA, 100);
  EXPECT_EQ(store.count("a", K::ARENA, 100), 3);
  EXPECT_EQ(store.count("a", K::TOWER, 100), 1);
  EXPECT_EQ(store.count("b", K::ARENA, 100), 1);
  EXPECT_EQ(store.count("a", K::ESCORT, 100), 0);
  EXPECT_EQ(store.count("a", K::ARENA, 101), 0) << "the next day reads none";
  // The first add on day 101 replaces what the role had for that kind on day 100, so only the
  // latest day of a kind is kept.
  store.add("a", K::ARENA, 101);
  EXPECT_EQ(store.count("a", K::ARENA, 101), 1) << "the next day starts at one";
  EXPECT_EQ(store.count("a", K::ARENA, 100), 0) << "the old day is gone";
  // A reset clears every role and day at once, here TOWER of day 100 and ARENA of day 101.
  store.reset();
  EXPECT_EQ(store.count("a", K::TOWER, 100), 0);
  EXPECT_EQ(store.count("a", K::ARENA, 101), 0);
}

}  // namespace
}  // namespace devserver_test
