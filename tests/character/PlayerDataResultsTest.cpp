/*
 * Feeds PlayerData the bodies of operation results, activity pushes and hand bonuses, and checks
 * the model together with the views it drives. The readers are called directly, without a
 * connection: ints() or handBonus() builds a body, the reader consumes it, and the outcome shows
 * in the player's fields, the toolbar, the activities, the tips or the message box.
 * OnOperatorResult() and OnOperatorResult2() share some codes but differ in what follows the code
 * and in when the registered callbacks run.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activity/ActivitiesView.h"
#include "character/PlayerData.h"
#include "core/OperatorResult.h"
#include "core/OperatorTipLang.h"
#include "core/ViewTestSupport.h"
#include "core/mvc/connection/Data.h"
#include "core/utils/LangTable.h"
#include "escort/TakeBibleRoadView.h"
#include "fatecard/MingPaiType.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/ToolbarView.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "progress/HeLuoData.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"

namespace character {
namespace {

using core::OperatorResult;

// A little-endian body of int32 values.
platform::ByteArray ints(const std::vector<std::int32_t>& values) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  for (const std::int32_t value : values) body.writeInt(value);
  // Writing leaves the position at the end, so it goes back to where the reader has to begin.
  body.setPosition(0);
  return body;
}

class PlayerDataResultsTest : public core::testing::ViewFixture {
 protected:
  PlayerDataResultsTest() {
    makeView();
    loadAlertMovie();
    // Only text 2324 is given, with a place for the parameter. Other ids are expected to show as T
    // and their number, such as T2325.
    core::test::loadLangTable({{2324, "抽到$<1>"}});
    core::OperatorTipLang::intit();
    core::View::Services services;
    // Title and content are joined with a bar, so a search for |T1009 tests the content and not
    // the title.
    services.showTip = [this](const std::string& text, const std::optional<std::string>& content,
                              int) { tips.push_back(text + "|" + content.value_or("")); };
    view->setServices(std::move(services));
  }

  // The text of the message box when it is up, else "".
  std::string box() {
    const auto alert = view->alert();
    // Text left in the field by an earlier message must not count once the box is closed.
    if (!alert->boxVisible()) return "";
    const auto text =
        std::dynamic_pointer_cast<platform::TextField>(alert->alert()->getChild("_content"));
    return text->text();
  }
  // Counts the runs of the code's callbacks, registered once per code.
  int& counter(std::int32_t code) {
    // The callback holds a reference to the map's value, which stays valid because std::map does
    // not move its nodes when others are added. A code that comes up again, such as
    // PET_WRONG_STATUS with its three rows, must not register twice, or one result would count
    // double.
    const auto [slot, fresh] = runsOf.try_emplace(code, 0);
    int& runs = slot->second;
    if (fresh) core::OperatorResult::patchOperation(code, core::DataListener([&runs] { ++runs; }));
    return runs;
  }
  bool tipHas(const std::string& part) const {
    // Demands exactly one tip, so a doubled pop-up fails as well.
    return tips.size() == 1 && tips.front().find(part) != std::string::npos;
  }

  // dataLoop, data and player are declared in the order in which they need each other.
  platform::Loop dataLoop{platform::Loop::Clock::Manual};
  core::Data data{dataLoop};
  std::shared_ptr<PlayerData> player = data.player();
  std::vector<std::string> tips;
  std::map<std::int32_t, int> runsOf;
};

TEST_F(PlayerDataResultsTest, OperationResultsReactShowTheirTextAndRunTheirCallbacks) {
  struct Case {
    std::int32_t code;
    std::int32_t parameter;
    int callbacks;
    const char* tip;  // a part of the one pop-up tip, or null for none
    const char* box;  // the message box's text, "" for none
  };
  const std::string autoBack = "|T1009";
  // PET_WRONG_STATUS picks its text by the parameter: 2 gives T2325 and runs no callback, while 4
  // and -1 give T2333 and run it. DRAW_MONEY_OK puts its parameter 50 into the text.
  const Case cases[] = {
      {OperatorResult::DRAW_MONEY_OK, 50, 0, nullptr, "抽到50"},
      {OperatorResult::PET_WRONG_STATUS, 2, 0, "T2325", ""},
      {OperatorResult::PET_WRONG_STATUS, 4, 1, "T2333", ""},
      {OperatorResult::PET_WRONG_STATUS, -1, 1, "T2333", ""},
      {OperatorResult::PACK_FULL, 0, 1, "T708", ""},
      {OperatorResult::PACK_NOT_ENOUGH, 0, 1, nullptr, "T2476"},
      // Farm codes run their callbacks only on the home result.
      {OperatorResult::REAP_ALL_SUCCESS, 0, 0, nullptr, ""},
      // A code without text runs its callbacks and shows nothing.
      {OperatorResult::GAME_OPERATOR_RETURN_SUCCESS, 0, 1, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.parameter));
    // Tips, message box and counters carry over from row to row, so each row clears them before
    // its own result.
    tips.clear();
    view->alert()->close();
    int& runs = counter(c.code);
    runs = 0;
    platform::ByteArray body = ints({c.code, c.parameter});
    player->OnOperatorResult(body);
    EXPECT_EQ(runs, c.callbacks);
    if (c.tip == nullptr) {
      EXPECT_TRUE(tips.empty());
    } else {
      EXPECT_TRUE(tipHas(c.tip));
      EXPECT_TRUE(tipHas(autoBack));
    }
    EXPECT_EQ(box(), c.box);
  }
  // Set by the PACK_FULL row and not taken back by the rows after it.
  EXPECT_TRUE(view->toolbar()->packageFull());
}

TEST_F(PlayerDataResultsTest, OwnReactionsOfTheModel) {
  platform::ByteArray exp = ints({OperatorResult::SIT_UNIT_TIME_ADD_EXP, 37});
  player->OnOperatorResult(exp);
  EXPECT_EQ(player->expPerMin, 37);

  platform::ByteArray ripe = ints({OperatorResult::FARM_CROP_MATURE, 0});
  player->OnOperatorResult(ripe);
  EXPECT_TRUE(view->toolbar()->cropMature());
  platform::ByteArray unripe = ints({OperatorResult::FARM_CROP_NOT_MATURE, 0});
  player->OnOperatorResult(unripe);
  EXPECT_FALSE(view->toolbar()->cropMature());

  // A short body changes nothing.
  platform::ByteArray shortBody = ints({OperatorResult::SIT_UNIT_TIME_ADD_EXP});
  // The code is there but its parameter is missing, so the read has to fail before expPerMin is
  // written.
  EXPECT_THROW(player->OnOperatorResult(shortBody), platform::EndOfDataError);
  EXPECT_EQ(player->expPerMin, 37);
}

TEST_F(PlayerDataResultsTest, HomeResultsReadTheirPayloadThenRunEveryCallback) {
  // Through OnOperatorResult() this code ran no callback; here it has to run once.
  int& reaped = counter(OperatorResult::REAP_ALL_SUCCESS);
  platform::ByteArray none = ints({OperatorResult::REAP_ALL_SUCCESS, 0});
  player->OnOperatorResult2(none);
  EXPECT_EQ(player->netResult.result, 1);
  EXPECT_TRUE(player->netResult.data.empty());
  EXPECT_EQ(reaped, 1);

  // The count is in values, not pairs: 4 stands for the two pairs (1, 10) and (2, 20).
  platform::ByteArray two = ints({OperatorResult::FARM_STEAL_CROP_SUCCESS, 4, 1, 10, 2, 20});
  player->OnOperatorResult2(two);
  ASSERT_EQ(player->netResult.data.size(), 2u);
  EXPECT_EQ(player->netResult.data[1].type, 2);
  EXPECT_EQ(player->netResult.data[1].num, 20);

  // A count beyond the body: the pairs stop at its end.
  platform::ByteArray cut = ints({OperatorResult::REAP_SINGLE_SUCCESS, 1000000, 7, 70, 8});
  player->OnOperatorResult2(cut);
  // 7 and 70 form the one full pair, and the 8 has no partner and is dropped. The count 1000000
  // must neither throw nor add empty pairs.
  ASSERT_EQ(player->netResult.data.size(), 1u);
  EXPECT_EQ(player->netResult.data[0].num, 70);

  // The escort reward in a message box, its numbers in yellow.
  platform::ByteArray escort = ints({OperatorResult::TAKE_BIBLE_AWARD, 2, 1500, 30});
  player->OnOperatorResult2(escort);
  EXPECT_EQ(
      view->takeBibleRoad()->rewardTip(),
      "本次取经你获得银币<font color='#ffff00'>1500</font>,声望<font color='#ffff00'>30</font>");
  // The box shows the same reward without the markup.
  EXPECT_EQ(box(), "本次取经你获得银币1500,声望30");

  platform::ByteArray heLuo = ints({OperatorResult::HELUO_UPDATE, 2, -1, 1});
  player->OnOperatorResult2(heLuo);
  EXPECT_TRUE(progress::HeLuoData::complateAll());
  // None of the five results above may raise a pop-up.
  EXPECT_TRUE(tips.empty());
}

TEST_F(PlayerDataResultsTest, ActivityPushesAndAscensionCounters) {
  const auto activities = view->activities();
  // Opening and closing use different numbers for DanTiao: 20 opens it and 18 closes it.
  platform::ByteArray duel = ints({20});
  player->activityOpen(duel);
  EXPECT_TRUE(activities->hasActivity(hud::FunctionType::DanTiao));
  EXPECT_TRUE(activities->highlighted(hud::FunctionType::DanTiao));
  platform::ByteArray findBack = ints({2013});
  player->activityOpen(findBack);
  EXPECT_TRUE(activities->hasActivity(hud::FunctionType::FindBack));
  platform::ByteArray other = ints({17});
  player->activityOpen(other);

  platform::ByteArray closeDuel = ints({18});
  player->activityClose(closeDuel);
  EXPECT_FALSE(activities->hasActivity(hud::FunctionType::DanTiao));
  // 2013 opens FindBack, but as a close push it has to leave the activity in place.
  platform::ByteArray closeFindBack = ints({2013});
  player->activityClose(closeFindBack);
  EXPECT_TRUE(activities->hasActivity(hud::FunctionType::FindBack));

  // Opened by hand first, so that its later removal is the work of the counters.
  activities->openActivity(hud::FunctionType::PetFly);
  // The body holds the times left, then the free ones. With 1 free the activity stays; with 0 it
  // goes, although 3 times are left.
  platform::ByteArray some = ints({3, 1});
  player->updatePetFlyNumInfo(some);
  EXPECT_EQ(player->petFlyTimesLeft, 3);
  EXPECT_TRUE(activities->hasActivity(hud::FunctionType::PetFly));
  platform::ByteArray noFree = ints({3, 0});
  player->updatePetFlyNumInfo(noFree);
  EXPECT_EQ(player->petFlyFreeTimesLeft, 0);
  EXPECT_FALSE(activities->hasActivity(hud::FunctionType::PetFly));
}

// A hand bonus push for the target: hand type, card counts (green, blue, purple, gold) and the
// fifteen additions.
platform::ByteArray handBonus(const std::string& target, std::int32_t hand,
                              const std::vector<std::int32_t>& cards,
                              const std::vector<std::int32_t>& additions) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  // Two GUID fields of 20 bytes each, filled up with zeros. The first is a fixed owner; the second
  // is the key under which the bonus is kept.
  for (const std::string& guid : {std::string("owner"), target}) {
    std::string field = guid;
    field.resize(20, '\0');
    body.writeBytes(field.data(), field.size());
  }
  body.writeInt(hand);
  // The lengths are not checked here. Four cards and fifteen additions make a full body of 40 + 4
  // + 16 + 60 = 120 bytes, and fewer additions make a short one.
  for (const std::int32_t count : cards) body.writeInt(count);
  for (const std::int32_t value : additions) body.writeInt(value);
  body.setPosition(0);
  return body;
}

TEST_F(PlayerDataResultsTest, HandBonusKeepsTipAndScorePerGuid) {
  // Id 5 appears at two levels, with level 2 first. The tip has to use the name of level 1, 同花,
  // and not simply that of the first row.
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><Mingpais><Mingpai id="5" level="2" name="二级"/>)"
      R"(<Mingpai id="5" level="1" name="同花"/></Mingpais><Minghuns/></Config>)");
  fatecard::MingPaiType::init();

  // Looking up an unknown GUID creates its entry, with score 1 and no tip. The update below must
  // fill this same object, which the address check shows.
  PlayerData::VodaiAttr& fresh = PlayerData::getVodaiAttrByGuid("pet-1");
  EXPECT_EQ(fresh.vodaiScore, 1);
  EXPECT_EQ(fresh.tip, "");

  // Life 150, attack 10, defense 20: (150 + 5 × 30) / 100 = 3; no hand, so no tip.
  platform::ByteArray noHand =
      handBonus("pet-1", 0, {1, 0, 0, 0}, {150, 9, 9, 10, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  player->updateVodaiAttr(noHand);
  EXPECT_EQ(&PlayerData::getVodaiAttrByGuid("pet-1"), &fresh);
  EXPECT_EQ(fresh.vodaiScore, 3);
  EXPECT_EQ(fresh.tip, "");

  platform::ByteArray hand =
      handBonus("role-1", 5, {2, 0, 0, 1}, {0, 7, 7, 4, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 5});
  player->updateVodaiAttr(hand);
  const PlayerData::VodaiAttr& role = PlayerData::getVodaiAttrByGuid("role-1");
  EXPECT_EQ(role.vodaiScore, 1);  // all that counts is 0
  // Gold comes before green although the body sends green first, and the zero counts of blue and
  // purple are left out. Of the additions, attack 4 and the 30 at index 12 appear; the two 7s and
  // the 5 do not.
  EXPECT_EQ(role.tip,
            "牌型：同花<br/>金色命牌1个<br/>绿色命牌2个<br/>增加攻击4<br/>增加反击伤害30%");

  // A short push changes nothing.
  platform::ByteArray cut = handBonus("pet-1", 0, {0, 0, 0, 0}, {900});
  // Only the first of the fifteen additions is present. Life 900 alone would give a score of 9, so
  // an update made before the end of the read would show.
  EXPECT_THROW(player->updateVodaiAttr(cut), platform::EndOfDataError);
  EXPECT_EQ(fresh.vodaiScore, 3);
  // The cache is static and outlives the fixture, so it is emptied for the tests that follow.
  // fresh and role refer into it and must not be used after this.
  PlayerData::VodaiAttrCache.clear();
}

}  // namespace
}  // namespace character
