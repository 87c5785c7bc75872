/*
 * Checks that binary battle reports turn into the right WarValues and that malformed ones are
 * refused. A test takes a fight or an outcome from the fixture, often alters it, has it written to
 * a byte array and gives that to one of three WarData readers, for replies 401, 410 and 412. A
 * reader that accepts a body consumes it to its end. On refusal it throws EndOfDataError and
 * leaves the model as it was.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WarReportFixture.h"
#include "battle/WarData.h"

namespace battle {
namespace {

using devserver::WarReportWriter;
using Fighter = WarValues::Fighter;

class WarDataTest : public ::testing::Test {
 protected:
  WarDataTest() { fixture::configure(); }

  // The report read from the body, which it must read to its end.
  static WarValues read(platform::ByteArray body) {
    // Parsing moves the body's position, so the helper works on its own copy. Returning WarValues
    // slices off whatever WarData adds to it.
    WarData war;
    war.parseWarData(body);
    EXPECT_EQ(body.bytesAvailable(), 0u);
    return war;
  }
  // The defender's one unit.
  static Fighter bandit(const WarValues& war) { return war.defenderSoldiers.begin()->second; }
};

TEST_F(WarDataTest, ReportOfReply401) {
  platform::ByteArray body = fixture::war();
  // Head 33, two teams of 68 + 75, the defender's formation 4, the count 4, the action 132 and
  // the tail 416.
  EXPECT_EQ(body.length(), 875u);
  const WarValues war = read(std::move(body));

  EXPECT_EQ(war.offset, (std::array<int, 2>{12, -3}));
  EXPECT_FALSE(war.challenged);  // the byte was 2
  EXPECT_EQ(war.winId, fixture::kAttackerTeam);
  EXPECT_TRUE(war.challengeSucceed);
  EXPECT_EQ(war.winName, "勇者队");
  EXPECT_EQ(war.attackerDeployIndex, 3);
  EXPECT_EQ(war.defenderDeployIndex, 5);
  EXPECT_EQ(war.attackerId, fixture::kAttackerTeam);
  EXPECT_EQ(war.defenderName, "山贼营");
  EXPECT_EQ(war.attackerMainPlayerRoleId, "4000000000");
  EXPECT_EQ(war.attackerMainRoleId, -1);
  EXPECT_EQ(war.attackerSoldiers,
            (std::map<std::string, Fighter>{{fixture::kHero,
                                             {fixture::kHero, "JingLingNan", "勇者", 0, 100, 100,
                                              120, 12, "A5", 30, "火球术"}}}));
  // The defender is a monster, so its job id is the monster id 901001; the attacking player has 0.
  EXPECT_EQ(war.defenderSoldiers,
            (std::map<std::string, Fighter>{{fixture::kBandit,
                                             {fixture::kBandit, "N_shanzei", "山贼", 901001, 120,
                                              120, 120, 10, "B1", 20, "裂地"}}}));

  ASSERT_EQ(war.processes.size(), 1u);
  ASSERT_EQ(war.processes[0].size(), 1u);
  const WarValues::Action& action = war.processes[0][0];
  EXPECT_EQ(action.masterId, fixture::kAttackerTeam);
  EXPECT_EQ(action.masterSoldierId, fixture::kHero);
  EXPECT_EQ(action.stunt, "skill_fire");
  EXPECT_EQ(action.stuntType, 2);
  EXPECT_EQ(action.stuntName, "火球术");
  EXPECT_EQ(action.leftHealth, 100);
  EXPECT_EQ(action.slaveId, fixture::kDefenderTeam);
  EXPECT_EQ(action.attackType, 4);
  EXPECT_EQ(action.continuous, 1);
  ASSERT_EQ(action.slaveSignList.size(), 1u);
  EXPECT_EQ(action.slaveSignList[0].id, fixture::kBandit);
  EXPECT_EQ(action.slaveSignList[0].stunt, "");
  EXPECT_EQ(action.slaveSignList[0].continuousList, (std::vector<WarValues::Hit>{{120, 1, 0, 1}}));
  EXPECT_EQ(war.skillIdSignList, (std::vector<std::string>{"skill_fire"}));

  EXPECT_EQ(war.awardExperiences, (std::vector<int>{50}));
  EXPECT_TRUE(war.awardItems.empty());
  EXPECT_EQ(war.awardMoney, (std::array<int, 2>{100, 5}));
  EXPECT_EQ(war.packFullFlag, 2);
  EXPECT_EQ(war.reportLabel, "label");
  EXPECT_EQ(war.reportData, "data");
}

TEST_F(WarDataTest, MainRoleSuffixesComeFromTheHookForItems839And1) {
  // The hook is static and shared by the tests, so it is cleared right after the read; the
  // suffixes are already stored in `war` by then.
  WarData::getItemSuffix = [](int id) { return "_" + std::to_string(id); };
  const WarValues war = read(fixture::war());
  WarData::getItemSuffix = nullptr;
  EXPECT_EQ(war.attackerMainRoleSuffix, "_839");
  EXPECT_EQ(war.defenderMainRoleSuffix, "_1");
}

TEST_F(WarDataTest, DefenderKindComesFromTheLastEightHexDigitsOfItsGuid) {
  struct Case {
    const char* guid;
    const char* sign;
    int jobId;
    const char* skillName;
  };
  // Hexadecimal dbf89 is 901001. The leading digit of the eight is not the kind itself: 10000005
  // is still kind 0, and its whole value becomes the job id. A monster takes its skill name from
  // its own record, so the skill 2001 written below shows only for the other kinds. Players and
  // pets take their sign from the model id; any other kind gets none.
  const Case cases[] = {
      {"00000000000dbf89", "N_shanzei", 901001, "裂地"},  // monster 901001
      {"dbf89", "N_shanzei", 901001, "裂地"},             // shorter: read whole
      {"0000000010000005", "", 0x10000005, "无"},         // kind 0, no such monster
      {"zz", "", 0, "无"},                                // not hexadecimal: monster 0
      {"000000002000000a", "JingLingNan", 0, "火球术"},   // a player, by model id
      {"000000005000000a", "JingLingNan", 0, "火球术"},   // a pet
      {"00000000e000000a", "", 0, "火球术"},              // any other kind
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guid);
    WarReportWriter::Fight fight = fixture::fight();
    WarReportWriter::Unit& unit = fight.defender.units[0];
    unit.guid = c.guid;
    unit.modelId = 1;
    unit.skillId = 2001;
    const Fighter fighter = bandit(read(fixture::war(fight)));
    EXPECT_EQ(fighter.sign, c.sign);
    EXPECT_EQ(fighter.jobId, c.jobId);
    EXPECT_EQ(fighter.skillName, c.skillName);
  }
}

TEST_F(WarDataTest, WinnerAndSkillIdsOfActionsAndTargets) {
  WarReportWriter::Fight fight = fixture::fight();
  // Any winner but the attacker counts as a win for the defender, the second id included, and the
  // name given is then the defender's.
  for (const char* winner : {fixture::kDefenderTeam, "3000000000000001"}) {
    fight.winner = winner;
    const WarValues war = read(fixture::war(fight));
    EXPECT_FALSE(war.challengeSucceed);
    EXPECT_EQ(war.winName, "山贼营");
  }
  // Action skill ids up to 1 mean none; a target's sign needs an id of 0 or more.
  for (const std::int32_t id : {-1, 0, 1, 5000}) {
    SCOPED_TRACE(id);
    fight.actions[0].skillId = id;
    fight.actions[0].targets[0].skillId = id;
    const WarValues war = read(fixture::war(fight));
    const WarValues::Action& action = war.processes[0][0];
    // The id 5000 passes both thresholds but finds no sign, so it ends like the small ones: empty
    // sign, type 0 and nothing listed. For the target, 0 and 1 pass as well and find none.
    EXPECT_EQ(action.stunt, "");
    EXPECT_EQ(action.stuntType, 0);
    EXPECT_EQ(action.stuntName, "");
    EXPECT_EQ(action.slaveSignList[0].stunt, "");
    EXPECT_TRUE(war.skillIdSignList.empty());
  }
  fight.actions[0].targets[0].skillId = 3001;
  EXPECT_EQ(read(fixture::war(fight)).processes[0][0].slaveSignList[0].stunt, "skill_earth");
}

TEST_F(WarDataTest, EffectSignsAreListedOnceInOrderOfFirstUse) {
  WarReportWriter::Fight fight = fixture::fight();
  WarReportWriter::Action& first = fight.actions[0];
  // Signs are collected in reading order: skill_fire from the action, buff_guard from its buff 7,
  // then skill_earth from the target. Buff 99 adds no sign, and the target's buff 7 and the whole
  // second action are repeats.
  first.buffIds = {7, 99};
  first.targets[0].skillId = 3001;
  first.targets[0].buffIds = {7};
  // Growing the vector may move its elements, so `first` must not be used after this line.
  fight.actions.push_back(first);
  const WarValues war = read(fixture::war(fight));
  EXPECT_EQ(war.skillIdSignList,
            (std::vector<std::string>{"skill_fire", "buff_guard", "skill_earth"}));
  const std::vector<WarValues::Buff>& buffs = war.processes[0][1].beStunt;
  ASSERT_EQ(buffs.size(), 2u);
  EXPECT_EQ(buffs[0].at("name"), "坚守");
  EXPECT_EQ(buffs[1], (WarValues::Buff{{"id", "99"}}));  // not in the table
}

TEST_F(WarDataTest, AwardsMergeByItemAndPetExperienceCountsAboveZero) {
  WarReportWriter::Outcome outcome = fixture::outcome();
  // Item 5 comes twice and merges into 1 + 3 = 4 at its first place, ahead of item 7. The failure
  // list merges separately, so its 1 + 1 = 2 does not add to the 2 of item 7 here.
  outcome.items = {{5, 1}, {7, 2}, {5, 3}};
  outcome.failureItems = {{7, 1}, {7, 1}};
  outcome.petExperience = 9;
  const WarValues war = read(fixture::war(fixture::fight(), outcome));
  ASSERT_EQ(war.awardItems.size(), 2u);
  EXPECT_EQ(war.awardItems[0].id, 5);
  EXPECT_EQ(war.awardItems[0].count, 4);
  EXPECT_EQ(war.awardItems[1].id, 7);
  EXPECT_EQ(war.awardItems[1].count, 2);
  EXPECT_EQ(war.awardItems[1].color.front(), '#');
  ASSERT_EQ(war.failureAwardItem.size(), 1u);
  EXPECT_EQ(war.failureAwardItem[0].count, 2);
  EXPECT_EQ(war.awardExperiences, (std::vector<int>{50, 9}));
}

TEST_F(WarDataTest, MergedAwardCountsStopAtTheEdgesOfTheirRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  WarReportWriter::Outcome outcome = fixture::outcome();
  // The second entry of each pair would carry the sum out of int: kMax + 1 stays kMax and kMin - 1
  // stays kMin. Signed overflow is undefined in C++, so the merge has to clamp and not just add.
  outcome.items = {{5, kMax}, {5, 1}, {7, kMin}, {7, -1}};
  const WarValues war = read(fixture::war(fixture::fight(), outcome));
  ASSERT_EQ(war.awardItems.size(), 2u);
  EXPECT_EQ(war.awardItems[0].count, kMax);
  EXPECT_EQ(war.awardItems[1].count, kMin);
}

TEST_F(WarDataTest, NoActionsGiveOneEmptyProcessAndALaterUnitReplacesItsGuid) {
  WarReportWriter::Fight fight = fixture::fight();
  fight.actions.clear();
  // A copy with the same guid: soldiers are kept in a map by guid, so the second unit takes the
  // first one's place and the size stays 1.
  fight.attacker.units.push_back(fight.attacker.units[0]);
  fight.attacker.units[1].name = "替身";
  const WarValues war = read(fixture::war(fight));
  EXPECT_EQ(war.processes, (std::vector<WarValues::Process>{{}}));
  ASSERT_EQ(war.attackerSoldiers.size(), 1u);
  EXPECT_EQ(war.attackerSoldiers.begin()->second.name, "替身");
}

TEST_F(WarDataTest, DefenderStationsMapToB1ToB9AndOthersRefuseTheReport) {
  WarReportWriter::Fight fight = fixture::fight();
  for (const auto& [station, name] : {std::pair{0, "B1"}, std::pair{8, "B9"}}) {
    // Stations count from 0 and names from B1, so 8 is the last valid value, B9. The byte is
    // signed, so -1 can arrive and must be refused just like 9.
    fight.defender.units[0].station = static_cast<std::int8_t>(station);
    EXPECT_EQ(bandit(read(fixture::war(fight))).stations, name);
  }
  for (const int station : {9, -1}) {
    fight.defender.units[0].station = static_cast<std::int8_t>(station);
    WarData war;
    platform::ByteArray body = fixture::war(fight);
    EXPECT_THROW(war.parseWarData(body), platform::EndOfDataError) << station;
    EXPECT_TRUE(war.defenderSoldiers.empty());
  }
}

// Each reader over a body; a refused one must leave the model as it was.
struct Reader {
  const char* name;
  platform::ByteArray (*body)();
  void (WarData::*read)(platform::ByteArray&);
};
const Reader kReaders[] = {
    {"401", [] { return fixture::war(); }, &WarData::parseWarData},
    {"410", [] { return fixture::duel(); }, &WarData::parse},
    {"412", [] { return fixture::tower(); }, &WarData::parseTower},
};

TEST_F(WarDataTest, EveryPrefixOfABodyIsRefusedAndChangesNothing) {
  for (const Reader& reader : kReaders) {
    const platform::ByteArray whole = reader.body();
    WarData war;
    platform::ByteArray first = reader.body();
    (war.*reader.read)(first);
    // A full report is parsed first, so the model has values to lose. One object then takes all
    // the refusals, and a partial write left by any of them would show in the comparison after the
    // loop.
    const WarValues before = war;
    for (std::size_t size = 0; size < whole.length(); ++size) {
      platform::ByteArray prefix(whole.data(), size);
      prefix.setEndian(platform::Endian::Little);
      EXPECT_THROW((war.*reader.read)(prefix), platform::EndOfDataError)
          << reader.name << " " << size;
    }
    EXPECT_TRUE(static_cast<const WarValues&>(war) == before) << reader.name;
  }
}

TEST_F(WarDataTest, EveryCountRaisedPastTheBodyIsRefused) {
  // Where reply 401's counts lie in the fixture's body, and the least bytes of their entries.
  struct Count {
    const char* name;
    std::size_t at;
    std::size_t least;
  };
  // The offsets hold for the unaltered body only. The `least` sizes leave out nested entries: the
  // 132-byte action is 89 of its own plus one target of 36 and one strike of 7.
  const Count counts[] = {
      {"attacker units", 85, 75}, {"defender units", 232, 75}, {"actions", 323, 89},
      {"actor buffs", 371, 4},    {"targets", 408, 36},        {"target buffs", 436, 4},
      {"strikes", 444, 7},        {"awards", 467, 8},          {"failure awards", 471, 8},
  };
  const platform::ByteArray whole = fixture::war();
  for (const Count& c : counts) {
    // One entry more than the bytes after the count can hold, and far more.
    const auto justPast = static_cast<std::int32_t>((whole.length() - c.at - 4) / c.least + 1);
    // For the attacker's units the sum is (875 - 85 - 4) / 75 + 1 = 11: ten units fit into the 786
    // bytes left, eleven need 825.
    for (const std::int32_t count : {justPast, 100000}) {
      // Guards the offsets: the fixture's counts are 0 or 1, so a larger low byte means the layout
      // has moved.
      ASSERT_LE(whole[c.at], 1u) << c.name;
      platform::ByteArray body(whole.bytes());
      body.setEndian(platform::Endian::Little);
      body.setPosition(c.at);
      body.writeInt(count);
      body.setPosition(0);
      WarData war;
      war.winId = "kept";
      EXPECT_THROW(war.parseWarData(body), platform::EndOfDataError) << c.name << " " << count;
      EXPECT_EQ(war.winId, "kept");
    }
  }
}

TEST_F(WarDataTest, CapsOfUnitsTargetsActionsAndAwards) {
  const auto accepted = [](const WarReportWriter::Fight& fight,
                           const WarReportWriter::Outcome& end = fixture::outcome()) {
    WarData war;
    platform::ByteArray body = fixture::war(fight, end);
    try {
      war.parseWarData(body);
      return true;
    } catch (const platform::EndOfDataError&) {
      return false;
    }
  };
  // With extra 0 each list is exactly at its cap and passes; with 1 it is one over and is refused.
  for (const std::size_t extra : {0, 1}) {
    WarReportWriter::Fight units = fixture::fight();
    // The copies share one guid and would fill a single place in the map, so the cap counts
    // entries in the report and not distinct fighters.
    units.defender.units.resize(WarData::MAX_SOLDIERS + extra, units.defender.units[0]);
    WarReportWriter::Fight targets = fixture::fight();
    targets.actions[0].targets.resize(WarData::MAX_TARGETS + extra, targets.actions[0].targets[0]);
    WarReportWriter::Fight actions = fixture::fight();
    actions.actions.resize(WarData::MAX_ACTIONS + extra, actions.actions[0]);
    EXPECT_EQ(accepted(units), extra == 0);
    EXPECT_EQ(accepted(targets), extra == 0);
    EXPECT_EQ(accepted(actions), extra == 0);
    // Distinct ids that no configuration row has, in both award lists.
    for (const auto list :
         {&WarReportWriter::Outcome::items, &WarReportWriter::Outcome::failureItems}) {
      WarReportWriter::Outcome awards = fixture::outcome();
      for (std::uint32_t id = 0; id < WarData::MAX_AWARDS + extra; ++id) {
        (awards.*list).push_back({990000000 + id, 1});
      }
      EXPECT_EQ(accepted(fixture::fight(), awards), extra == 0);
    }
  }
}

TEST_F(WarDataTest, DuelReportSetsBothFormationsTo1AndReadsItsTail) {
  platform::ByteArray body = fixture::duel();
  EXPECT_EQ(body.length(), 454u);
  WarData war;
  // Set to 4 first, so that a 1 afterwards must come from the reader and not from a default.
  war.attackerDeployIndex = 4;
  war.defenderDeployIndex = 4;
  war.parse(body);
  EXPECT_EQ(body.bytesAvailable(), 0u);
  EXPECT_EQ(war.attackerDeployIndex, 1);
  EXPECT_EQ(war.defenderDeployIndex, 1);
  EXPECT_EQ(war.growPoint, 7);
  EXPECT_EQ(war.round, 3);
  EXPECT_EQ(war.monsterGroupIndex, 2);
  EXPECT_TRUE(war.challengeSucceed);
  EXPECT_EQ(war.processes[0].size(), 1u);
  EXPECT_EQ(war.offset, (std::array<int, 2>{0, 0}));
  EXPECT_TRUE(war.awardExperiences.empty());
}

TEST_F(WarDataTest, TowerReportsOverwriteTheFightAndLeaveTheRest) {
  platform::ByteArray body = fixture::tower(15);
  EXPECT_EQ(body.length(), 458u);
  WarData war;
  // Reply 412 carries neither of these, so parseTower must leave both alone.
  war.offset = {3, 4};
  war.reportLabel = "kept";
  war.parseTower(body);
  EXPECT_EQ(body.bytesAvailable(), 0u);
  EXPECT_EQ(war.packFullFlag, 2);
  EXPECT_EQ(war.reportLabel, "kept");
  EXPECT_EQ(war.offset, (std::array<int, 2>{3, 4}));

  // The layer leaves no trace: another layer gives the same model.
  WarData other;
  other.offset = {3, 4};
  other.reportLabel = "kept";
  platform::ByteArray otherBody = fixture::tower(0);
  other.parseTower(otherBody);
  EXPECT_TRUE(static_cast<const WarValues&>(war) == static_cast<const WarValues&>(other));

  // A second report replaces the units, actions and signs.
  WarReportWriter::Fight second = fixture::fight();
  second.defender.units[0].guid = "0000000000000007";
  second.actions[0].skillId = 3001;
  platform::ByteArray secondBody = fixture::tower(16, second);
  // The same object takes a second report. If it merged instead of replacing, the first bandit
  // would still be in the map and skill_fire still in the list of signs.
  war.parseTower(secondBody);
  ASSERT_EQ(war.defenderSoldiers.size(), 1u);
  EXPECT_EQ(war.defenderSoldiers.begin()->first, "0000000000000007");
  EXPECT_EQ(war.processes.size(), 1u);
  EXPECT_EQ(war.skillIdSignList, (std::vector<std::string>{"skill_earth"}));
}

}  // namespace
}  // namespace battle
