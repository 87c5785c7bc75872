/*
 * Drives a started dev server the way players do and checks the family war from sign-up through
 * betting to the fight. The helpers send a request over the game port, wait for the reply of a
 * given protocol number and decode its body field by field in wire order. The fixture makes family
 * leaders and moves the war's phase, through the HTTP control route or straight in the store,
 * while stats and guardian health are checked against the server's database. Order matters:
 * families sign in phase 0, bets stand in phase 1 and fights in phase 2, so a test signs its
 * families before it moves the phase.
 */
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "character/Mod_Player.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FamilyRules.h"
#include "devserver/FamilyWarStore.h"
#include "family/FamilyEnum.h"
#include "family/Mod_Family.h"
#include "familywar/Mod_FamilyWar.h"
#include "mission/Mod_Mission.h"
#include "timedevent/Mod_Boss.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"
#include "town/Mod_Npc.h"
#include "town/Mod_Town.h"
#include "town/NpcData.h"

namespace devserver_test {
namespace {

using core::DataUtils;
using family::FamilyEnum;
using family::Mod_Family;
using familywar::Mod_FamilyWar;
using War = devserver::FamilyWarStore;

// The opponent the server pairs with the first signed family; no test creates it or signs it up.
constexpr std::string_view kSeededFamily = "00000000000000f2";

// Takes the GUID at the body's read position and moves past it, so calls must follow the order of
// the fields on the wire.
std::string guidAt(platform::ByteArray& body) {
  return DataUtils::read(DataUtils::GuidUtil, body).asText();
}

struct BracketEntry {
  std::string guid;
  std::string name;
  // Rounds won so far; a family that loses stays in the list with its count unchanged.
  int wins = 0;
};
struct Bracket {
  // Both defaults mean that nothing was read: a real bracket has 0 or 1 here, and the phase
  // default is -99 because -1 is itself a phase.
  int hasBet = -1;
  int phase = -99;
  std::vector<BracketEntry> entries;
};

// Reads the next bracket reply, whether it was asked for or follows an accepted bet. A reply
// number of -1 gives back the defaults with no entries, so the caller's checks fail instead of
// decoding a body that never came.
Bracket readBracket(GameClient& client) {
  Reply reply = readReply(client, Mod_FamilyWar::FAMILY_WAR_BETTING_INFO.protocol_res);
  Bracket bracket;
  if (reply.number == -1) return bracket;
  bracket.hasBet = reply.body.readByte();
  bracket.phase = reply.body.readInt();
  const int count = reply.body.readInt();
  for (int i = 0; i < count; ++i) {
    BracketEntry entry;
    entry.guid = guidAt(reply.body);
    entry.name = reply.body.readUTFBytes(DataUtils::SIZE32);
    // This field is not checked, but it lies between the name and the wins and must be read to
    // reach them.
    reply.body.readInt();
    entry.wins = reply.body.readInt();
    bracket.entries.push_back(entry);
  }
  // Bytes left over would mean that the server writes more fields for an entry than are read here.
  EXPECT_EQ(reply.body.bytesAvailable(), 0u);
  return bracket;
}

// Reads the result code of a war operation. The village head's sign-up and a refused scene request
// answer with the same reply, so this serves them too.
int warResult(GameClient& client) {
  Reply reply = readReply(client, Mod_FamilyWar::FAMILY_WAR_OPERATE.protocol_res);
  return reply.number == -1 ? -1 : reply.body.readInt();
}

struct Record {
  std::string guid;
  // The numbers start at -1 so that an unread record cannot pass for one that says no bet, which
  // is 0.
  int hasBet = -1;
  int currency = -1;
  int amount = -1;
  std::string family;
};

// Asks for the bet record of a GUID and decodes the answer. The record's own GUID is kept because
// the server answers for the logged-in role, whichever GUID was asked.
Record betRecord(GameClient& client, const std::string& asked) {
  client.send(Mod_FamilyWar::FAMILY_WAR_RECORD, {asked});
  Reply reply = readReply(client, Mod_FamilyWar::FAMILY_WAR_RECORD.protocol_res);
  Record record;
  record.guid = guidAt(reply.body);
  record.hasBet = reply.body.readByte();
  record.currency = reply.body.readByte();
  record.amount = reply.body.readInt();
  record.family = reply.body.readUTFBytes(DataUtils::SIZE32);
  return record;
}

struct Guardian {
  std::string guid;
  int hp = -1;
  std::string family;
};

// Reads one guardian's state. The monster id and the full health are the same for both guardians,
// so they are checked here and not returned; the current health lies between them on the wire.
Guardian readGuardian(GameClient& client) {
  Reply reply = readReply(client, Mod_FamilyWar::BOSS_INFO.protocol_res);
  Guardian guardian;
  if (reply.number == -1) return guardian;
  guardian.guid = guidAt(reply.body);
  EXPECT_EQ(reply.body.readInt(), War::GUARDIAN_MONSTER);
  guardian.hp = reply.body.readInt();
  EXPECT_EQ(reply.body.readInt(), War::GUARDIAN_HP);
  guardian.family = guidAt(reply.body);
  return guardian;
}

// GoogleTest builds a new fixture for each test, so each one starts its own server and begins with
// an empty list of roles.
class FamilyWarTest : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }

  // Opens the accounts on the running server's database, so what a test writes here counts for the
  // server's next decision, and what the server stored can be read back without a client.
  devserver::Accounts accounts() { return devserver::Accounts(server.database()); }

  // A role in the scene with its own new family, of which it is the leader; the family GUID.
  std::string leader(GameClient& client, const std::string& user, const std::string& family,
                     int level = 30, std::int64_t silver = 2000000, std::int64_t ingots = 500) {
    const std::string guid = newRole(client, user, 1, user);
    // The stats are stored before the scene is entered and the family is created. With the
    // defaults the role goes into the creation with 600 ingots and 2000000 silver.
    setStats(guid, level, silver, ingots + 100);
    enterScene(client, guid);
    client.send(Mod_Family::NEWFAMILY,
                {FamilyEnum::OP_FAMILY_CREATE, DataUtils::transStrToByteArray(family, 32), 1});
    Reply result = readReply(client, Mod_Family::OPERATOR_RESULT.protocol_res);
    EXPECT_EQ(result.body.readInt(), FamilyEnum::FAMILY_CREATE_SUCCESS);
    // Twelve bytes lie between the result code and the new family's GUID.
    result.body.readBytes(12);
    // The function returns the family, so the role's GUID is handed over through this list; a test
    // takes roles.back() before it makes the next leader.
    roles.push_back(guid);
    return guidAt(result.body);
  }
  // Sets the values outright and does not add to them, which lets a test fix an exact balance just
  // before the step that spends it.
  void setStats(const std::string& guid, int level, std::int64_t silver, std::int64_t ingots) {
    devserver::RoleStats stats;
    stats.level = level;
    stats.silver = silver;
    stats.ingots = ingots;
    accounts().setStats(guid, stats);
  }
  // Gives back the HTTP status of a phase change. The query goes into the request line as it
  // stands, so that malformed ones reach the server unaltered.
  int phaseControl(const std::string& query) {
    return httpStatus(httpExchange(
        server.httpPort(), "GET /control/familywar?" + query + " HTTP/1.1\r\nHost: x\r\n\r\n"));
  }
  static int signUp(GameClient& client) {
    // Operation 0 is the sign-up; the tests send 1 on the same request for the bracket and 2 for
    // the fight.
    client.send(Mod_FamilyWar::FAMILY_WAR_OPERATE, {0});
    return warResult(client);
  }
  // The war status reply: phase, signed, still in.
  static std::vector<int> status(GameClient& client) {
    client.send(Mod_Family::FamilyWarStatusRequest, {});
    Reply reply = readReply(client, Mod_Family::FamilyWarStatusRequest.protocol_res);
    std::vector<int> values;
    for (int i = 0; i < 3; ++i) values.push_back(reply.body.readInt());
    EXPECT_EQ(reply.body.bytesAvailable(), 0u);
    return values;
  }
  // The war scene's entry from the scene request to the family list; the two sides.
  static std::pair<std::string, std::string> enterWar(GameClient& client, const std::string& role) {
    // The steps build on each other: the scene is created, the role is admitted to it, then its
    // attributes and the two sides are asked for.
    client.send(Mod_FamilyWar::PREPARE_ENTER_SCENE, {War::WAR_TOWN, War::WAR_TOWN});
    Reply created = readReply(client, Mod_FamilyWar::PREPARE_ENTER_SCENE.protocol_res);
    EXPECT_EQ(created.body.readInt(), mission::Mod_Mission::SUCCESS);
    EXPECT_EQ(created.body.readInt(), War::WAR_TOWN);
    client.send(character::Mod_Player::Prepare_Enter_TOWN, {War::WAR_TOWN, 100.0f, 100.0f});
    Reply admitted = readReply(client, character::Mod_Player::Prepare_Enter_TOWN.protocol_res);
    EXPECT_EQ(admitted.body.readByte(), 0);
    EXPECT_EQ(admitted.body.readInt(), War::WAR_TOWN);
    client.send(town::Mod_Town::RequestBaseAttr, {role});
    // The guardians and the clock sent on admission come before this reply and are passed over
    // while waiting for it, so a later readGuardian gets the state a fight sends.
    EXPECT_EQ(readReply(client, town::Mod_Town::RequestBaseAttr.protocol_res).number,
              town::Mod_Town::RequestBaseAttr.protocol_res);
    client.send(Mod_FamilyWar::FAMILY_LIST, {War::WAR_TOWN});
    Reply sides = readReply(client, Mod_FamilyWar::FAMILY_LIST.protocol_res);
    // Both GUIDs come from one read position, so the left side is taken in a statement of its own
    // before the right one.
    const std::string left = guidAt(sides.body);
    return {left, guidAt(sides.body)};
  }
  // The fight phase, its preparation over.
  void warUnderWay() {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // Writes the phase into the store with a start one minute in the past. The control route would
    // begin the phase now, and the war would still be preparing.
    accounts().familyWar().setPhase(2, now - 60);
  }

  ServerHarness server;
  // The role GUIDs of the leaders, in the order they were made.
  std::vector<std::string> roles;
};

// Every stake the server takes is the one the configuration's `Familybet` row offers.
TEST(FamilyWarStakes, AreTheConfigurationsBetRows) {
  pugi::xml_document config;
  ASSERT_TRUE(config.load_file(VORN_SOURCE_ASSETS "/library.movie/config.xml"));
  // Runs one round past each end of the war, so that a stake on one side without a row on the
  // other is caught there as well.
  for (int round = 0; round <= War::ROUNDS + 1; ++round) {
    const pugi::xml_node row =
        config.child("Config")
            .child("Familybets")
            .find_child_by_attribute("Familybet", "id", std::to_string(round).c_str());
    const auto stake = devserver::FamilyRules::warStake(round);
    // Both missing is a match. The assertion stops the test when just one is there, since the
    // lines below read the row and the stake together.
    ASSERT_EQ(bool(row), stake.has_value()) << "round " << round;
    if (!row) continue;
    EXPECT_EQ(row.attribute("money").as_llong(), stake->silver) << "round " << round;
    EXPECT_EQ(row.attribute("gold").as_llong(), stake->ingots) << "round " << round;
  }
}

// The war town is a chapter whose template's first scene holds the two guardians.
TEST(FamilyWarTown, IsTheConfigurationsChapterWithTwoGuardians) {
  pugi::xml_document config;
  ASSERT_TRUE(config.load_file(VORN_SOURCE_ASSETS "/library.movie/config.xml"));
  EXPECT_TRUE(
      config.select_node(("//chapter[@id='" + std::to_string(War::WAR_TOWN) + "']").c_str()));
  std::ifstream in(VORN_SOURCE_ASSETS "/template/mission/" + std::to_string(War::WAR_TOWN) +
                   ".txt");
  // With exceptions turned off, a missing or broken template yields a discarded value, which the
  // next line reports as a plain failure.
  const auto mission = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(mission.is_discarded());
  const auto& guardians = mission["scenes"][0]["monsters"];
  ASSERT_EQ(guardians.size(), 2u);
  for (const auto& guardian : guardians) EXPECT_EQ(guardian["id"], War::GUARDIAN_MONSTER);
}

// Every timed activity the server lists, the war's phases among them, is a row of the
// configuration's schedule, without which the timed tab draws nothing for it.
TEST_F(FamilyWarTest, EveryTimedActivityTheServerListsIsAScheduleRow) {
  pugi::xml_document config;
  ASSERT_TRUE(config.load_file(VORN_SOURCE_ASSETS "/library.movie/config.xml"));
  const pugi::xml_node schedule = config.child("Config").child("HuoDongs");
  GameClient client(server.gamePort());
  enterScene(client, newRole(client, "war-t", 1, "war-t"));
  client.send(character::Mod_Player::REQ_TIME_ACTIVITY, {});
  Reply list = readReply(client, character::Mod_Player::TIME_ACTIVITY.protocol_res);
  ASSERT_NE(list.number, -1);
  // Two numbers ahead of the count are not checked here, but must be read to reach it.
  list.body.readInt();
  list.body.readInt();
  const int count = list.body.readInt();
  std::vector<int> ids;
  for (int i = 0; i < count; ++i) {
    const int id = list.body.readInt();
    // The remaining 12 bytes of a row; skipping them puts the read position on the next id.
    list.body.readBytes(12);
    ids.push_back(id);
    EXPECT_TRUE(schedule.find_child_by_attribute("HuoDong", "id", std::to_string(id).c_str()))
        << "timed activity " << id;
  }
  for (int phase = War::SIGN_PHASE; phase <= War::LAST_PHASE; ++phase) {
    // A phase's activity id is the phase plus 3, so the fight of phase 2 is looked for as id 5.
    EXPECT_NE(std::find(ids.begin(), ids.end(), 3 + phase), ids.end()) << "phase " << phase;
  }
}

TEST_F(FamilyWarTest,
       SignedFamiliesMakeTheBracketInSigningOrderWithTheSeededOpponentAndAByeAtTheEnd) {
  GameClient a(server.gamePort());
  const std::string azure = leader(a, "war-a", "青龙");
  GameClient c(server.gamePort());
  const std::string crimson = leader(c, "war-c", "朱雀");

  GameClient loner(server.gamePort());
  enterScene(loner, newRole(loner, "war-l", 1, "war-l"));
  EXPECT_EQ(signUp(loner), FamilyEnum::FAMILY_SIGN_ERROR_NOT_VERIFY) << "no family to sign";
  a.send(Mod_FamilyWar::FAMILY_WAR_OPERATE, {-1});
  EXPECT_EQ(warResult(a), FamilyEnum::FAMILY_WAR_ERROR_OVER) << "the list's flag of no war";
  EXPECT_EQ(signUp(a), FamilyEnum::FAMILY_WAR_SIGN_SUC);
  EXPECT_EQ(signUp(a), FamilyEnum::FAMILY_SIGN_ERROR_HASIGNED);
  // The village head's sign-up is the same operation.
  c.send(town::Mod_Npc::FamilyOperate, {1, 1, town::NpcData::EVENT_FAMILY_SIGN});
  EXPECT_EQ(warResult(c), FamilyEnum::FAMILY_WAR_SIGN_SUC);

  ASSERT_EQ(phaseControl("phase=1"), 200);
  a.send(Mod_FamilyWar::FAMILY_WAR_OPERATE, {1});
  const Bracket bracket = readBracket(a);
  EXPECT_EQ(bracket.phase, 1);
  EXPECT_EQ(bracket.hasBet, 0);
  // Two families signed, yet three entries are due: the seeded one takes the place after the
  // first. The assertion stops the test before the entries are indexed.
  ASSERT_EQ(bracket.entries.size(), 3u);
  // Pair 1: the first family and its seeded opponent; the third family stands alone.
  EXPECT_EQ(bracket.entries[0].guid, azure);
  EXPECT_EQ(bracket.entries[0].name, "青龙");
  EXPECT_EQ(bracket.entries[1].guid, kSeededFamily);
  EXPECT_EQ(bracket.entries[1].name, "白虎堂");
  EXPECT_EQ(bracket.entries[2].guid, crimson);
  for (const BracketEntry& entry : bracket.entries) EXPECT_EQ(entry.wins, 0);

  // The war-guess event answers the bracket too; sign-up is closed now.
  c.send(town::Mod_Npc::FamilyOperate, {1, 3, town::NpcData::EVENT_FAMILY_WAR_GUESS});
  EXPECT_EQ(readBracket(c).entries.size(), 3u);
  // The same call that succeeded in phase 0 is now refused because the war has begun.
  EXPECT_EQ(signUp(c), FamilyEnum::FAMILY_WAR_ERROR_START);

  // Leaving round 1's fight behind decides it: the bye goes on, and so does the pair's first
  // family, whose guardian was never touched.
  ASSERT_EQ(phaseControl("phase=3"), 200);
  a.send(Mod_FamilyWar::FAMILY_WAR_OPERATE, {1});
  const Bracket next = readBracket(a);
  // The loser is still listed, so the entries keep their places and the wins read 1, 0, 1.
  ASSERT_EQ(next.entries.size(), 3u);
  EXPECT_EQ(next.entries[0].wins, 1);
  EXPECT_EQ(next.entries[1].wins, 0);
  EXPECT_EQ(next.entries[2].wins, 1);
}

TEST_F(FamilyWarTest, TheStatusReportsThePhaseTheControlRouteSetsAndTheRouteRefusesBadInput) {
  GameClient a(server.gamePort());
  leader(a, "war-s", "青龙");
  // Phase 0 is the sign-up; the family exists but has not signed, so it is not in the war either.
  EXPECT_EQ(status(a), (std::vector<int>{0, 0, 0}));
  ASSERT_EQ(signUp(a), FamilyEnum::FAMILY_WAR_SIGN_SUC);
  EXPECT_EQ(status(a), (std::vector<int>{0, 1, 1}));
  ASSERT_EQ(phaseControl("phase=2"), 200);
  // The change is told to the players online as the activity state.
  Reply state = readReply(a, Mod_FamilyWar::FAMILY_WAR_ACT_CLICK.protocol_res);
  EXPECT_EQ(state.body.readInt(), 2);
  // The second number is the time left in the phase, which has just begun.
  EXPECT_GT(state.body.readInt(), 0);
  EXPECT_EQ(status(a), (std::vector<int>{2, 1, 1}));
  // Phase -1 is accepted although it is negative; the list below shows that -2 is not.
  ASSERT_EQ(phaseControl("phase=-1"), 200);
  EXPECT_EQ(status(a)[0], -1);

  // Numbers beyond both ends of the range, text, an empty value, trailing characters, no
  // parameter, a wrong name and one parameter too many. Each has to be refused as a whole, so "2x"
  // must not be taken as 2.
  for (const std::string query :
       {"phase=11", "phase=-2", "phase=x", "phase=", "phase=2x", "", "level=2", "phase=1&x=2"}) {
    EXPECT_EQ(phaseControl(query), 400) << query;
  }
  EXPECT_EQ(status(a)[0], -1) << "a refused change leaves the phase";
}

// The village head offers the war's service of the phase beside his quests.
TEST_F(FamilyWarTest, TheVillageHeadOffersTheWarsServicesOfThePhase) {
  using town::NpcData;
  GameClient client(server.gamePort());
  logIn(client, "war-n");
  // Decodes the event list with the game's own NpcData and leaves out the quests, so what remains
  // is the war's services in the order the server sent them.
  const auto services = [&] {
    client.send(town::Mod_Npc::ShowEventList, {1});
    Reply reply = readReply(client, town::Mod_Npc::ShowEventList.protocol_res);
    NpcData npc;
    npc.ShowEventList(reply.body);
    std::vector<int> kinds;
    for (const auto& event : npc.getNpcEventList()) {
      if (event->EventType != NpcData::EVENT_QUEST) kinds.push_back(event->EventType);
    }
    return kinds;
  };
  struct Case {
    int phase;
    std::vector<int> kinds;
  };
  for (const Case& offered :
       {Case{0, {NpcData::EVENT_FAMILY_SIGN}}, Case{1, {NpcData::EVENT_FAMILY_WAR_GUESS}},
        Case{2, {NpcData::EVENT_FAMILY_WAR_SCENE, NpcData::EVENT_FAMILY_WAR_GUESS}},
        Case{-1, {NpcData::EVENT_FAMILY_WAR_GUESS}}}) {
    ASSERT_EQ(phaseControl("phase=" + std::to_string(offered.phase)), 200);
    // Comparing the lists also fixes their order: in the fight phase the war scene comes before
    // the guess.
    EXPECT_EQ(services(), offered.kinds) << "phase " << offered.phase;
  }
}

TEST_F(FamilyWarTest, ABetStandsOnlyOnAnOpenPairAtTheRoundsStakeWithinTheBalanceOncePerRound) {
  GameClient a(server.gamePort());
  const std::string azure = leader(a, "war-b", "青龙", 30, 5000);
  // Taken now, because making the second leader adds another role to the end of the list.
  const std::string role = roles.back();
  GameClient c(server.gamePort());
  const std::string crimson = leader(c, "war-b2", "朱雀");
  ASSERT_EQ(signUp(a), FamilyEnum::FAMILY_WAR_SIGN_SUC);
  // Signing second makes this family the one without an opponent, which the refusal for a bye
  // below relies on.
  ASSERT_EQ(signUp(c), FamilyEnum::FAMILY_WAR_SIGN_SUC);

  // Places a bet and reads its outcome from the record, because a refused bet is recognised by the
  // record still showing none. The GUID asked for is deliberately not the role's.
  const auto bet = [&](const std::string& family, int currency, int amount) {
    a.send(Mod_FamilyWar::FAMILY_WAR_GUESS, {family, currency, amount});
    return betRecord(a, "0000000000000bad");
  };
  // Round 1 stakes one ten-thousand of silver or 10 ingots.
  EXPECT_EQ(bet(azure, 0, 1).hasBet, 0) << "sign-up: no betting yet";
  ASSERT_EQ(phaseControl("phase=1"), 200);
  EXPECT_EQ(bet(azure, 0, 1).hasBet, 0) << "5000 silver held";
  // Enough for two silver stakes, so the refusals that follow must come from the family, the
  // amount or the currency and not from the balance.
  setStats(role, 30, 20000, 500);
  struct Case {
    std::string family;
    int currency;
    int amount;
    const char* why;
  };
  for (const Case& refused :
       {Case{crimson, 0, 1, "a bye"}, Case{"0000000000000bad", 0, 1, "no family of the bracket"},
        Case{azure, 0, 2, "not the stake"}, Case{azure, 1, 11, "not the ingot stake"},
        Case{azure, 2, 1, "no such currency"}}) {
    EXPECT_EQ(bet(refused.family, refused.currency, refused.amount).hasBet, 0) << refused.why;
  }
  // None of the refused bets may have taken anything.
  EXPECT_EQ(accounts().stats(role).silver, 20000);

  a.send(Mod_FamilyWar::FAMILY_WAR_GUESS, {std::string(kSeededFamily), 0, 1});
  EXPECT_EQ(readBracket(a).hasBet, 1) << "the bracket comes again with the bet";
  const Record record = betRecord(a, "0000000000000bad");
  EXPECT_EQ(record.guid, role) << "the record is the login's, whatever GUID is asked";
  EXPECT_EQ(record.hasBet, 1);
  EXPECT_EQ(record.currency, 0);
  // The request counts silver in ten-thousands while the record counts single pieces: 1 sent is
  // 10000 recorded, and the balance falls from 20000 to 10000.
  EXPECT_EQ(record.amount, 10000);
  EXPECT_EQ(record.family, "白虎堂");
  EXPECT_EQ(accounts().stats(role).silver, 10000);
  // This bet has the right ingot stake on an open pair, so the earlier bet of the round is what
  // stops it, and the record still names the first choice.
  EXPECT_EQ(bet(azure, 1, 10).family, "白虎堂") << "one bet a round";
  EXPECT_EQ(accounts().stats(role).silver, 10000);

  // The pair's pots: nothing on the first family, the bet on the seeded one.
  a.send(Mod_FamilyWar::FAMILY_WAR_VIEW_GUESS_INFO, {azure, std::string(kSeededFamily)});
  Reply info = readReply(a, Mod_FamilyWar::FAMILY_WAR_VIEW_GUESS_INFO.protocol_res);
  // Each family takes 72 bytes: a GUID of 20, a name of 32 and five numbers of 4, which makes 144
  // for the pair.
  ASSERT_EQ(info.body.length(), 2u * (20 + 32 + 5 * 4));
  EXPECT_EQ(guidAt(info.body), azure);
  // Skips the name and the first three numbers, which leaves the two pots as the last two.
  info.body.readBytes(32 + 4 * 3);
  EXPECT_EQ(info.body.readUnsignedInt(), 0u);
  EXPECT_EQ(info.body.readUnsignedInt(), 0u);
  EXPECT_EQ(guidAt(info.body), kSeededFamily);
  info.body.readBytes(32 + 4 * 3);
  EXPECT_EQ(info.body.readUnsignedInt(), 10000u);

  // In the fight the bets are closed.
  ASSERT_EQ(phaseControl("phase=2"), 200);
  EXPECT_EQ(betRecord(a, role).amount, 10000) << "the round's bet stays";
}

TEST_F(FamilyWarTest, AFamilyOfAnUndecidedPairEntersTheWarSceneWithItsGuardiansAndClock) {
  GameClient a(server.gamePort());
  const std::string azure = leader(a, "war-e", "青龙");
  const std::string role = roles.back();
  GameClient c(server.gamePort());
  leader(c, "war-e2", "朱雀");
  ASSERT_EQ(signUp(a), FamilyEnum::FAMILY_WAR_SIGN_SUC);
  ASSERT_EQ(signUp(c), FamilyEnum::FAMILY_WAR_SIGN_SUC);
  ASSERT_EQ(phaseControl("phase=1"), 200);

  a.send(town::Mod_Npc::FamilyOperate, {1, 2, town::NpcData::EVENT_FAMILY_WAR_SCENE});
  EXPECT_EQ(warResult(a), FamilyEnum::FAMILY_WAR_ERROR_START) << "no fight while betting";
  ASSERT_EQ(phaseControl("phase=2"), 200);
  c.send(Mod_FamilyWar::FAMILY_WAR_OPERATE, {2});
  EXPECT_EQ(warResult(c), FamilyEnum::FAMILY_WAR_ERROR_AUTOWIN) << "a bye has no fight";
  // The bye is turned away here too, so asking for the scene directly does not get around the
  // refused operation.
  c.send(Mod_FamilyWar::PREPARE_ENTER_SCENE, {War::WAR_TOWN, War::WAR_TOWN});
  Reply refused = readReply(c, Mod_FamilyWar::PREPARE_ENTER_SCENE.protocol_res);
  EXPECT_EQ(refused.body.readInt(), 0);

  a.send(town::Mod_Npc::FamilyOperate, {1, 2, town::NpcData::EVENT_FAMILY_WAR_SCENE});
  Reply entry = readReply(a, town::Mod_Npc::FamilyOperate.protocol_res);
  // A granted request is answered on the event's own protocol number with just the town id, where
  // a refusal came as a war result code.
  ASSERT_EQ(entry.body.length(), 4u);
  EXPECT_EQ(entry.body.readInt(), War::WAR_TOWN);

  a.send(Mod_FamilyWar::PREPARE_ENTER_SCENE, {War::WAR_TOWN, War::WAR_TOWN});
  Reply created = readReply(a, Mod_FamilyWar::PREPARE_ENTER_SCENE.protocol_res);
  EXPECT_EQ(created.body.readInt(), mission::Mod_Mission::SUCCESS);
  EXPECT_EQ(created.body.readInt(), War::WAR_TOWN);
  a.send(character::Mod_Player::Prepare_Enter_TOWN, {War::WAR_TOWN, 100.0f, 100.0f});
  // Takes the very next message instead of waiting for a matching one, so the test also fails if
  // something else is sent before the admission.
  Reply admitted = a.read();
  ASSERT_EQ(admitted.number, character::Mod_Player::Prepare_Enter_TOWN.protocol_res);
  EXPECT_EQ(admitted.body.readByte(), 0);
  EXPECT_EQ(admitted.body.readInt(), War::WAR_TOWN);
  // Both guardians, the left family's first, at full health, then the clock preparing.
  const Guardian left = readGuardian(a);
  const Guardian right = readGuardian(a);
  EXPECT_EQ(left.family, azure);
  EXPECT_EQ(right.family, kSeededFamily);
  EXPECT_EQ(left.hp, War::GUARDIAN_HP);
  EXPECT_NE(left.guid, right.guid);
  Reply clock = a.read();
  ASSERT_EQ(clock.number, Mod_FamilyWar::WAR_TIME.protocol_res);
  EXPECT_GT(clock.body.readInt(), 0);
  // Both times are above zero because the control route has only just begun the phase, so the
  // preparation is still running.
  EXPECT_GT(clock.body.readInt(), 0);

  a.send(town::Mod_Town::RequestBaseAttr, {role});
  Reply own = readReply(a, town::Mod_Town::RequestBaseAttr.protocol_res);
  EXPECT_EQ(guidAt(own.body), role);
  a.send(Mod_FamilyWar::FAMILY_LIST, {War::WAR_TOWN});
  Reply sides = readReply(a, Mod_FamilyWar::FAMILY_LIST.protocol_res);
  EXPECT_EQ(guidAt(sides.body), azure);
  EXPECT_EQ(guidAt(sides.body), kSeededFamily);

  // Leaving returns to the town the role came from.
  a.send(mission::Mod_Mission::Leave_Mission, {});
  Reply back = readReply(a, mission::Mod_Mission::Leave_Mission.protocol_res);
  EXPECT_EQ(back.body.readInt(), devserver::Accounts::START_TOWN);
  // The stored town has to be back as well, not just the one told to the client.
  EXPECT_EQ(accounts().findByGuid(role)->townId, devserver::Accounts::START_TOWN);
}

TEST_F(FamilyWarTest, FightingTheOtherGuardianLowersItsHealthAndItsFallDecidesThePair) {
  GameClient a(server.gamePort());
  const std::string azure = leader(a, "war-f", "青龙");
  const std::string role = roles.back();
  ASSERT_EQ(signUp(a), FamilyEnum::FAMILY_WAR_SIGN_SUC);
  warUnderWay();
  // Level 1 makes the role lose its first fight, and 9 ingots are one short of the price of a
  // revive.
  setStats(role, 1, 0, 9);
  enterWar(a, role);
  // Entering has already passed over the guardian messages, so both GUIDs of round 1 are taken
  // from the store.
  const std::string own = accounts().familyWar().guardianGuid(azure, 1);
  const std::string enemy = accounts().familyWar().guardianGuid(kSeededFamily, 1);

  // Sends the attack and gives back the reply's number, leaving the guardian's state and what
  // follows it for the caller to read.
  const auto fight = [&](const std::string& guardian) {
    a.send(mission::Mod_Mission::Fight_Monster, {0, guardian});
    return readReply(a, mission::Mod_Mission::Fight_Monster.protocol_res).number;
  };
  // A level 1 player wears the guardian down but falls.
  ASSERT_EQ(fight(enemy), mission::Mod_Mission::Fight_Monster.protocol_res);
  const Guardian hurt = readGuardian(a);
  EXPECT_EQ(hurt.guid, enemy);
  EXPECT_GT(hurt.hp, 0);
  EXPECT_LT(hurt.hp, War::GUARDIAN_HP);
  Reply death = readReply(a, timedevent::Mod_Boss::PLAYER_DEATH_REBIRTH.protocol_res);
  EXPECT_GT(death.body.readInt(), 0);
  // The health told to the client is also the stored one, so the damage outlasts the player's
  // death.
  EXPECT_EQ(accounts().familyWar().guardianHp(kSeededFamily, 1), hurt.hp);

  // Lying dead, no fight; nine ingots buy no revive, ten do.
  a.send(timedevent::Mod_Boss::PLAYER_DEATH_REBIRTH, {});
  // Requests are handled in order, so once the status is answered the revive has been judged with
  // 9 ingots; without this wait the stats set next could pay for it.
  status(a);  // the refusal is behind us
  setStats(role, 40, 0, 10);
  // Sent while the role is still dead, ahead of the revive. The guardian's unchanged health
  // further down shows that it had no effect, even at level 40.
  a.send(mission::Mod_Mission::Fight_Monster, {0, enemy});
  a.send(timedevent::Mod_Boss::PLAYER_DEATH_REBIRTH, {});
  Reply revived = readReply(a, timedevent::Mod_Boss::PLAYER_DEATH_REBIRTH.protocol_res);
  // Zero means there is no waiting time left, where the death told a number above zero.
  EXPECT_EQ(revived.body.readInt(), 0);
  EXPECT_EQ(accounts().stats(role).ingots, 0);
  EXPECT_EQ(accounts().familyWar().guardianHp(kSeededFamily, 1), hurt.hp)
      << "the fight while dead was refused";

  // The own guardian is no foe; a stronger player fells the other's, which decides the pair.
  a.send(mission::Mod_Mission::Fight_Monster, {0, own});
  ASSERT_EQ(fight(enemy), mission::Mod_Mission::Fight_Monster.protocol_res);
  // Were the attack on the own guardian answered like a fight, its reply would be read first and
  // this would not show a guardian at zero.
  EXPECT_EQ(readGuardian(a).hp, 0);
  Reply reward = readReply(a, Mod_FamilyWar::FAMILY_WAR_REWARD.protocol_res);
  ASSERT_EQ(reward.body.length(), 256u);
  EXPECT_NE(reward.body.readUTFBytes(256).find("胜利"), std::string::npos);
  EXPECT_EQ(accounts().familyWar().entry(azure)->wins, 1);
  EXPECT_EQ(accounts().familyWar().guardianHp(azure, 1), War::GUARDIAN_HP);
  const std::string log = server.logText();
  // The refused attack on the own guardian is looked for in the server's log, the one place where
  // this test sees its reason.
  EXPECT_NE(log.find("the own family's guardian"), std::string::npos) << log;
}

// On a clock that moves on a second at every reading, the phase control still tells the whole
// phase left: it sets the phase and tells it at the one instant it read.
TEST(FamilyWarClock, ThePhaseControlTellsTheWholePhaseLeftAtTheInstantItSetsIt) {
  // Uses its own harness and not the fixture, because the clock has to be set before the server
  // starts and the fixture starts it in SetUp.
  ServerHarness server;
  server.setClock(std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count(),
                  1000);
  server.start();
  GameClient client(server.gamePort());
  enterScene(client, newRole(client, "war-clock", 1, "守时"));
  ASSERT_EQ(httpStatus(httpExchange(server.httpPort(),
                                    "GET /control/familywar?phase=2 HTTP/1.1\r\nHost: x\r\n\r\n")),
            200);
  Reply state = readReply(client, Mod_FamilyWar::FAMILY_WAR_ACT_CLICK.protocol_res);
  EXPECT_EQ(state.body.readInt(), 2);
  // The fight phase lasts 1800 seconds. With the clock moving on by 1000 milliseconds at each
  // reading, a second reading between setting and telling would give 1799.
  EXPECT_EQ(state.body.readInt(), 1800);
}

}  // namespace
}  // namespace devserver_test
