/*
 * Feeds hand-built push bodies straight into the farm model and checks what it keeps, with no
 * server or window involved. The fixture installs the language strings and config, fills the crop
 * tables and registers the player and one friend. Each push then goes through farm() or msgs(),
 * and states() and lines() read back the result. The data root, the model and a manual clock are
 * shared within a test, so a later push lands on what the earlier ones left.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FarmBody.h"
#include "character/PlayerData.h"
#include "chat/friend/FriendData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/utils/LangManager.h"
#include "home/FarmController.h"
#include "home/FarmData.h"
#include "home/FarmType.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "platform/formats/Xml.h"
#include "progress/QiShuData.h"

namespace home {
namespace {

using testing::FarmBody;

// The owner guid of a push decides which farm it updates: this one is the player's id, the other
// below is the guid of the only friend in the list.
constexpr const char* kOwn = "own";
constexpr const char* kFriend = "pal";

// Crops: 0 an earth crop of 1000 s yielding 30, 1 a wood crop of 90 s.
const char* kConfig =
    "<Config><Crops>"
    "<Crop id=\"0\" name=\"土灵草\" type=\"4\" level=\"2\" production=\"30\" times=\"0,16,40\"/>"
    "<Crop id=\"1\" name=\"木灵草\" type=\"1\" level=\"1\" production=\"8\" times=\"0,1,30\"/>"
    "</Crops><Fields><Field id=\"3\" status=\"0\" farmLevel=\"1\" costMoney=\"20\"/></Fields>"
    "<FarmLevels><FarmLevel level=\"1\" fields=\"4\"/></FarmLevels></Config>";

class FarmDataTest : public ::testing::Test {
 protected:
  FarmDataTest() {
    core::LangManager::init(platform::Xml::parse(
        "<Language><Langs><Lang id=\"2261\"><text>时</text></Lang>"
        "<Lang id=\"2262\"><text>你</text></Lang><Lang id=\"2263\"><text>偷走了</text></Lang>"
        "<Lang id=\"2264\"><text>个</text></Lang><Lang id=\"2265\"><text>灵珠，</text></Lang>"
        "<Lang id=\"2266\"><text>浇了水</text></Lang><Lang id=\"2267\"><text>收获了</text></Lang>"
        "<Lang id=\"1664\"><text>产物：</text></Lang><Lang id=\"1665\"><text>周期：</text></Lang>"
        "<Lang id=\"1666\"><text>基础：</text></Lang><Lang id=\"1668\"><text>科技：</text></Lang>"
        "<Lang id=\"1669\"><text>总：</text></Lang></Langs></Language>"));
    // Assigned before FarmType::init(), which takes no argument and fills its tables from this
    // config.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    FarmType::init();
    data.player()->playerId = kOwn;
    auto pal = std::make_shared<chat::FriendInfo>();
    pal->guid = kFriend;
    pal->name = "Pal";
    data.friend_()->friendList.push_back(pal);
  }

  // Reads the body; a body that ends early is the router's to catch, as it is here.
  void farm(const FarmBody& body, std::size_t cut = 0) {
    // A non-zero cut gives a body that ends early. Only the end-of-data error is swallowed, so a
    // test can look at the model afterwards; another exception still fails it.
    platform::ByteArray bytes = body.buffer(cut);
    try {
      model->updateFarmInfo(bytes);
    } catch (const platform::EndOfDataError&) {
    }
  }
  void msgs(const FarmBody& body, std::size_t cut = 0) {
    platform::ByteArray bytes = body.buffer(cut);
    try {
      model->updateMsg(bytes);
    } catch (const platform::EndOfDataError&) {
    }
  }
  // The result is in list order, so the index in the vector is the field id.
  std::vector<int> states(const FarmInfoPtr& info) const {
    std::vector<int> out;
    for (const auto& field : info->fieldList) out.push_back(field->state);
    return out;
  }
  // Copies the list, so a result held by a test stays the same when more messages are pushed.
  std::vector<std::string> lines() const {
    return {model->msgList().begin(), model->msgList().end()};
  }
  const chat::FriendInfoPtr& pal() { return data.friend_()->friendList[0]; }

  // The declaration order matters: data is built on loop and model comes from data, and all three
  // exist before the constructor body runs.
  platform::Loop loop{platform::Loop::Clock::Manual};
  core::Data data{loop};
  std::shared_ptr<FarmData> model = data.farm();
};

// On the own farm the first locked field after the run of open ones from field 0 becomes 1. In "a
// gap at 2", fields 0 and 1 are open, so field 2 turns from 0 to 1, although field 3 is open too.
// With all twelve open, nothing is offered.
TEST_F(FarmDataTest, TheOwnFarmOffersTheFieldAfterTheUnbrokenRunOfOpenFields) {
  struct Case {
    const char* name;
    std::vector<int> pushed;
    std::vector<int> kept;
  };
  const std::vector<Case> cases = {
      {"a gap at 2", {2, 3, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 3, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"all open", std::vector<int>(12, 2), std::vector<int>(12, 2)},
      {"field 0 locked", std::vector<int>(12, 0), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // The server's own "unlockable" is stored as locked, then the rule decides.
      {"server state 1",
       {2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"unknown state", {2, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    FarmBody body;
    body.whole(kOwn);
    // Planted states get crop 1, which kConfig defines, and 5 s left, so that state 3 is not
    // stored as ripe; the others carry no crop.
    for (const int state : c.pushed) body.field(state, state >= 3 ? 1 : -1, 5);
    farm(body);
    EXPECT_EQ(states(model->myFarmInfo()), c.kept) << c.name;
    EXPECT_TRUE(model->isMine()) << c.name;
  }
  EXPECT_EQ(model->myFarmInfo()->ownerName, "我");
}

TEST_F(FarmDataTest, AFriendsFarmKeepsStateOneLockedAndSetsTheFriendsStealMark) {
  // The unlock rule does not run on a friend's farm: field 0 arrives as 1, is stored as 0 and
  // stays there.
  farm(FarmBody().whole(kFriend).field(1).field(2, -1, 0, 0).fields(10, 0));
  EXPECT_EQ(model->currFarmInfo(), model->friendFarmInfo());
  EXPECT_FALSE(model->isMine());
  EXPECT_EQ(model->friendFarmInfo()->ownerName, "Pal");
  EXPECT_EQ(model->friendFarmInfo()->getFieldById(0)->state, FarmData::FIELD_LOCK);
  EXPECT_EQ(pal()->canFarm, 0);

  // One stealable field marks the friend; a push of field 5 alone changes only field 5.
  farm(FarmBody().guid(kFriend).i32(5).field(4, 1, 0, 1, 6));
  EXPECT_EQ(pal()->canFarm, 1);
  EXPECT_EQ(states(model->friendFarmInfo()),
            (std::vector<int>{0, 2, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(model->friendFarmInfo()->getFieldById(5)->yield, 6);

  // An owner in no relation list keeps the record's name and marks nobody.
  pal()->canFarm = 7;
  farm(FarmBody().whole("stranger").fields(12, 2));
  EXPECT_EQ(model->friendFarmInfo()->ownerName, "Pal");
  EXPECT_EQ(model->friendFarmInfo()->ownerGuid, "stranger");
  EXPECT_EQ(pal()->canFarm, 7);
}

TEST_F(FarmDataTest, APushThatDoesNotFitChangesNothing) {
  // The baseline is twelve open fields. The four pushes after it fail in turn by a short body,
  // index 12 (one past the last), index -2 (below the -1 of a whole farm) and a short friend
  // record. A push must therefore be read and checked in full before it is stored, or the last one
  // would leave an owner guid behind.
  farm(FarmBody().whole(kOwn).fields(12, 2));
  farm(FarmBody().whole(kOwn).fields(12, 0), 4);
  farm(FarmBody().guid(kOwn).i32(12).field(0));
  farm(FarmBody().guid(kOwn).i32(-2).field(0));
  farm(FarmBody().guid(kFriend).i32(3).field(0), 1);
  EXPECT_EQ(states(model->myFarmInfo()), std::vector<int>(12, 2));
  EXPECT_EQ(model->currFarmInfo(), model->myFarmInfo());
  EXPECT_EQ(model->friendFarmInfo()->ownerGuid, "");
}

TEST_F(FarmDataTest, GrowthCountsDownOnTheClockAndOnlyTheServerRipens) {
  // A growing record with 0 s left is stored as ripe at once, while the one with 3 s left stays
  // growing.
  farm(FarmBody().whole(kOwn).field(3, 0, 0).field(3, 0, 3).fields(10, 2));
  const FieldInfoPtr ripe = model->myFarmInfo()->getFieldById(0);
  const FieldInfoPtr growing = model->myFarmInfo()->getFieldById(1);
  EXPECT_EQ(ripe->state, FarmData::FIELD_HAD_MATURE);
  EXPECT_EQ(growing->cropName, "土灵草");
  EXPECT_EQ(growing->matureTime, 1000);
  EXPECT_EQ(growing->productionName, "土灵珠");
  EXPECT_EQ(growing->iconSmall, "plant_tu_s.png");
  EXPECT_EQ(growing->leftTime(), 3);
  // Only whole seconds count: 1999 ms take 1 from 3 and leave 2. After 5000 ms more the count
  // stops at 0 instead of going negative, and the state waits for the next push.
  loop.advance(1999);
  EXPECT_EQ(growing->leftTime(), 2);
  loop.advance(5000);
  EXPECT_EQ(growing->leftTime(), 0);
  EXPECT_EQ(growing->state, FarmData::FIELD_HAD_PLAN);
}

TEST_F(FarmDataTest, AForceReapNeedsFivePercentOfTheGrowthAndLosesAFifth) {
  struct Case {
    int left;
    bool can;
  };
  // The crop grows for 1000 s, so 50 s must have passed: 950 left is just enough, 951 is not. The
  // yield of 7 loses a fifth, 5.6, and is rounded down to 5.
  for (const Case& c : {Case{950, true}, Case{951, false}, Case{0, true}, Case{1000, false}}) {
    farm(FarmBody().whole(kOwn).field(3, 0, c.left, 0, 7).fields(11, 2));
    const FieldInfoPtr field = model->myFarmInfo()->getFieldById(0);
    EXPECT_EQ(field->canQiangShou(), c.can) << c.left;
    EXPECT_EQ(field->forceReapYield(), 5);
  }
  FieldInfo timeless(0, &loop);
  EXPECT_FALSE(timeless.canQiangShou());
}

TEST_F(FarmDataTest, MessagesBecomeLinesNewestFirst) {
  // The first byte 0 replaces the list and the second is the record count. The time packs year,
  // month, day and hour, so 2024050709 reads 2024-05-07 9时, the hour without its leading zero. The
  // watering line leaves out the beads it was sent with.
  msgs(FarmBody()
           .i8(0)
           .i8(2)
           .msg(0, kFriend, "Pal", 2024050709, 4, 3, 1, 2)
           .msg(1, kOwn, "me", 2024123123, 4, 9));
  EXPECT_EQ(lines(),
            (std::vector<std::string>{"2024-12-31 23时|你 浇了水",
                                      "2024-05-07 9时|<font color='#E4E6B7'>Pal</font> 偷走了"
                                      "<font color='#5AB86A'>3个土灵珠，2个木灵珠</font>"}));

  // Added after: the second of a push first; no entry gives an empty list; names escaped.
  msgs(FarmBody()
           .i8(1)
           .i8(2)
           .msg(0, "x", "<b>", 2024010100)
           .msg(2, kOwn, "", 2024010101, -1, 0, 0, 4));
  const auto all = lines();
  ASSERT_EQ(all.size(), 4U);
  EXPECT_EQ(all[0], "2024-01-01 1时|你 收获了<font color='#5AB86A'>4个金灵珠</font>");
  EXPECT_EQ(all[1],
            "2024-01-01 0时|<font color='#E4E6B7'>&lt;b&gt;</font> 偷走了"
            "<font color='#5AB86A'></font>");

  msgs(FarmBody().i8(0).i8(0));
  EXPECT_TRUE(lines().empty());
}

TEST_F(FarmDataTest, TheListKeepsTheNewestHundredAndDropsAPushThatDoesNotFit) {
  // The last push has i = 109, and 109 % 24 is 13, the hour expected at the front; the ten oldest
  // lines have been dropped.
  for (int i = 0; i < 110; ++i) msgs(FarmBody().i8(1).i8(1).msg(1, "x", "n", 2024010100 + i % 24));
  EXPECT_EQ(lines().size(), FarmData::MSG_LIMIT);
  EXPECT_EQ(lines().front().substr(0, 13), "2024-01-01 13");

  // Announces two records but holds one. Though mode 0 would replace the list, this push and the
  // two below leave the hundred lines in place.
  msgs(FarmBody().i8(0).i8(2).msg(1, "x", "n", 2024010100), 0);
  EXPECT_EQ(lines().size(), FarmData::MSG_LIMIT);
  msgs(FarmBody().i8(0).i8(1).msg(1, "x", "n", 2024010100), 1);
  msgs(FarmBody().i8(0).i8(-1));
  EXPECT_EQ(lines().size(), FarmData::MSG_LIMIT);
}

TEST_F(FarmDataTest, TheSeedTipShowsTheTechnologyOnlyForEarthWithAnEffect) {
  const auto farmCtrl = std::make_shared<FarmController>();
  farmCtrl->ownData = model;
  const std::string plain = farmCtrl->getTipStr(0);
  EXPECT_EQ(plain,
            "<font size='14' "
            "color='#00ff00'><b>土灵草</b></font><br/>产物：土灵珠<br/>周期：0小时16分40秒"
            "<br/>基础：30<br/>总：30");
  // The effect of 5 raises the earth crop from 30 to 35 and adds its own line to the tip; the wood
  // crop stays at 8.
  data.createObject<progress::QiShuData>()
      ->getTechById(FarmData::TECH_FARM_LZ_PUBLIC_PRODUCE)
      ->setEffectValue(5);
  EXPECT_NE(farmCtrl->getTipStr(0).find("<br/>科技：5<br/>总：35"), std::string::npos);
  EXPECT_EQ(farmCtrl->getTipStr(1).find("科技"), std::string::npos);
  EXPECT_EQ(model->getYieldOnEffect(1), 8);

  // The config holds two crops, yet only the earth one is offered as a seed.
  const auto seeds = farmCtrl->getSeedData();
  ASSERT_EQ(seeds.size(), 1U);
  EXPECT_EQ(seeds[0].cropId, 0);
  EXPECT_EQ(seeds[0].type, FarmData::CROP_TYPE_TU);
  EXPECT_NE(seeds[0].cropIcon.find("icons/farm/plant_tu_seed.png"), std::string::npos);
}

TEST_F(FarmDataTest, TheTablesReadTheirRows) {
  EXPECT_EQ(FarmType::getField(3).costMoney, 20);
  // A lookup that finds no row gives a record or an id of -1, so callers must test for that.
  EXPECT_EQ(FarmType::getField(4).id, -1);
  EXPECT_EQ(FarmType::getCrop(9).id, -1);
  EXPECT_EQ(FarmType::getCrop(1).times, 90);
  EXPECT_EQ(FarmType::getCropIDByTypeAndLevel(1, 1), 1);
  EXPECT_EQ(FarmType::getCropIDByTypeAndLevel(2, 1), -1);
  EXPECT_EQ(FarmType::getGodCD(), 1800);
  EXPECT_EQ(FarmType::getFarmLevel(1).at("fields"), "4");
  EXPECT_EQ(FarmType::elementName(5), "");
  // Hours, minutes and seconds: 3600 + 120 + 3 is 3723. Empty or non-numeric parts count as 0, and
  // values too large for an int stop at its limits.
  for (const auto& [times, seconds] : {std::pair{"1,2,3", 3723},
                                       {"0,,x", 0},
                                       {"9999999999,0,0", std::numeric_limits<int>::max()},
                                       {"-9999999999", std::numeric_limits<int>::min()}}) {
    EXPECT_EQ(FarmType::toSeconds(times), seconds) << times;
  }
}

}  // namespace
}  // namespace home
