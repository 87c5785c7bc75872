/*
 * Drives the world boss model with encoded server pushes over a loopback connection and checks
 * what the boss records hold afterwards. SetUp() fills the town, chapter and monster tables from a
 * small XML config, from which the controller builds its boss records at the first lookup. Most
 * pushes act on the current boss, so a test calls enter() before it sends them. The body writer
 * lays out the push fields in wire order, and the manual clock makes every moment derived from a
 * duration exact. The last test goes the other way and reads the bytes of an outgoing request.
 */
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/MonsterType.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/registry/Controller.h"
#include "launcher/Config.h"
#include "mission/MissionType.h"
#include "mission/Mod_Mission.h"
#include "platform/formats/Xml.h"
#include "support/BodyWriter.h"
#include "support/ConnectedFixture.h"
#include "support/ServerExchange.h"
#include "timedevent/Mod_Boss.h"
#include "timedevent/WorldBossData.h"
#include "timedevent/WorldBossMapController.h"
#include "town/TownType.h"

namespace timedevent {
namespace {

constexpr const char* kOwn = "00000000000000a1";
constexpr const char* kOther = "00000000000000a2";

// Passing itself to the base template makes the inherited writers return Body&, so i32() and
// guid() can be chained with the text(), f32() and row() added here.
class Body : public support::BodyWriter<Body> {
 public:
  // The width counts bytes, not characters: "甲" takes three bytes in UTF-8 and is followed by 29
  // zeros in a field of 32. A longer value is cut at the width, which may split a character.
  Body& text(const std::string& value, std::size_t width) {
    std::string field = value;
    field.resize(width, '\0');
    for (const char c : field) i8(static_cast<unsigned char>(c));
    return *this;
  }
  Body& f32(float value) {
    // The bit pattern is copied with memcpy because reading a float through an integer pointer is
    // undefined. 1.5F goes out as 0x3FC00000, not as the number 1.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return i32(static_cast<std::int32_t>(bits));
  }
  // One ranking row: 32 bytes of name and three fields of four bytes, 44 bytes in all. The ranking
  // and the own damage push share this layout.
  Body& row(const std::string& name, int hurt, float rate, int money) {
    return text(name, 32).i32(hurt).f32(rate).i32(money);
  }
  // The timing push, in wire order: seconds until the start, seconds left, life, full life, level
  // (45) and last kill award (3000). The tests rely on the two fixed numbers at the end.
  static Body cd(int cd, int left, int life = 800, int lifeMax = 1000) {
    return Body().i32(cd).i32(left).i32(life).i32(lifeMax).i32(45).i32(3000);
  }
};

// The world boss model over a loopback game server, every table bound, with two boss towns
// (11 and 12) in the town table, their chapters and monster groups and the monster table.
class WorldBossDataTest : public support::ConnectedFixture {
 protected:
  void SetUp() override {
    // The config comes first, since the table init calls below take their rows from it. Town 1 has
    // another type, so that a lookup without a boss can be tried, and group 11 lists a second
    // monster, 5, that gets no boss record.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
      <towns><town id="1" type="0"/><town id="11" type="2"/><town id="12" type="2"/></towns>
      <chapters><chapter id="11" monst1="1001"/><chapter id="12" monst1="255"/></chapters>
      <CopySceneMonsters><CopySceneMonster id="11" monsters="901001,5"/>
        <CopySceneMonster id="12" monsters="901002"/></CopySceneMonsters>
      <Monsters><Monster id="901001" name="天魔龙" model="N_boss_heixuelong" level="40" hp="9"/>
        <Monster id="901002" name="半兽人" model="N_boss_banshouren" level="30"/>
        <Monster id="1001" sound="boss.mp3"/><Monster id="255" sound="-1"/></Monsters>
      <Scores/>
    </Config>)");
    town::TownType::init();
    mission::MissionType::init();
    battle::MonsterType::init();
    core::Controller::getInstance().init(&data);
    ctrl = core::Controller::getInstance().worldBossMapCtrl();
    support::ConnectedFixture::SetUp();
    // The revive push compares its guid with this id to tell the own player from the others.
    data.player()->playerId = kOwn;
  }

  void push(const core::ActionRecord& record, const Body& body) {
    support::pushReply(loop, data, server, record, body.bytes());
  }
  // A push that its reader may refuse, followed by a marker push that is always heard.
  void quiet(const core::ActionRecord& record, const Body& body) {
    // This one is sent without waiting, since a refused body runs no listener to wait for. The
    // marker follows on the same connection, so once it is heard the body before it has been read.
    server.send(support::replyFrame(record.protocol_res, body.bytes()));
    push(Mod_Boss::PLAYER_DEATH_REBIRTH, Body().i32(0));
  }
  // The boss of town 11, made current.
  BossInfo& enter() {
    // The first lookup builds the boss list. The list keeps the record, so the returned reference
    // stays valid after the local pointer is gone.
    const auto boss = ctrl->getBossObjAtTownId(11);
    ctrl->nowBoss(boss);
    return *boss;
  }

  std::shared_ptr<WorldBossMapController> ctrl;
  std::shared_ptr<WorldBossData> model = data.worldBoss();
};

TEST(WorldBossTimeFormat, PadsMinutesAndSecondsAndLeavesMinutesUncapped) {
  // Negative seconds count as zero, and 3599 is 59 * 60 + 59. There is no hour part: 6000 seconds
  // are 100 minutes, so the minutes grow to three digits.
  const std::pair<int, const char*> cases[] = {
      {-3, "00:00"}, {0, "00:00"}, {61, "01:01"}, {3599, "59:59"}, {6000, "100:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(WorldBossData::timeFormat(seconds), text);
}

TEST_F(WorldBossDataTest, TheFirstLookupBuildsOneRecordPerBossTownFromTheTables) {
  ctrl->nowBoss(nullptr);
  EXPECT_EQ(ctrl->getBossObjAtTownId(1), nullptr) << "a town of another type has no boss";
  const auto dragon = ctrl->getBossObjAtTownId(11);
  ASSERT_NE(dragon, nullptr);
  // The group id is the chapter's monst1 in lower-case hex without padding: 255 gives "ff", and
  // 1001 = 3 * 256 + 14 * 16 + 9 gives "3e9".
  EXPECT_EQ(ctrl->getBossObjAtTownId(12)->bossGroupId, "ff");
  EXPECT_EQ(ctrl->getBossObjAtTownId(11), dragon) << "the list is built once";
  EXPECT_EQ(ctrl->bossList().size(), 2u);

  // The boss is the first id in the group's monster list, "901001,5". The second one gets no
  // record, as the lookup of 5 at the end shows.
  EXPECT_EQ(dragon->bossId, 901001);
  EXPECT_EQ(dragon->bossGroupId, "3e9");
  EXPECT_EQ(dragon->sign, "N_boss_heixuelong");
  EXPECT_EQ(dragon->name, "天魔龙");
  EXPECT_EQ(dragon->lv, 40);
  EXPECT_EQ(dragon->lifeMax, 0) << "the full life comes with the timing push";
  // The sound belongs to the monster row named by monst1, here 1001, and not to the boss's own
  // row. A "-1" is kept as it stands.
  EXPECT_EQ(dragon->soundurl, "boss.mp3");
  EXPECT_EQ(ctrl->getBossObjAtTownId(12)->soundurl, "-1");
  // Place and time do not occur in the config above; these are the values a record starts with
  // before a push changes them.
  EXPECT_EQ(dragon->x, 1200);
  EXPECT_EQ(dragon->y, 500);
  EXPECT_EQ(dragon->time, 18000);
  EXPECT_EQ(model->getBossInfoById(901002), ctrl->getBossObjAtTownId(12));
  EXPECT_EQ(model->getBossInfoById(5), nullptr);
}

TEST_F(WorldBossDataTest, TheTimingPushSetsTheStateAndTurnsDurationsIntoMoments) {
  BossInfo& boss = enter();
  // Moving the clock first makes the timer part of the expected sum, so a duration stored without
  // it would fail.
  loop.advance(1000);
  const std::int64_t now = loop.getTimer();
  push(Mod_Boss::GET_BOSS_CD_TIME, Body::cd(0, 60));
  EXPECT_EQ(boss.state, WorldBossData::BOSS_STATUS_START);
  EXPECT_EQ(boss.time, now + 60000);
  EXPECT_EQ(boss.life, 800);
  EXPECT_EQ(boss.lifeMax, 1000);
  EXPECT_EQ(boss.lv, 45);
  EXPECT_EQ(boss.lastKillAward, 3000);

  // With seconds still to go until the start the boss counts as not started, and cdTime becomes
  // now + 5 * 1000. With zero, as above, it has started and the 60 seconds left become the end
  // moment. The pushes do not move the clock, so one reading serves both.
  push(Mod_Boss::GET_BOSS_CD_TIME, Body::cd(5, 60));
  EXPECT_EQ(boss.state, WorldBossData::BOSS_STATUS_UNSTART);
  EXPECT_EQ(boss.cdTime, now + 5000);
}

TEST_F(WorldBossDataTest, PushesWithoutACurrentBossOrCutShortChangeNothingAndAreNotHeard) {
  // Sends the body less `cut` bytes and tells whether the record's listeners ran.
  const auto heard = [&](const core::ActionRecord& record, const Body& body, std::size_t cut) {
    int count = 0;
    const core::DataListener counted([&count] { ++count; });
    // The listener holds a reference to the local count, so it has to be cancelled before the
    // lambda returns. The marker push uses a record that is not among the cases and so does not
    // raise the count.
    data.patch(record, counted);
    std::vector<std::uint8_t> bytes = body.bytes();
    bytes.resize(bytes.size() - cut);
    server.send(support::replyFrame(record.protocol_res, bytes));
    push(Mod_Boss::PLAYER_DEATH_REBIRTH, Body().i32(0));
    data.cancelPatch(record, counted);
    return count > 0;
  };
  // One whole body for each push that needs a current boss. Cutting a single byte leaves the last
  // field incomplete, which is enough to have the body refused.
  const struct {
    const char* what;
    const core::ActionRecord& record;
    Body body;
  } cases[] = {
      {"timing", Mod_Boss::GET_BOSS_CD_TIME, Body::cd(0, 60)},
      {"life", Mod_Boss::get_world_boss_data,
       Body().guid("b1").i32(1).i32(5).i32(9).guid(core::DataUtils::GUID_INVALID)},
      {"ranking", Mod_Boss::get_defeat_record_list, Body().i32(1).row("甲", 5, 1.5F, 2)},
      {"own damage", Mod_Boss::updateselfhurt, Body().row("甲", 5, 1.5F, 2)},
      {"revive", Mod_Boss::reset_death_cd, Body().guid(kOther).i32(3)},
  };
  // The order of the three passes matters: this one must run before enter() makes a boss current.
  // The last pass sends the same bodies whole with a boss in place, which proves that the earlier
  // refusals came from the missing boss or the cut and not from a malformed body.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(heard(c.record, c.body, 0)) << "no boss is current";
  }
  BossInfo& boss = enter();
  // A copy, not a reference, so that the record can be compared with its state before the cut
  // pushes.
  const BossInfo before = boss;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(heard(c.record, c.body, 1)) << "a cut body";
  }
  EXPECT_EQ(boss.state, before.state);
  EXPECT_EQ(boss.life, before.life);
  EXPECT_TRUE(boss.recordList.empty());
  EXPECT_EQ(boss.selfHurt.hurt, 0);
  EXPECT_TRUE(boss.fuhuoList.empty());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(heard(c.record, c.body, 0));
  }
}

TEST_F(WorldBossDataTest, TheRankingReplacesTheBossRowsInOrderAndACountPastTheBodyIsDropped) {
  BossInfo& boss = enter();
  push(Mod_Boss::get_defeat_record_list,
       Body().i32(2).row("<b>甲</b>", 500, 12.345F, 10).row("乙", 300, 7.5F, 0));
  ASSERT_EQ(boss.recordList.size(), 2u);
  EXPECT_EQ(boss.recordList[0].name, "<b>甲</b>") << "kept as sent, escaped where shown";
  EXPECT_EQ(boss.recordList[0].hurt, 500);
  // The rate becomes text with two decimals. The nearest float to 12.345 lies slightly above it,
  // so it rounds up to 12.35.
  EXPECT_EQ(boss.recordList[0].rate, "12.35");
  EXPECT_EQ(boss.recordList[0].money, "<font color='#00FF00'>10</font>");
  EXPECT_EQ(boss.recordList[1].name, "乙");

  // Three rows would need 4 + 3 * 44 = 136 bytes, but only 48 arrive. The push is dropped as a
  // whole and the two rows from before stay, whereas a count of zero below is valid and empties
  // the list.
  quiet(Mod_Boss::get_defeat_record_list, Body().i32(3).row("丙", 1, 1, 1));
  EXPECT_EQ(boss.recordList.size(), 2u) << "three rows announced, one sent";
  push(Mod_Boss::get_defeat_record_list, Body().i32(0));
  EXPECT_TRUE(boss.recordList.empty());

  push(Mod_Boss::updateselfhurt, Body().row("自己", 42, 0.5F, 7));
  EXPECT_EQ(boss.selfHurt.name, "自己");
  EXPECT_EQ(boss.selfHurt.hurt, 42);
  EXPECT_EQ(boss.selfHurt.rate, "0.50");
}

TEST_F(WorldBossDataTest, RevivePushesKeepTheOwnTimeAndQueueOtherPlayers) {
  // The own revive time is stored in milliseconds in the model, not in the boss record, so it
  // needs no current boss.
  push(Mod_Boss::PLAYER_DEATH_REBIRTH, Body().i32(30));
  EXPECT_EQ(model->rebithTime(), 30000) << "kept without a boss";

  BossInfo& boss = enter();
  loop.advance(700);
  // The own guid is not queued and its listeners do not run, which is why this push goes through
  // quiet().
  quiet(Mod_Boss::reset_death_cd, Body().guid(kOwn).i32(30));
  EXPECT_TRUE(boss.fuhuoList.empty()) << "the own player's";
  push(Mod_Boss::reset_death_cd, Body().guid(kOther).i32(30));
  push(Mod_Boss::reset_death_cd, Body().guid(kOther).i32(0));
  ASSERT_EQ(boss.fuhuoList.size(), 2u);
  EXPECT_EQ(boss.fuhuoList[0].guid, kOther);
  // The moment is now + 30 * 1000 and 500 ms on top. Zero seconds give the moment 0 instead of now
  // + 500, and a second push for the same guid is appended rather than merged.
  EXPECT_EQ(boss.fuhuoList[0].moment, loop.getTimer() + 30500);
  EXPECT_EQ(boss.fuhuoList[1].moment, 0);
}

TEST_F(WorldBossDataTest, OnlyOpenOneOpensTheEvent) {
  // A 2 leaves the event closed just like a 0, while the scene number is stored in each case.
  const std::pair<int, bool> cases[] = {{1, true}, {2, false}, {0, false}};
  for (const auto& [open, shown] : cases) {
    push(Mod_Boss::ACTIVITY_SWITCH, Body().i32(open).i32(12));
    EXPECT_EQ(ctrl->isOpen(), shown) << open;
    EXPECT_EQ(model->BossScene(), 12);
  }
}

TEST_F(WorldBossDataTest, TheFightRequestCarriesTheGroupIdAsZeroFilledHexText) {
  const BossInfo& boss = enter();
  ASSERT_EQ(data.call(Mod_Boss::fight_world_boss, {}, {0, boss.bossGroupId}),
            core::CallResult::Sent);
  const auto bodies = support::sentBodies(loop, server, 400, 7 + 21);
  ASSERT_EQ(bodies.size(), 1u);
  const std::vector<std::uint8_t> bytes = bodies[0].bytes();
  // The leading 0 takes one byte and the group id a field of 20, so its text starts at index 1 and
  // the rest stays zero.
  std::vector<std::uint8_t> expected(21, 0);
  expected[1] = '3';
  expected[2] = 'e';
  expected[3] = '9';
  EXPECT_EQ(bytes, expected);

  // The mission fight shares the number but not the repeat guard's key.
  loop.advance(201);
  // The 201 ms take the first fight request out of the repeat guard. The two calls here then fall
  // on the same instant, so a guard keyed on the shared number 400 would refuse the second.
  EXPECT_EQ(data.call(mission::Mod_Mission::Fight_Monster, {}, {0, std::string("1")}),
            core::CallResult::Sent);
  EXPECT_EQ(data.call(Mod_Boss::fight_world_boss, {}, {0, boss.bossGroupId}),
            core::CallResult::Sent);
}

}  // namespace
}  // namespace timedevent
