/*
 * Feeds mission replies to the data model and checks what the controller hands on to the
 * interface. Most tests build a body byte by byte, send it through a fake server on a real
 * connection, and wait until the listeners of that reply have run before asserting. Replies 120
 * and 103 have other users too, so the model takes one as its own only while a create or enter
 * request is marked as outstanding, and each such reply uses up the mark. The truncation test
 * skips the connection and calls the readers directly. Expected names, prices and icons come from
 * the configuration that SetUp installs.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "WarReportFixture.h"
#include "battle/WarData.h"
#include "character/DetailBytes.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "character/PlayerInfo.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "launcher/URI.h"
#include "mission/MissionController.h"
#include "mission/MissionData.h"
#include "mission/Mod_Mission.h"
#include "platform/core/Loop.h"
#include "support/ConnectedFixture.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"

namespace mission {
namespace {

using Bytes = testing_character::DetailBytes;
using BoxItem = MissionData::BoxItem;

// Each entry holds four values: an int32 id and three single bytes, 7 bytes behind the 4-byte
// count. Shorter inner lists would be read out of bounds.
Bytes missionList(const std::vector<std::vector<int>>& entries) {
  Bytes bytes;
  bytes.i32(static_cast<std::int32_t>(entries.size()));
  for (const auto& entry : entries) {
    bytes.i32(entry[0]).i8(entry[1]).i8(entry[2]).i8(entry[3]);
  }
  return bytes;
}

// Mission and town entries share this layout, so a test tells them apart only by whether an enter
// request is outstanding.
Bytes enterReply(int result, int id, int passed, float x, float y) {
  Bytes bytes;
  bytes.i8(result).i32(id).i8(passed).f32(x).f32(y).guid("own-guid");
  return bytes;
}

// Four int32 values, 16 bytes, with the first pass flag as wide as the rest, unlike the single
// byte in the enter reply.
Bytes passReward(int passed, int score, int grade, int box) {
  Bytes bytes;
  bytes.i32(passed).i32(score).i32(grade).i32(box);
  return bytes;
}

// The reward count takes one byte and each reward 8, so an empty box is 5 bytes and one with two
// rewards 21.
Bytes box(int id, const std::vector<std::pair<int, int>>& rewards) {
  Bytes bytes;
  bytes.i32(id).i8(static_cast<int>(rewards.size()));
  for (const auto& [reward, count] : rewards) bytes.i32(reward).i32(count);
  return bytes;
}

// The module's replies over a real connection, with the data and controller of the registry.
class MissionDataTest : public support::ConnectedFixture {
 protected:
  // The configuration and URIs are set up first, as the controllers work from them. The controller
  // registry is a singleton, so it is given this test's data before the mission controller is
  // taken from it.
  void SetUp() override {
    fixture::configure();
    launcher::URI::analyze();
    ctrl.init(&data);
    missionCtrl = ctrl.missionCtrl();
    ConnectedFixture::SetUp();
  }

  // Sends the reply and waits until the record's listeners ran.
  void serve(const core::ActionRecord& record, const std::vector<std::uint8_t>& body) {
    // The listener is patched before the reply goes out, so the wait below cannot miss it. It is
    // held in a variable because cancelPatch needs the same object again; left in place it would
    // point at a dead counter.
    int heard = 0;
    const core::DataListener listener([&heard] { ++heard; });
    data.patch(record, listener);
    server.send(support::replyFrame(record.protocol_res, body));
    ASSERT_TRUE(loop.runUntil([&] { return heard > 0; }, support::FakeGameServer::kWait));
    data.cancelPatch(record, listener);
  }
  void serve(const core::ActionRecord& record, Bytes bytes) { serve(record, bytes.body.bytes()); }
  // The one request the server received since the last look: its number and body.
  void expectSent(int number, Bytes body) {
    // A request carries 7 bytes of framing besides its body. Clearing what was received lets the
    // next call count only later requests.
    const std::vector<std::uint8_t>& expected = body.body.bytes();
    ASSERT_TRUE(server.waitForBytes(loop, 7 + expected.size()));
    const auto requests = support::splitRequests(server.received());
    server.clearReceived();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].number, number);
    EXPECT_EQ(requests[0].body.bytes(), expected);
  }

  // One instance for the whole process, so every test must bind it to its own data through init.
  core::Controller& ctrl = core::Controller::getInstance();
  std::shared_ptr<MissionData> mission = data.mission();
  std::shared_ptr<MissionController> missionCtrl;
};

TEST_F(MissionDataTest, MissionListOfSevenByteEntriesGivesTheChoosersRecords) {
  // The controller must read the same model that the replies fill; otherwise the later checks
  // through either one would say nothing about the other.
  ASSERT_EQ(missionCtrl->ownData, mission);
  // Before any list: mission 1, no grade letter, three monsters.
  const auto initial = missionCtrl->openMission();
  ASSERT_EQ(initial.size(), 1u);
  EXPECT_EQ(initial[0].id, 1);
  EXPECT_EQ(initial[0].status, 0);
  EXPECT_EQ(initial[0].rank, "");
  EXPECT_FALSE(initial[0].isPractice);
  EXPECT_EQ(initial[0].monsterLen, 3);

  Bytes list = missionList({{1101, 0, 0, 2}, {1102, 1, 3, 2}, {1103, 0, 6, 0}});
  EXPECT_EQ(list.body.length(), 4u + 3 * 7);
  serve(Mod_Mission::Get_Mission_List, list);
  // The model's entry has five fields and the wire only four values: the fourth field stays 0 and
  // the last byte lands in the fifth, so {1102, 1, 3, 2} becomes {1102, 1, 3, 0, 2}.
  EXPECT_EQ(mission->missionList(),
            (std::vector<MissionData::Entry>{
                {1101, 0, 0, 0, 2}, {1102, 1, 3, 0, 2}, {1103, 0, 6, 0, 0}}));
  const auto records = missionCtrl->openMission();
  ASSERT_EQ(records.size(), 3u);
  // The third value selects the letter: 0 gives A, 3 gives C and 6 gives no letter at all.
  EXPECT_EQ(records[0].rank, "A");  // not graded counts as A
  EXPECT_EQ(records[1].rank, "C");
  EXPECT_EQ(records[2].rank, "");
  EXPECT_TRUE(records[1].isPractice);
  // Mission 1101 has the icon "-1" in the configuration, which does not count as a boss icon.
  EXPECT_EQ(records[0].isBoss, 0);
  EXPECT_EQ(records[1].isBoss, 1);  // it has a boss icon
  EXPECT_EQ(records[1].iconUrl,
            launcher::URI::missionIconUrl() + "boss_1" + launcher::URI::MOVIE_SUFFIX);
  // The configuration lists no monsters for 1102, so this three does not come from there.
  EXPECT_EQ(records[1].monsterLen, 3);

  const auto hero = missionCtrl->openHeroMission();
  ASSERT_EQ(hero.records.size(), 3u);
  EXPECT_EQ(hero.records[0].isFinished, 0);
  EXPECT_EQ(hero.records[0].rank, "A");
  EXPECT_EQ(hero.records[1].isFinished, 1);
  // The remaining refreshes are the last byte of the entry. The additional ones come from the VIP
  // table, where level 0 grants none.
  EXPECT_EQ(hero.records[1].remainBuyTimes, 2);
  EXPECT_EQ(hero.records[1].buyPrice, 30);
  EXPECT_EQ(hero.records[1].allBuyTimes, 0);
  EXPECT_FALSE(hero.records[1].isVip3);
  EXPECT_TRUE(hero.canSaoDang);
  // Only the first entry has status 0 and refreshes left.
  EXPECT_EQ(missionCtrl->getRefreshAllHeroMissionCost(), 30);

  // The level is changed without a new list reply: the records are built on each call, so the
  // three refreshes of VIP level 3 show up at once.
  data.player()->vipLevel = 3;
  EXPECT_EQ(missionCtrl->openHeroMission().records[0].allBuyTimes, 3);
  EXPECT_TRUE(missionCtrl->openHeroMission().records[0].isVip3);
}

TEST_F(MissionDataTest, HeroTownsAreTheOpenTownsOfKindZeroFromLevelTwenty) {
  // Level 30 also opens the first town, whose lock of -1 fails the lower bound of twenty, and the
  // kind-1 town with lock 25, which only its kind rules out.
  data.player()->roleInfo.level = 30;
  std::vector<std::string> names;
  for (const auto* town : missionCtrl->getOpenedHeroMissionTownList())
    names.push_back(town->at("name"));
  // Lock 15 is too low, 40 not open yet, the kind-1 town never counts.
  EXPECT_EQ(names, (std::vector<std::string>{"长安城"}));
}

TEST_F(MissionDataTest, CreateSetsTheOwnRunOnSuccessAndLeavingEndsIt) {
  // Sending the request marks a creation as outstanding, so the reply below is accepted without a
  // call to expectCreate.
  ASSERT_TRUE(missionCtrl->createMission(1101, 1));
  expectSent(125, Bytes().i32(1101).i32(1));

  serve(Mod_Mission::Create_Mission, Bytes().i32(Mod_Mission::SUCCESS).i32(77));
  EXPECT_EQ(missionCtrl->result(), Mod_Mission::SUCCESS);
  EXPECT_EQ(missionCtrl->serverMissionId(), 77);
  EXPECT_TRUE(missionCtrl->isSelfInMission());
  // A 120 with no creation out is the family war's: the own run stays. The box reply after it
  // shows that it has been handled.
  server.send(support::replyFrame(Mod_Mission::Create_Mission.protocol_res,
                                  Bytes().i32(0).i32(78).body.bytes()));
  // Replies are handled in the order sent, so once this one has been heard the unrequested 120
  // before it has been read too.
  serve(Mod_Mission::SHOW_REWARD, box(8, {}));
  EXPECT_TRUE(missionCtrl->isSelfInMission());
  EXPECT_EQ(missionCtrl->serverMissionId(), 77);
  // Marks a creation as outstanding without sending a request. Result 0 is a failure here and ends
  // the run, although run 77 was active.
  mission->expectCreate();
  serve(Mod_Mission::Create_Mission, Bytes().i32(0).i32(78));
  EXPECT_FALSE(missionCtrl->isSelfInMission());
  mission->expectCreate();
  serve(Mod_Mission::Create_Mission, Bytes().i32(Mod_Mission::SUCCESS).i32(79));
  EXPECT_TRUE(missionCtrl->isSelfInMission());
  // The first value is the town the player returns to, the other two the position there.
  serve(Mod_Mission::Leave_Mission, Bytes().i32(1).f32(300).f32(420));
  EXPECT_FALSE(missionCtrl->isSelfInMission());
  EXPECT_EQ(data.player()->townId, 1);

  // Ids below 1 are not sent.
  EXPECT_FALSE(missionCtrl->createMission(0, 1));
  EXPECT_FALSE(missionCtrl->createMission(1101, 0));
  // Gives a request that was sent by mistake time to reach the server before its buffer is
  // checked.
  loop.advance(300);
  EXPECT_EQ(server.receivedSize(), 0u);
}

TEST_F(MissionDataTest, EnterReplyChangesTheMissionOnlyForAnEnterMissionSent) {
  // No enter request is out, so only the town side reads this reply, and the mission keeps its
  // server id 0 and pass flag 0.
  serve(Mod_Mission::Enter_Mission, enterReply(0, 5, 1, 10, 20));  // a town entry
  EXPECT_EQ(data.player()->townId, 5);
  EXPECT_EQ(mission->serverMissionId, 0);
  EXPECT_EQ(mission->isPass, 0);
  EXPECT_FALSE(missionCtrl->enterMission(200, 420));  // no mission created yet

  // The mark stands in for a create request, so the server's buffer stays empty and expectSent
  // finds the enter request alone.
  mission->expectCreate();
  serve(Mod_Mission::Create_Mission, Bytes().i32(Mod_Mission::SUCCESS).i32(77));
  ASSERT_TRUE(missionCtrl->enterMission(200, 420));
  // The id sent is the 77 from the create reply, not the configured mission id.
  expectSent(102, Bytes().i32(77).f32(200).f32(420));

  const int town = data.player()->townId;
  serve(Mod_Mission::Enter_Mission, enterReply(0, 77, 1, 300, 450));
  EXPECT_EQ(data.player()->townId, town);  // the town entry's reader left it alone
  EXPECT_EQ(missionCtrl->result(), Mod_Mission::SUCCESS);
  EXPECT_TRUE(missionCtrl->isPass());
  EXPECT_FALSE(missionCtrl->isAutoExit());
  // The reply's 300 becomes 300 × 0.75 = 225.
  EXPECT_EQ(data.player()->avatarInfo->x(), 225);  // scene pixels
  // The next 103 is a town entry's again.
  serve(Mod_Mission::Enter_Mission, enterReply(5, 9, 0, 0, 0));
  EXPECT_EQ(missionCtrl->result(), Mod_Mission::SUCCESS);

  // Marks an entry as outstanding again. Result 5 now reaches the mission and asks for the
  // automatic exit, while the same result a moment ago was left to the town side.
  ASSERT_TRUE(missionCtrl->enterMission(200, 420));
  serve(Mod_Mission::Enter_Mission, enterReply(5, 77, 0, 300, 450));
  EXPECT_EQ(missionCtrl->result(), 5);
  EXPECT_TRUE(missionCtrl->isAutoExit());
}

TEST_F(MissionDataTest, EveryReportIsReadIntoAFreshModel) {
  EXPECT_EQ(missionCtrl->warData(), nullptr);
  serve(Mod_Mission::Fight_Monster, battle::fixture::war().bytes());
  const auto first = missionCtrl->warData();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->winId, battle::fixture::kAttackerTeam);
  EXPECT_EQ(missionCtrl->warStatus(), Mod_Mission::SUCCESS);
  serve(Mod_Mission::Fight_Monster, battle::fixture::war().bytes());
  // The pointer must differ while the values match: the first report stays readable for whoever
  // still holds it when the second arrives.
  EXPECT_NE(missionCtrl->warData(), first);
  EXPECT_EQ(*missionCtrl->warData(), static_cast<const battle::WarValues&>(*first));
}

TEST_F(MissionDataTest, PassRewardGivesPrestigeOnTheFirstPassOnly) {
  // The reply does not name the mission, so its id is set beforehand; the prestige of 30 is that
  // of chapter 1101.
  missionCtrl->missionId(1101);
  serve(Mod_Mission::GET_MISSION_PASS_REWAED, passReward(0, 41, 2, 7));
  EXPECT_EQ(missionCtrl->giftId(), 7);
  EXPECT_EQ(missionCtrl->reward().rep, 30);
  EXPECT_EQ(missionCtrl->reward().score, 41);
  EXPECT_EQ(missionCtrl->reward().level, 2);
  // Grade 2 is the second score row, and the score of 41 falls between the 40 and 80 of the first
  // two rows as well.
  EXPECT_EQ(missionCtrl->reward().desc, "优秀");
  ASSERT_EQ(missionCtrl->awardlist().size(), 1u);
  EXPECT_EQ(missionCtrl->awardlist()[0].at("url"), launcher::URI::boxIconUrl() + "box_7.jpg");
  EXPECT_EQ(missionCtrl->awardlist()[0].at("reward"), "可能会获得奖励");

  // A pass flag of 1 means the mission had been passed before, so prestige drops from 30 to 0.
  serve(Mod_Mission::GET_MISSION_PASS_REWAED, passReward(1, 200, 5, 7));
  EXPECT_EQ(missionCtrl->reward().rep, 0);
  EXPECT_TRUE(missionCtrl->isPass());
  EXPECT_EQ(missionCtrl->awardlist().size(), 2u);
  EXPECT_EQ(missionCtrl->reward().reward.size(), 2u);
}

TEST_F(MissionDataTest, BoxRewardsAreSpecialUpToTheOffsetAndItemsAbove) {
  // The first two ids sit on either side of the boundary: 1000 is still special, 1001 is already
  // an item. No item 1001 is configured, so its icon name, colour and description stay empty,
  // while 12040001 gets all three from the configuration.
  serve(Mod_Mission::SHOW_REWARD, box(7, {{1000, 5}, {1001, 1}, {12040001, 2}}));
  const std::string special = launcher::URI::specialIconUrl();
  const std::string goods = launcher::URI::goodsIconUrl();
  EXPECT_EQ(missionCtrl->boxResult(),
            (std::vector<BoxItem>{
                {special + "1000.png", MissionData::getFallItemDesc("#FFFFFF", ""), 5},
                {goods + ".jpg", MissionData::getFallItemDesc("#", ""), 1},
                {goods + "12040001.jpg", "<font size='18' color='#00aeef'>幸运石</font>", 2}}));
  // Each reply replaces the list, so an empty box leaves nothing of the previous one.
  serve(Mod_Mission::SHOW_REWARD, box(8, {}));
  EXPECT_TRUE(missionCtrl->boxResult().empty());
}

// A body cut anywhere before its end changes nothing.
TEST_F(MissionDataTest, EveryTruncatedBodyIsRefused) {
  // Sets a known state whose values differ from those in the cut bodies below, such as server id
  // 77 against 90 and gift 7 against 8, so that a field written before the data ran out would
  // show.
  serve(Mod_Mission::Get_Mission_List, missionList({{1101, 0, 1, 2}}));
  mission->expectCreate();
  serve(Mod_Mission::Create_Mission, Bytes().i32(Mod_Mission::SUCCESS).i32(77));
  missionCtrl->missionId(1101);
  serve(Mod_Mission::GET_MISSION_PASS_REWAED, passReward(0, 41, 2, 7));
  serve(Mod_Mission::SHOW_REWARD, box(7, {{1000, 5}}));
  serve(Mod_Mission::Fight_Monster, battle::fixture::war().bytes());
  const auto list = mission->missionList();
  const auto war = mission->warData();
  const auto boxResult = mission->boxResult;

  struct Case {
    const char* name;
    std::vector<std::uint8_t> body;
    std::function<void(platform::ByteArray&)> read;
    // A cut battle report is taken as no new report, so the battle waiting on it ends at once.
    bool refused = true;
  };
  const Case cases[] = {
      {"129", missionList({{1102, 1, 3, 0}, {1103, 0, 0, 1}}).body.bytes(),
       [this](platform::ByteArray& b) { mission->setMissionList(b); }},
      {"120", Bytes().i32(0).i32(90).body.bytes(),
       [this](platform::ByteArray& b) { mission->createMission(b); }},
      {"103", enterReply(3, 90, 1, 5, 5).body.bytes(),
       [this](platform::ByteArray& b) { mission->enterMission(b); }},
      {"521", passReward(1, 90, 3, 8).body.bytes(),
       [this](platform::ByteArray& b) { mission->updateBoxReward(b); }},
      {"235", box(9, {{1001, 1}, {1002, 2}}).body.bytes(),
       [this](platform::ByteArray& b) { mission->showResult(b); }},
      {"401", battle::fixture::war().bytes(),
       [this](platform::ByteArray& b) { mission->fightMonster(b); }, false},
  };
  // Sends the cut 103 bodies down the mission's path; without the mark they would count as town
  // entries.
  mission->expectEnter();
  for (const Case& c : cases) {
    // Short bodies are cut at every byte, from empty to one byte short, and longer ones every 37
    // bytes to keep the run brief. The full length is never reached.
    for (std::size_t cut = 0; cut<c.body.size(); cut += c.body.size()> 64 ? 37 : 1) {
      SCOPED_TRACE(std::string(c.name) + " cut at " + std::to_string(cut));
      platform::ByteArray body;
      body.writeBytes(c.body.data(), cut);
      // Writing leaves the position at the end, where any read would fail whatever the cut.
      body.setPosition(0);
      if (c.refused) {
        EXPECT_THROW(c.read(body), platform::EndOfDataError);
      } else {
        EXPECT_NO_THROW(c.read(body));
      }
      EXPECT_EQ(mission->missionList(), list);
      EXPECT_EQ(mission->result, Mod_Mission::SUCCESS);
      EXPECT_EQ(mission->serverMissionId, 77);
      EXPECT_EQ(mission->isPass, 0);
      EXPECT_EQ(mission->giftId, 7);
      EXPECT_EQ(mission->awardList.size(), 1u);
      EXPECT_EQ(mission->boxResult, boxResult);
      EXPECT_EQ(mission->warData(), war);
    }
  }
  // A refused reply must not use up the mark, since the real answer may still come.
  EXPECT_TRUE(mission->enterOutstanding());
  // A count beyond the bytes left ends the body as well.
  platform::ByteArray body = Bytes().i32(1000).i32(1101).read();
  // The count promises 1000 entries but only four bytes follow, so reading stops inside the first
  // entry.
  EXPECT_THROW(mission->setMissionList(body), platform::EndOfDataError);
}

}  // namespace
}  // namespace mission
