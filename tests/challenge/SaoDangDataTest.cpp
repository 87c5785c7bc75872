/*
 * Feeds update bodies to the sweep model and checks what each one changes. An update carries a
 * mode and a set of optional fields; bodyOf turns a readable Update into those bytes and the
 * fixture's parse hands them to the model. State carries over from one update to the next, so many
 * tests send several in a row and check what an absent field leaves alone. The fixture provides
 * the player, pet, labels and item that the award texts are looked up from.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "challenge/Mod_SaoDang.h"
#include "challenge/SaoDangData.h"
#include "character/PetData.h"
#include "character/PlayerData.h"
#include "core/utils/LangManager.h"
#include "devserver/SweepUpdateWriter.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"
#include "support/ConnectedFixture.h"
#include "support/ReplyFrame.h"

namespace challenge {
namespace {

using devserver::SweepUpdateWriter;
using Update = SweepUpdateWriter::Update;

constexpr const char* kPlayer = "00000000000000a1";
constexpr const char* kPet = "00000000000000c7";
constexpr int kItem = 12040001;

// The byte order is set before writing because it applies to each write, and the position goes
// back to 0 because writing leaves it at the end, where the parser would find nothing to read.
platform::ByteArray bodyOf(const Update& update) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  SweepUpdateWriter::write(body, update);
  body.setPosition(0);
  return body;
}

// The sweep model of a connected data root, with the own player, one own pet, the reward
// labels and one item of the configuration.
class SaoDangDataTest : public support::ConnectedFixture {
 protected:
  void SetUp() override {
    ConnectedFixture::SetUp();
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="1"><text><![CDATA[银币]]></text></Lang>
      <Lang id="2"><text><![CDATA[元宝]]></text></Lang>
    </Langs></Language>)"));
    // The XML attribute decodes to a name with a bare angle bracket. Like the player's name below,
    // it shows whether the model escapes text before it puts it into markup.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><commonitems><item id="12040001" name="幸运&lt;石" color="00aeef" icon="luck"/>)"
        R"(</commonitems></Config>)");
    items::ItemType::init();
    const auto player = data.player();
    player->playerId = kPlayer;
    player->roleInfo.name = "张<三>";
    pet = character::PetData::newPet();
    pet->guid = kPet;
    pet->info.name = "小白";
    // The pet list is static and outlives the test, so TearDown takes the pet out of slot 0 again.
    character::PetData::addPet(character::PetData::PET_VECTOR_LIST, pet, 0, true);
  }
  void TearDown() override {
    character::PetData::delPet(character::PetData::PET_VECTOR_LIST, 0, true);
  }
  void parse(const Update& update) {
    platform::ByteArray body = bodyOf(update);
    sweep->updateSaoDang(body);
  }
  void setActionPoints(std::int64_t points) { data.player()->roleInfo.actionPoint = points; }

  std::shared_ptr<SaoDangData> sweep = data.saoDang();
  character::PetPtr pet;
};

TEST_F(SaoDangDataTest, AnEmptyUpdateOnlyClearsTheEnd) {
  parse({.mode = 0, .group = -1});
  ASSERT_TRUE(sweep->bSaoDangEnd);
  // Set by hand, so that a flag left alone can be told from one that was cleared.
  sweep->isSaoDanging = true;
  parse({.mode = 0});
  EXPECT_FALSE(sweep->bSaoDangEnd);
  EXPECT_TRUE(sweep->isSaoDanging);
  // The group from the first update survives the second, although the end flag that came with it
  // does not.
  EXPECT_EQ(sweep->groupIndex, -1);
  EXPECT_EQ(sweep->_fightingNum, 2010);
}

TEST_F(SaoDangDataTest, TheStopBitSetsOnlyTheFlagOfTheUpdatesMode) {
  struct Case {
    int mode;
    int stop;
    bool normal;
    bool hero;
  };
  // The low bit decides: 0 and 2 leave the sweep running, 1 stops it. A stop field of 0 is not the
  // same as no field, which would leave the flag as it was.
  for (const Case& c : {Case{0, 0, true, false}, Case{0, 2, true, false}, Case{0, 1, false, false},
                        Case{1, 0, false, true}, Case{1, 1, false, false}}) {
    // Both flags start off, so a flag set for the wrong mode would show.
    sweep->isSaoDanging = false;
    sweep->isHeroSaoDanging = false;
    parse({.mode = c.mode, .stop = c.stop});
    EXPECT_EQ(sweep->isSaoDanging, c.normal) << c.mode << " " << c.stop;
    EXPECT_EQ(sweep->isHeroSaoDanging, c.hero) << c.mode << " " << c.stop;
  }
}

TEST_F(SaoDangDataTest, GroupZeroOfAnEliteUpdateIsOneAndGroupMinusOneEndsEitherKind) {
  // Each row gives the mode, the group sent, the group stored and the end flag. Group 0 is stored
  // as 1 only in mode 1; -1 is kept as it is and ends the sweep in both modes.
  for (const auto& [mode, group, stored, end] :
       {std::tuple{1, 0, 1, false}, {0, 0, 0, false}, {1, -1, -1, true}, {0, -1, -1, true},
        {0, 3, 3, false}}) {
    parse({.mode = mode, .group = group});
    EXPECT_EQ(sweep->groupIndex, stored) << mode << " " << group;
    EXPECT_EQ(sweep->bSaoDangEnd, end) << mode << " " << group;
  }
}

TEST_F(SaoDangDataTest, FieldsFollowTheirBitsAndTheLastUpdateNamesItsMission) {
  parse({.mode = 0,
         .speedUp = 3,
         .autoSell = 1,
         .modeField = 9,
         .missionId = 1101,
         .remainCount = 4,
         .round = 2});
  // The values 3 and 1 both have the low bit set and turn their flags on. The 2 sent for autoSell
  // further down lacks it and turns that flag off.
  EXPECT_TRUE(sweep->isAccing);
  EXPECT_TRUE(sweep->isAutoSell);
  EXPECT_EQ(sweep->missionId, 1101);
  EXPECT_EQ(sweep->_fightingNum, 4);
  EXPECT_EQ(sweep->roundIndex, 2);
  EXPECT_EQ(sweep->lastResId, 1101);
  parse({.mode = 1, .autoSell = 2});
  EXPECT_FALSE(sweep->isAutoSell);
  EXPECT_EQ(sweep->lastMode, 1);
  // lastResId describes the latest update alone, so one without a mission empties it, while
  // missionId keeps the last value sent.
  EXPECT_EQ(sweep->lastResId, std::nullopt);
  EXPECT_EQ(sweep->missionId, 1101);
}

TEST_F(SaoDangDataTest, DeadlinesCountDownOnTheLoopsClockAndStopAtZero) {
  // Lands 0.4 s past a whole second whatever the timer shows: at 250 it advances 1150, to 1400.
  // The 2.5 s that follow then cross exactly two second boundaries, so 10 becomes 8 and 3 becomes
  // 1. Starting at 0.6 s they would cross three.
  loop.advance(1000 - loop.getTimer() % 1000 + 400);  // 0.4 s into a second
  parse({.mode = 0, .coolDown = 10, .remainTime = 3});
  EXPECT_EQ(sweep->coolLifeTime(), 10u);
  EXPECT_EQ(sweep->lifeTime(), 3);
  loop.advance(2500);
  EXPECT_EQ(sweep->coolLifeTime(), 8u);
  EXPECT_EQ(sweep->lifeTime(), 1);
  loop.advance(20000);
  EXPECT_EQ(sweep->lifeTime(), 0);
  // The value is unsigned, so subtracting past the deadline would give a huge number instead of 0.
  EXPECT_EQ(sweep->coolLifeTime(), 0u) << "a passed cool-down does not wrap round";
}

TEST_F(SaoDangDataTest, AnAwardNamesItsUnitsAndRewards) {
  parse({.mode = 0,
         .group = 1,
         .round = 0,
         .award = SweepUpdateWriter::Award{
             {{kPlayer, 30}, {kPet, 20}, {"00000000000000ff", 5}},
             {{0, 100}, {1, 2}, {kItem, 3}, {12049999, 1}}}});
  ASSERT_EQ(sweep->msgList.rounds.size(), 1u);
  const SaoDangData::GroupEntry& group = sweep->msgList.rounds[0].data.at(0);
  EXPECT_EQ(group.id, 1);
  EXPECT_FALSE(group.name);
  std::vector<std::pair<std::string, int>> exp;
  for (const auto& entry : group.data.exp) exp.emplace_back(entry.name, entry.exp);
  // The two known guids become names, with the player's escaped. The unknown one keeps its 5
  // points under an empty name instead of being dropped.
  EXPECT_EQ(exp, (std::vector<std::pair<std::string, int>>{
                     {"张&lt;三&gt;", 30}, {"小白", 20}, {"", 5}}));
  std::vector<std::tuple<std::string, std::string, int>> rewards;
  for (const auto& entry : group.data.obj) rewards.emplace_back(entry.name, entry.color, entry.count);
  // Kinds 0 and 1 take their names from language entries 1 and 2. A configured item becomes a link
  // that carries its id, with the name escaped and the colour from the configuration; an unknown
  // id gets a not-found text in white.
  EXPECT_EQ(rewards, (std::vector<std::tuple<std::string, std::string, int>>{
                         {"银币", "00ff00", 100},
                         {"元宝", "ffff00", 2},
                         {"<u><font><a href='event:12040001'>幸运&lt;石</a></font></u>", "00aeef", 3},
                         {"物品：12049999(未找到)", "ffffff", 1}}));
  EXPECT_TRUE(sweep->msgListHero.empty());
}

TEST_F(SaoDangDataTest, NormalAwardsGoToTheirRoundAndGroupInTheOrderMade) {
  const SweepUpdateWriter::Award silver{{}, {{0, 1}}};
  parse({.mode = 0, .group = 1, .round = 0, .award = silver});
  parse({.mode = 0, .group = 2, .award = silver});   // the round last sent
  parse({.mode = 0, .group = -1, .award = SweepUpdateWriter::Award{{}, {{0, 7}}}});
  // Group 1 already exists in round 0, so its content is replaced where it stands: the order stays
  // 1, 2, -1 and the count becomes 9.
  parse({.mode = 0, .group = 1, .award = SweepUpdateWriter::Award{{}, {{0, 9}}}});  // replaces
  parse({.mode = 0, .group = 1, .round = 1, .award = silver});
  ASSERT_EQ(sweep->msgList.rounds.size(), 2u);
  std::vector<int> groups;
  for (const auto& group : sweep->msgList.rounds[0].data) groups.push_back(group.id);
  EXPECT_EQ(groups, (std::vector<int>{1, 2, -1}));
  EXPECT_EQ(sweep->msgList.rounds[0].data[0].data.obj.at(0).count, 9);
  EXPECT_EQ(sweep->msgList.rounds[1].id, 1);
}

TEST_F(SaoDangDataTest, EliteAwardsShareARowTwoByTwoAndTakeTheHeadMissionsName) {
  sweep->missionList = {{2101, "英雄一"}, {2102, "英雄二"}};
  const SweepUpdateWriter::Award award{{}, {{0, 1}}};
  std::vector<int> rows;
  for (const int group : {0, -1, 0, -1}) {
    parse({.mode = 1, .group = group, .award = award});
    rows.push_back(sweep->msgListHero.rounds.back().id);
  }
  // The row is the number of earlier awards divided by two: awards 0 to 3 give 0, 0, 1, 1. After
  // four awards roundIndex is therefore 2.
  EXPECT_EQ(rows, (std::vector<int>{0, 0, 1, 1}));
  EXPECT_EQ(sweep->msgListHero.rounds[0].data[0].name, "英雄一");
  EXPECT_EQ(sweep->roundIndex, 2);
  // A round sent with the award is used, then the row follows the award count again.
  parse({.mode = 1, .group = 0, .round = 7, .award = award});
  EXPECT_EQ(sweep->msgListHero.rounds.back().id, 7);
  // Five awards divided by two is still 2, so the explicit 7 named one row without moving the
  // count.
  EXPECT_EQ(sweep->roundIndex, 2);
  // With no head mission left, the award is still listed but has no name.
  sweep->missionList.clear();
  parse({.mode = 1, .group = -1, .award = award});
  EXPECT_FALSE(sweep->msgListHero.rounds.back().data.back().name);
  EXPECT_TRUE(sweep->msgList.empty());
}

TEST_F(SaoDangDataTest, TheRewardCountIsASignedByte) {
  // As a signed byte 128 is -128 and 255 is -1, so both give no rewards, though the award itself
  // is still listed.
  for (const auto& [count, entries] : {std::pair{127, 127u}, {128, 0u}, {255, 0u}}) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    // Written by hand so that the count byte can disagree with the entries. The body is the mode,
    // a mask with only the award bit, a unit count of 0, the reward count and then 127 entries of
    // 8 bytes, whatever the count says.
    body.writeInt(0);
    body.writeInt(1 << SaoDangData::SAODANG_UPDATE_AWARD);
    body.writeInt(0);
    body.writeByte(count);
    for (int i = 0; i < 127; ++i) {
      body.writeInt(0);
      body.writeInt(i);
    }
    body.setPosition(0);
    sweep->updateSaoDang(body);
    ASSERT_FALSE(sweep->msgList.empty()) << count;
    EXPECT_EQ(sweep->msgList.rounds.back().data.back().data.obj.size(), entries) << count;
  }
}

TEST_F(SaoDangDataTest, AShortOrOvercountedBodyChangesNothing) {
  const Update full{.mode = 0,
                    .stop = 0,
                    .coolDown = 5,
                    .group = 2,
                    .missionId = 1101,
                    .remainCount = 3,
                    .round = 1,
                    .award = SweepUpdateWriter::Award{{{kPlayer, 30}}, {{0, 100}}}};
  const std::vector<std::uint8_t> bytes = bodyOf(full).bytes();
  // Cuts from a single byte up to the whole body. Many of these still hold a complete stop, group
  // or mission field before the data runs out.
  for (std::size_t cut = 1; cut <= bytes.size(); ++cut) {
    platform::ByteArray body(std::vector<std::uint8_t>(bytes.begin(), bytes.end() - cut));
    body.setEndian(platform::Endian::Little);
    EXPECT_THROW(sweep->updateSaoDang(body), platform::EndOfDataError) << cut;
  }
  // Each count raised past what the body holds.
  for (const std::size_t at : {bytes.size() - 9 - 24 - 4, bytes.size() - 9}) {
    std::vector<std::uint8_t> raised = bytes;
    // A reward takes 8 bytes behind a one-byte count, so that count lies 9 bytes from the end. The
    // unit count is a 4-byte int ahead of one 24-byte unit, and this raises its low byte to 5.
    raised[at] = at == bytes.size() - 9 ? 2 : 5;
    platform::ByteArray body(raised);
    body.setEndian(platform::Endian::Little);
    EXPECT_THROW(sweep->updateSaoDang(body), platform::EndOfDataError) << at;
  }
  // The valid stop field of 0 would have set this flag, so the model may take over values only
  // after the entire body has been read.
  EXPECT_FALSE(sweep->isSaoDanging);
  EXPECT_EQ(sweep->missionId, 0);
  EXPECT_EQ(sweep->groupIndex, 0);
  EXPECT_EQ(sweep->coolLifeTime(), 0u);
  EXPECT_TRUE(sweep->msgList.empty());
}

TEST_F(SaoDangDataTest, RoundsFollowTheActionPoints) {
  setActionPoints(14);
  // A round costs 5 points and parts of a round do not count: 14 points give 2 rounds and 4 give
  // none.
  EXPECT_EQ(sweep->MaxSaoDangTimes(), 2);
  setActionPoints(4);
  EXPECT_EQ(sweep->MaxSaoDangTimes(), 0);
  // With 4 points, less than one round, the ALL mode is refused but the TIME mode is allowed.
  EXPECT_FALSE(sweep->checkActionPointEnough(SaoDangData::SAODANG_MODE_ALL, 3));
  EXPECT_TRUE(sweep->checkActionPointEnough(SaoDangData::SAODANG_MODE_TIME, 3));
  setActionPoints(5);
  EXPECT_TRUE(sweep->checkActionPointEnough(SaoDangData::SAODANG_MODE_ALL, 0));
}

TEST_F(SaoDangDataTest, RequestsTravelAsTwentyBytesAndAPushRunsTheParserBeforeItsListeners) {
  ASSERT_EQ(data.call(Mod_SaoDang::SAO_DANG_ACTION, {},
                      {SaoDangData::SAODANG_REQUEST_BEGIN, -1, 1, 1101, -1}, false),
            core::CallResult::Sent);
  // Without the guard's record a second request goes out at once.
  ASSERT_EQ(data.call(Mod_SaoDang::SAO_DANG_ACTION, {},
                      {SaoDangData::SAODANG_REQUEST_STOP, -1, -1, 1101, -1}, false),
            core::CallResult::Sent);
  // Two requests of 27 bytes: a 7-byte header and five 4-byte ints each.
  ASSERT_TRUE(server.waitForBytes(loop, 2 * 27));
  const auto requests = support::splitRequests(server.received());
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].number, 405);
  // Little-endian ints in the order of the call: 1101 is 0x044d and travels as 4d 04 00 00, and -1
  // as four ff bytes.
  EXPECT_EQ(requests[0].body.bytes(),
            (std::vector<std::uint8_t>{0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0x4d, 0x04,
                                       0, 0, 0xff, 0xff, 0xff, 0xff}));
  EXPECT_EQ(requests[1].body[0], SaoDangData::SAODANG_REQUEST_STOP);

  bool sawRunning = false;
  // Reads the model from inside the listener. It can see a running sweep only if the parser has
  // already stored the update.
  const core::DataListener listener([&] { sawRunning = sweep->isSaoDanging; });
  data.patch(Mod_SaoDang::SAO_DANG_UPDATE, listener);
  server.send(support::replyFrame(406, bodyOf({.mode = 0, .stop = 0}).bytes()));
  ASSERT_TRUE(loop.runUntil([&] { return sawRunning; }, support::FakeGameServer::kWait));
  // The listener refers to a local flag, so it is removed before the test returns.
  data.cancelPatch(Mod_SaoDang::SAO_DANG_UPDATE, listener);
}

}  // namespace
}  // namespace challenge
