/*
 * Checks the war model without windows: a scripted loopback server sends packed bodies, the data
 * object decodes them into the model, and the tests read the model directly or through the family
 * war controller. Listeners patched onto the same records show whether a push was accepted and in
 * which order tables sharing a message number were served. Several tests run a table of pushes
 * against one model, so what an earlier row left behind can be part of a later row's expectation.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WarBodies.h"
#include "battle/MonsterType.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/registry/Controller.h"
#include "core/utils/LangManager.h"
#include "familywar/FamilyWarController.h"
#include "familywar/FamilyWarData.h"
#include "familywar/Mod_FamilyWar.h"
#include "launcher/Config.h"
#include "mission/MissionData.h"
#include "mission/Mod_Mission.h"
#include "platform/core/Loop.h"
#include "platform/formats/Xml.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "timedevent/Mod_Boss.h"
#include "timedevent/WorldBossMapController.h"
#include "timedevent/WorldBossData.h"

namespace familywar {
namespace {

// The family GUID a boss push carries when the boss belongs to no family, as a world boss does.
constexpr const char* kNone = "ffffffffffffffff";
using testing::kBoss;
using testing::kFamilyA;
using testing::kFamilyB;
using testing::kGuardian;
using testing::WarBody;

// The war model fed by a scripted server over loopback, every table bound, the monster
// table holding the guardian and the language table the currency words.
class FamilyWarDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The configuration must be in place before the monster table is initialised from it. 5001 is
    // the one known monster; other ids fall back to a placeholder name.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><Monsters><Monster id="5001" name="镇族神兽" level="30"/></Monsters></Config>)");
    battle::MonsterType::init();
    core::LangManager::init(
        platform::Xml::parse(R"(<Language><Langs><Lang id="1"><text>银币</text></Lang>)"
                             R"(<Lang id="2"><text>元宝</text></Lang></Langs></Language>)"));
    // Controllers are bound and tables registered before the connection is opened, so the first
    // reply already finds its decoder.
    core::Controller::getInstance().init(&data);
    data.registerTables();
    data.onConnect([] {});
    ASSERT_TRUE(support::connectClient(loop, data, server));
  }

  void push(const core::ActionRecord& record, const WarBody& body) {
    support::pushReply(loop, data, server, record, body.bytes());
  }
  // Sends the body, then a marker push, and tells whether the record's listeners ran.
  bool heard(const core::ActionRecord& record, const std::vector<std::uint8_t>& body) {
    // Frames on one connection arrive in order, so once the marker has been handled the record
    // before it was either delivered or dropped. That makes false a real answer and not a wait
    // that ran out.
    int count = 0;
    const core::DataListener counted([&count] { ++count; });
    data.patch(record, counted);
    server.send(support::replyFrame(record.protocol_res, body));
    push(timedevent::Mod_Boss::PLAYER_DEATH_REBIRTH, WarBody().i32(0));
    // The listener refers to the local counter, so it must be taken off before this function
    // returns.
    data.cancelPatch(record, counted);
    return count > 0;
  }
  // The arrival index of each family of a round's pairs, -1 for a bye's empty slot.
  std::vector<std::vector<int>> pairs(const BracketRound& round) const {
    const auto index = [](const BracketEntry* entry) {
      // The test families are named F0, F1 and so on, so the digits after the first letter give
      // the index: "F4" becomes 4.
      return entry == nullptr ? -1 : std::stoi(entry->name.substr(1));
    };
    std::vector<std::vector<int>> out;
    for (const BracketPair& pair : round) out.push_back({index(pair.a), index(pair.b)});
    return out;
  }

  // Members are built in declaration order and destroyed in reverse: the data object needs the
  // loop, and the model is taken from the data object, so the order must be kept.
  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  core::RunContext context;
  core::Data& data = core::Data::getInstance(loop);
  std::shared_ptr<FamilyWarData> war = data.familyWar();
};

using Pairs = std::vector<std::vector<int>>;

struct BracketCase {
  const char* what;
  int phase;
  // Rounds won by each family, in arrival order.
  std::vector<int> steps;
  std::vector<Pairs> rounds;  // teamList16 to teamList1
  // One value per round from first to final: -1 not begun, 0 betting, 1 fighting, 2 decided.
  // Betting on round r is phase 2r - 1 and its fight is phase 2r, so phase 7 gives {2, 2, 2, 0,
  // -1}.
  std::array<int, 5> stages;
  // Set by a betting phase and kept through the other phases below.
  std::string label;
  int winner;  // arrival index, -1 none
};

TEST_F(FamilyWarDataTest, TheBracketPushBuildsEveryRoundFromTheRoundsWon) {
  // The rows depend on their order, because the label outlives a push: the phase -1 and phase 4
  // rows still read the label set by phase 3, and the phase 11 row that of phase 7. Round r takes
  // the families with at least r - 1 wins and pairs them in arrival order: {5, 4, 3, 0} puts F0,
  // F1 and F2 into round 2, as 0-1 and 2 with a bye.
  const BracketCase cases[] = {
      {"five families in the first betting phase",
       1,
       {0, 0, 0, 0, 0},
       {{{0, 1}, {2, 3}, {4, -1}}, {}, {}, {}, {}},
       {0, -1, -1, -1, -1},
       "16强赛",
       -1},
      {"winners of pairs 1 and 2 meet in the second round",
       3,
       {1, 0, 0, 1},
       {{{0, 1}, {2, 3}}, {{0, 3}}, {}, {}, {}},
       {2, 0, -1, -1, -1},
       "8强赛",
       -1},
      {"no tournament: every round decided, five wins make the champion",
       -1,
       {5, 4, 3, 0},
       {{{0, 1}, {2, 3}}, {{0, 1}, {2, -1}}, {{0, 1}, {2, -1}}, {{0, 1}, {2, -1}}, {{0, 1}}},
       {2, 2, 2, 2, 2},
       "8强赛",
       0},
      {"no champion without five wins; the label stays in a fight phase",
       4,
       {2, 1},
       {{{0, 1}}, {{0, 1}}, {{0, -1}}, {}, {}},
       {2, 1, -1, -1, -1},
       "8强赛",
       -1},
      {"count 0 empties every round", 7, {}, {{}, {}, {}, {}, {}}, {2, 2, 2, 0, -1}, "半强赛", -1},
      {"a phase outside the tournament leaves every stage unbegun",
       11,
       {0},
       {{{0, -1}}, {}, {}, {}, {}},
       {-1, -1, -1, -1, -1},
       "半强赛",
       -1},
  };
  for (const BracketCase& c : cases) {
    SCOPED_TRACE(c.what);
    push(Mod_FamilyWar::FAMILY_WAR_BETTING_INFO, WarBody::bracket(c.phase, c.steps));
    EXPECT_EQ(war->state(), c.phase);
    // From the first round to the final, the order in which the expected rounds and stages are
    // written.
    const BracketRound* rounds[] = {&war->teamList16(), &war->teamList8(), &war->teamList4(),
                                    &war->teamList2(), &war->teamList1()};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(pairs(*rounds[r]), c.rounds[r]) << "round " << r + 1;
    EXPECT_EQ(
        (std::array<int, 5>{war->pass16(), war->pass8(), war->pass4(), war->pass2(), war->pass1()}),
        c.stages);
    EXPECT_EQ(war->currentStep(), c.label);
    if (c.winner < 0) {
      EXPECT_EQ(war->winner(), nullptr);
    } else {
      ASSERT_NE(war->winner(), nullptr);
      EXPECT_EQ(war->winner()->name, "F" + std::to_string(c.winner));
    }
  }
}

TEST_F(FamilyWarDataTest, BracketEntriesCarryTheirStagesAndAreReusedByArrivalIndex) {
  push(Mod_FamilyWar::FAMILY_WAR_BETTING_INFO, WarBody::bracket(3, {1, 0}, 2));
  // Kept as a plain pointer on purpose: the second push must fill this same entry again.
  const BracketEntry* first = war->teamList16()[0].a;
  EXPECT_EQ(first->guid, "00000000000000e0");
  EXPECT_EQ(first->icon, 1);
  EXPECT_FALSE(first->hasGuess) << "only 1 counts as a bet";
  EXPECT_EQ(first->pass16(), 2);
  // The winner stands in round 2, whose betting is open in phase 3, so its stage there is 0. The
  // loser keeps -1.
  EXPECT_EQ(first->pass8(), 0);
  EXPECT_EQ(war->teamList16()[0].b->pass8(), -1) << "not placed in round 2";

  push(Mod_FamilyWar::FAMILY_WAR_BETTING_INFO, WarBody::bracket(1, {0, 0, 0}, 1));
  EXPECT_EQ(war->teamList16()[0].a, first);
  EXPECT_TRUE(first->hasGuess);
  // Phase 1 comes after phase 3 here, so the 0 from the earlier push has to be cleared along with
  // the reuse.
  EXPECT_EQ(first->pass8(), -1) << "a reused entry keeps no stage of the last push";
}

TEST_F(FamilyWarDataTest, ShortBodiesChangeNothingAndRunNoListener) {
  // Each row pairs a record with a complete body and a reader for one value that the body changes.
  // That value must differ from what the model holds before the row, or the last check of the loop
  // fails.
  struct Row {
    const core::ActionRecord& record;
    WarBody body;
    std::function<std::string()> shown;
  };
  std::string reward(256, 'x');
  const Row rows[] = {
      {Mod_FamilyWar::PREPARE_ENTER_SCENE, WarBody().i32(100).i32(7),
       [&] { return std::to_string(war->serverFamilyWarSceneId()); }},
      {Mod_FamilyWar::FAMILY_LIST, WarBody().guid(kFamilyA).guid(kFamilyB),
       [&] { return war->bossList()[1].fid; }},
      {Mod_FamilyWar::BOSS_INFO, WarBody::boss(kFamilyA, 10, 20),
       [&] { return std::to_string(war->bossIds().size()); }},
      {Mod_FamilyWar::WAR_TIME, WarBody().i32(30).i32(600),
       [&] { return std::to_string(war->warLeftTime()); }},
      {Mod_FamilyWar::FAMILY_WAR_REWARD, WarBody().text(reward, 256),
       [&] { return war->reward().value_or("none"); }},
      {Mod_FamilyWar::FAMILY_WAR_BETTING_INFO, WarBody::bracket(1, {0, 0}),
       [&] { return std::to_string(war->teamList16().size()); }},
      {Mod_FamilyWar::FAMILY_WAR_VIEW_GUESS_INFO, WarBody::pairInfo(120000, 0),
       [&] { return war->teamInfo()[1].guid; }},
      {Mod_FamilyWar::FAMILY_WAR_ACT_CLICK, WarBody().i32(2).i32(90),
       [&] { return std::to_string(war->actLeftTime()); }},
      {Mod_FamilyWar::FAMILY_WAR_RECORD, WarBody::record(2, 0, 0, "甲"),
       [&] { return war->bettingRecord(); }},
  };
  // The scene reply is taken when the model expects an entry. The short body does not use up that
  // expectation, since the full body after it is still heard.
  war->expectEnter();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.record.protocol_res);
    const std::string before = row.shown();
    // One byte short of complete is the closest case to a valid body, so it tests the length check
    // at its edge.
    std::vector<std::uint8_t> cut = row.body.bytes();
    cut.pop_back();
    EXPECT_FALSE(heard(row.record, cut));
    EXPECT_EQ(row.shown(), before);
    // The same body in full is then accepted, which shows that the missing byte was the reason for
    // the refusal.
    EXPECT_TRUE(heard(row.record, row.body.bytes()));
    EXPECT_NE(row.shown(), before);
  }

  // A count whose entries pass the body: the bracket before it stays whole.
  push(Mod_FamilyWar::FAMILY_WAR_BETTING_INFO, WarBody::bracket(3, {1, 0}));
  std::vector<std::uint8_t> twoClaimed = WarBody::bracket(5, {1}).bytes();
  // Byte 5 is the family count. It now claims two while one entry follows, so the decoder has to
  // notice before it touches the old bracket.
  twoClaimed[5] = 2;
  EXPECT_FALSE(heard(Mod_FamilyWar::FAMILY_WAR_BETTING_INFO, twoClaimed));
  EXPECT_EQ(war->state(), 3);
  // Still the earlier bracket: F0 with its one win stands in round 2 without an opponent.
  EXPECT_EQ(pairs(war->teamList8()), (Pairs{{0, -1}}));
}

TEST_F(FamilyWarDataTest, GuardiansArriveByFamilyAndTheOrderOfArrivalPicksTheSide) {
  const auto ctrl = core::Controller::getInstance().familyWarCtrl();
  // The controller works on the very model that the data object fills, not on a copy.
  ASSERT_EQ(ctrl->ownData, war);
  EXPECT_EQ(ctrl->getFamilyBossInfo(-1), nullptr);

  EXPECT_FALSE(heard(Mod_FamilyWar::BOSS_INFO, WarBody::boss(kNone, 10, 20).bytes()));
  EXPECT_TRUE(war->bossIds().empty()) << "a world boss's push is not a guardian";

  // The first family heard of takes side -1 and the second takes side 1. Until then side 1 is
  // null, so callers have to check for it.
  push(Mod_FamilyWar::BOSS_INFO, WarBody::boss(kFamilyB, 900, 1000));
  const BossRecord* left = ctrl->getFamilyBossInfo(-1);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(ctrl->getFamilyBossInfo(1), nullptr) << "one family known";
  EXPECT_EQ(left->fid, kFamilyB);
  EXPECT_EQ(left->guid, kBoss);
  // Name and level are looked up in the monster table; the push carries just the id.
  EXPECT_EQ(left->name, "镇族神兽");
  EXPECT_EQ(left->level, 30);

  push(Mod_FamilyWar::BOSS_INFO, WarBody::boss(kFamilyB, 400, 5000));
  // The pointer taken earlier sees the new value, so a later push updates the record in place.
  EXPECT_EQ(left->hp, 400);
  EXPECT_EQ(left->maxHp, 1000) << "a later push changes only the hit points";
  // Monster id 999 is not in the table, so the guardian gets the placeholder name.
  push(Mod_FamilyWar::BOSS_INFO, WarBody().guid(kBoss).i32(999).i32(1).i32(2).guid(kFamilyA));
  ASSERT_NE(ctrl->getFamilyBossInfo(1), nullptr);
  EXPECT_EQ(ctrl->getFamilyBossInfo(1)->name, "未知目标");
  // B stays ahead of A, because the order is that of arrival and not of the GUIDs.
  EXPECT_EQ(war->bossIds(), (std::vector<std::string>{kFamilyB, kFamilyA}));

  push(Mod_FamilyWar::FAMILY_WAR_REWARD, WarBody().text("奖励", 256));
  push(Mod_FamilyWar::FAMILY_LIST, WarBody().guid(kFamilyA).guid(kFamilyB));
  // Clearing drops the guardians and the reward text but keeps the family list, so the sides can
  // still be told apart afterwards.
  ctrl->clear();
  EXPECT_EQ(ctrl->getFamilyBossInfo(-1), nullptr);
  EXPECT_TRUE(war->bossInfo().empty());
  EXPECT_FALSE(war->reward().has_value());
  EXPECT_EQ(ctrl->familyList()[0].fid, kFamilyA) << "the sides stay";
}

TEST_F(FamilyWarDataTest, TheSidesTheClockAndTheStakes) {
  const auto ctrl = core::Controller::getInstance().familyWarCtrl();
  // Before a list has arrived the two sides hold the placeholders "1" and "2", not empty strings.
  EXPECT_EQ(ctrl->familyList()[0].fid, "1");
  EXPECT_EQ(ctrl->familyList()[1].fid, "2");
  push(Mod_FamilyWar::FAMILY_LIST, WarBody().guid(kFamilyA).guid(kFamilyB));
  EXPECT_EQ(ctrl->familyList()[1].fid, kFamilyB);

  // The war counts as started when no preparation time is left and war time remains: 0 and 600 is
  // started, 0 and 0 is not, and a negative preparation time is treated like zero.
  struct Clock {
    int prepare, left;
    bool started;
  };
  for (const Clock& c :
       {Clock{30, 600, false}, Clock{0, 600, true}, Clock{0, 0, false}, Clock{-5, 1, true}}) {
    push(Mod_FamilyWar::WAR_TIME, WarBody().i32(c.prepare).i32(c.left));
    EXPECT_EQ(ctrl->isWarStart(), c.started) << c.prepare << ", " << c.left;
  }

  push(Mod_FamilyWar::FAMILY_WAR_VIEW_GUESS_INFO, WarBody::pairInfo(120000, 9999));
  const auto& info = war->teamInfo();
  // The pot is shown in units of ten thousand, rounded down: 120000 gives 12 and 9999 gives 0.
  EXPECT_EQ(info[0].guessMoney, 12u);
  EXPECT_EQ(info[1].guessMoney, 0u);
  EXPECT_EQ(info[0].guessGold, 7u);
  EXPECT_EQ(info[0].name, "甲");
  EXPECT_EQ(info[1].memberCount, 9);
  // 4294967295 / 10000 gives 429496. Read as a signed number the same bytes would be -1.
  push(Mod_FamilyWar::FAMILY_WAR_VIEW_GUESS_INFO, WarBody::pairInfo(0xFFFFFFFFu, 0));
  EXPECT_EQ(war->teamInfo()[0].guessMoney, 429496u) << "the pot is unsigned";

  war->expectEnter();
  push(Mod_FamilyWar::PREPARE_ENTER_SCENE, WarBody().i32(100).i32(42));
  EXPECT_EQ(ctrl->result(), 100);
  EXPECT_EQ(ctrl->familyWarSceneId(), 42);
  push(Mod_FamilyWar::FAMILY_WAR_ACT_CLICK, WarBody().i32(1).i32(300));
  EXPECT_EQ(war->actState(), 1);
  EXPECT_EQ(war->actLeftTime(), 300);
}

TEST_F(FamilyWarDataTest, TheBetRecordNamesTheRoundTheFamilyTheAmountAndTheCurrency) {
  const auto ctrl = core::Controller::getInstance().familyWarCtrl();
  // The record text starts with the current round's label, so a bracket push has to set it first;
  // phase 7 gives the one expected below.
  push(Mod_FamilyWar::FAMILY_WAR_BETTING_INFO, WarBody::bracket(7, {3, 3}));
  // A bet is recorded for the value 1 alone; 0 and 2 both read as no bet. Currency 0 is silver,
  // while 1 and 5 both give the other word.
  struct Case {
    int hasBet, currency, amount;
    std::string family, text;
  };
  // The text is markup, so the amount carries a font tag and the family name must be escaped:
  // "<b>&" turns into "&lt;b&gt;&amp;".
  const std::string green20 = R"(<font size="20" color="#ff00">20</font>)";
  const Case cases[] = {
      {1, 1, 20, "X", "半强赛      下注【X】" + green20 + "元宝,等待结果中..."},
      {1, 5, 20, "X", "半强赛      下注【X】" + green20 + "元宝,等待结果中..."},
      {1, 0, 20, "<b>&", "半强赛      下注【&lt;b&gt;&amp;】" + green20 + "银币,等待结果中..."},
      {2, 1, 20, "X", "当前未下注"},
      {0, 0, 0, "", "当前未下注"},
  };
  for (const Case& c : cases) {
    push(Mod_FamilyWar::FAMILY_WAR_RECORD,
         WarBody::record(c.hasBet, c.currency, c.amount, c.family));
    EXPECT_EQ(ctrl->bettingRecord(), c.text);
  }
}

TEST_F(FamilyWarDataTest, SharedNumbersReachTheOtherTablesFirst) {
  std::vector<std::string> order;
  const core::DataListener mission([&] { order.push_back("mission"); });
  const core::DataListener worldBoss([&] { order.push_back("world boss"); });
  // One listener serves two war records, so "family war" is expected twice in the order, once for
  // the scene reply and once for the guardian.
  const core::DataListener familyWar([&] { order.push_back("family war"); });
  data.patch(mission::Mod_Mission::Create_Mission, mission);
  data.patch(timedevent::Mod_Boss::get_world_boss_data, worldBoss);
  data.patch(Mod_FamilyWar::PREPARE_ENTER_SCENE, familyWar);
  data.patch(Mod_FamilyWar::BOSS_INFO, familyWar);

  // Both models wait for the same message number. One push must satisfy both, the mission table
  // first.
  data.mission()->expectCreate();
  war->expectEnter();
  push(Mod_FamilyWar::PREPARE_ENTER_SCENE, WarBody().i32(100).i32(42));
  EXPECT_EQ(data.mission()->serverMissionId, 42);
  EXPECT_EQ(war->serverFamilyWarSceneId(), 42);

  const auto boss = core::Controller::getInstance().worldBossMapCtrl()->worldboss();
  // The world boss has the guardian's GUID and life 0, so a life wrongly taken from the guardian's
  // push would show as 700.
  boss->nowBoss(std::make_shared<timedevent::BossInfo>("", 0, kGuardian, "0", "", 0, "-1"));
  push(Mod_FamilyWar::BOSS_INFO, WarBody::boss(kFamilyA, 700, 1000));
  EXPECT_EQ(boss->nowBoss()->life, 0) << "a guardian's life is not the world boss's";
  EXPECT_EQ(war->getFamilyBossInfo(-1)->hp, 700);
  push(timedevent::Mod_Boss::get_world_boss_data, WarBody::boss(kNone, 600, 1000));
  EXPECT_EQ(boss->nowBoss()->life, 600);
  // The first push reaches both tables. The guardian's push then runs just the war listener and
  // the push without a family just the world boss one.
  EXPECT_EQ(order, (std::vector<std::string>{"mission", "family war", "family war", "world boss"}));

  push(timedevent::Mod_Boss::PLAYER_DEATH_REBIRTH, WarBody().i32(3000000));
  // 3000000 seconds become 3000000000 ms, beyond the 2147483647 a signed 32-bit number can hold,
  // so the product has to be formed in 64 bits.
  EXPECT_EQ(boss->rebithTime(), 3000000000LL);
}

TEST_F(FamilyWarDataTest, TwoLooksWithinTheRepeatGuardSendOneOperation) {
  const auto look = [&] { return data.call(Mod_FamilyWar::FAMILY_WAR_OPERATE, {}, {1}); };
  EXPECT_EQ(look(), core::CallResult::Sent);
  loop.advance(150);
  EXPECT_EQ(look(), core::CallResult::TooSoon);
  // The record request after it fences the bytes: only one 159 came before it.
  data.call(Mod_FamilyWar::FAMILY_WAR_RECORD, {}, {std::string("00000000000000a1")});
  // Two frames are awaited, each with a 7-byte header: 4 bytes of body for the operation and 20
  // for the record request. A second operation would have arrived ahead of the record request and
  // been counted.
  auto sent = support::sentBodies(loop, server, 159, 2 * 7 + 4 + 20);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].readInt(), 1);
  // 210 ms after the first call the guard has lapsed; the refused call in between did not extend
  // it.
  loop.advance(60);
  EXPECT_EQ(look(), core::CallResult::Sent);
}

}  // namespace
}  // namespace familywar
