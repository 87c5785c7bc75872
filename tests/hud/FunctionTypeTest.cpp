/*
 * Checks the table of unlock rows read from the config, and the static lists that decide which bar
 * buttons are open, waiting or switched on. Rows are looked up by id or by level, while names move
 * from a waiting queue into the opened list, which keeps the order of the full bar. All of this is
 * static state, and several tests expect it in its starting condition although the ones before
 * them change it. Each test therefore needs a fresh state, such as a process of its own.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hud/FcuntionOpenType.h"
#include "hud/FunctionEnum.h"
#include "hud/FunctionType.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace hud {
namespace {

using Names = std::vector<std::string>;

// Replaces the whole config with one section holding these rows, then reads it. Rows looked up
// earlier in the same run keep their old content.
void loadRows(const std::string& rows) {
  launcher::Config::GAME_CONFIG() =
      platform::Xml::parse("<Config><FunctionOpens>" + rows + "</FunctionOpens></Config>");
  FcuntionOpenType::init();
}

TEST(FcuntionOpenTypeTest, RowsByIdWithTheirTipAndAnEmptyRowForAnUnknownId) {
  // The rows are out of id order on purpose, since the lookup goes by id and not by position.
  loadRows(R"(<FunctionOpen id="8" icon="seat" level="20"/>)"
           R"(<FunctionOpen id="13" icon="-1" level="15"/>)"
           R"(<FunctionOpen id="5" icon='"bi""ble"' level="30"/>)");
  const auto& seat = FcuntionOpenType::getOpenFunction(FunctionEnum::PRACTICE);
  EXPECT_EQ(seat.at("icon"), "seat");
  EXPECT_EQ(seat.at("level"), "20");
  EXPECT_TRUE(FcuntionOpenType::withTip(FunctionEnum::PRACTICE));
  EXPECT_FALSE(FcuntionOpenType::withTip(FunctionEnum::ACTION_POINT));
  // Doubled quotes halve, and a quoted text loses its quotes.
  EXPECT_EQ(FcuntionOpenType::getOpenFunction(FunctionEnum::TAKE_BIBLE).at("icon"), "bi\"ble");

  EXPECT_TRUE(FcuntionOpenType::getOpenFunction(FunctionEnum::CHESS).empty());
  // Only the icon "-1" turns the tip off, so an id without a row still counts as having one.
  EXPECT_TRUE(FcuntionOpenType::withTip(FunctionEnum::CHESS));
}

TEST(FcuntionOpenTypeTest, RowsAreCachedForTheRun) {
  loadRows(R"(<FunctionOpen id="8" icon="seat" level="20"/>)");
  EXPECT_EQ(FcuntionOpenType::getOpenFunction(8).at("icon"), "seat");
  // A miss is remembered as well, which is why id 9 stays empty below even after a row for it has
  // been loaded.
  EXPECT_TRUE(FcuntionOpenType::getOpenFunction(9).empty());
  loadRows(R"(<FunctionOpen id="8" icon="other"/><FunctionOpen id="9" icon="vodai"/>)");
  EXPECT_EQ(FcuntionOpenType::getOpenFunction(8).at("icon"), "seat");
  EXPECT_TRUE(FcuntionOpenType::getOpenFunction(9).empty());
}

TEST(FcuntionOpenTypeTest, IdsByLevelComparedAsNumbersInRowOrder) {
  // Rows 2, 3 and 4 have no level, an empty one and -1, and all three count as reached from level
  // 0. The last element has another name and must not appear, though its level of 1 would qualify.
  loadRows(R"(<FunctionOpen id="8" icon="seat" level="20"/>)"
           R"(<FunctionOpen id="1" icon="friend" level="5"/>)"
           R"(<FunctionOpen id="2" icon="map"/>)"
           R"(<FunctionOpen id="3" icon="hide" level=""/>)"
           R"(<FunctionOpen id="4" icon="boss" level="-1"/>)"
           R"(<FunctionOpen id="6" icon="pk" level="100"/>)"
           R"(<Other id="7" level="1"/>)");
  struct Case {
    int level;
    std::vector<int> ids;
  };
  // Level 20 shows that numbers are compared: as text, "5" would sort after "20" and "100" before
  // it, so row 1 would drop out and row 6 would come in. The ids keep the order of the rows, with
  // 8 before 1.
  const Case cases[] = {
      {0, {2, 3, 4}},        {4, {2, 3, 4}},        {5, {1, 2, 3, 4}},
      {20, {8, 1, 2, 3, 4}}, {99, {8, 1, 2, 3, 4}}, {100, {8, 1, 2, 3, 4, 6}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FcuntionOpenType::getFuncIdsByLevel(c.level), c.ids) << "level " << c.level;
  }
}

TEST(FcuntionOpenTypeTest, NoSectionMeansNoRows) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse("<Config/>");
  // A config without the section must read as an empty table and not fail.
  FcuntionOpenType::init();
  EXPECT_TRUE(FcuntionOpenType::getFuncIdsByLevel(200).empty());
  EXPECT_TRUE(FcuntionOpenType::withTip(FunctionEnum::FRIEND));
}

TEST(FunctionTypeTest, StartsWithTheThreeBaseButtonsAndNothingQueued) {
  EXPECT_EQ(FunctionType::DefaultList(), (Names{"Body", "Pack", "QuestBtn"}));
  EXPECT_TRUE(FunctionType::tempOpenList().empty());
  EXPECT_EQ(FunctionType::FullList().size(), 12u);
  EXPECT_EQ(FunctionType::functionIndex("Body"), 0);
  // Positions count from 0 over the full bar of 12 names, so the last is 11; an unknown name gives
  // -1.
  EXPECT_EQ(FunctionType::functionIndex("QuestBtn"), 11);
  EXPECT_EQ(FunctionType::functionIndex("Practice"), 10);
  EXPECT_EQ(FunctionType::functionIndex("Nothing"), -1);
  EXPECT_TRUE(FunctionType::isOpened("Pack"));
  EXPECT_FALSE(FunctionType::isOpened("Friend"));
}

TEST(FunctionTypeTest, UpdateOpenedListMergesInBarOrderAndEmptiesTheArgument) {
  // Given in the wrong order and with Body already open: the result is sorted by bar position and
  // holds Body once.
  Names names{"Practice", "Friend", "Body"};
  FunctionType::updateOpenedList(names);
  EXPECT_EQ(FunctionType::DefaultList(), (Names{"Body", "Pack", "Friend", "Practice", "QuestBtn"}));
  EXPECT_TRUE(names.empty());

  // A name outside the full bar is dropped, while the valid one beside it still goes in.
  Names unknown{"Nothing", "Deploy"};
  FunctionType::updateOpenedList(unknown);
  EXPECT_EQ(FunctionType::DefaultList(),
            (Names{"Body", "Pack", "Deploy", "Friend", "Practice", "QuestBtn"}));
  Names none;
  // An empty argument leaves the six open buttons as they are.
  FunctionType::updateOpenedList(none);
  EXPECT_EQ(FunctionType::DefaultList().size(), 6u);
}

TEST(FunctionTypeTest, RenderOpenListGivesTheBarBeforeAndAfter) {
  // Opens the button as well as reporting it, so the opened list equals the second result
  // afterwards.
  const auto [before, after] = FunctionType::renderOpenList("Practice");
  EXPECT_EQ(before, (Names{"Body", "Pack", "QuestBtn"}));
  EXPECT_EQ(after, (Names{"Body", "Pack", "Practice", "QuestBtn"}));
  EXPECT_EQ(FunctionType::DefaultList(), after);

  // An open button, a base button and an unknown name all give two equal lists, so there is no
  // change to animate.
  for (const char* unchanged : {"Practice", "Pack", "Nothing"}) {
    const auto [old, now] = FunctionType::renderOpenList(unchanged);
    EXPECT_EQ(old, now) << unchanged;
    EXPECT_EQ(now, after) << unchanged;
  }
}

TEST(FunctionTypeTest, OpenQueuesEachNameOnceFirstInFirstOut) {
  FunctionType::open("Vodai");
  FunctionType::open("Farm");
  // A name that is already waiting keeps its first place and is not added again.
  FunctionType::open("Vodai");
  FunctionType::open("Pack");  // an open name is queued all the same
  EXPECT_EQ(FunctionType::tempOpenList(), (Names{"Vodai", "Farm", "Pack"}));
  EXPECT_EQ(FunctionType::takeOpen(), "Vodai");
  EXPECT_EQ(FunctionType::takeOpen(), "Farm");
  EXPECT_EQ(FunctionType::takeOpen(), "Pack");
  // An empty queue gives no value, which tells the caller to stop taking.
  EXPECT_EQ(FunctionType::takeOpen(), std::nullopt);
  EXPECT_FALSE(FunctionType::isOpened("Vodai"));  // queueing opens nothing
}

TEST(FunctionTypeTest, BarButtonsOfUnlockIds) {
  const std::pair<int, const char*> bar[] = {
      {FunctionEnum::PRACTICE, "Practice"}, {FunctionEnum::FRIEND, "Friend"},
      {FunctionEnum::VODAI, "Vodai"},       {FunctionEnum::QIANG_HUA, "Strengthen"},
      {FunctionEnum::QI_SHU, "QiShu"},      {FunctionEnum::LING_TIAN, "Farm"},
      {FunctionEnum::JIA_ZU, "Faction"},    {FunctionEnum::LING_SHI, "LingShi"},
  };
  for (const auto& [id, name] : bar) EXPECT_EQ(FunctionType::barNameOf(id), name) << id;
  // These ids have no button in the bar, so they give no value rather than an empty name.
  for (int id : {FunctionEnum::LIFE_POOL, FunctionEnum::CALENDAR, 32, FunctionEnum::LOGIN_GIFT}) {
    EXPECT_EQ(FunctionType::barNameOf(id), std::nullopt) << id;
  }
}

TEST(FunctionTypeTest, SwitchesStartOffAndStayOn) {
  EXPECT_FALSE(FunctionType::enabled(FunctionType::FriendEnabled));
  FunctionType::enable(FunctionType::FriendEnabled);
  // Repeated on purpose: a switch that toggled would be off again after the second call.
  FunctionType::enable(FunctionType::FriendEnabled);
  EXPECT_TRUE(FunctionType::enabled(FunctionType::FriendEnabled));
  EXPECT_FALSE(FunctionType::enabled(FunctionType::LingPoEnabled));
  EXPECT_FALSE(FunctionType::enabled(FunctionType::ActiveEnabled));
}

TEST(FunctionTypeTest, ActivityOrderKeepsItsRepeats) {
  const auto& order = FunctionType::SortActivites();
  ASSERT_EQ(order.size(), 24u);
  EXPECT_EQ(order.front(), "LoginGift");
  EXPECT_EQ(order.back(), "MiJi");
  // The count of 24 includes both repeats, so removing duplicates would shorten the list and shift
  // the entries behind them.
  EXPECT_EQ(std::count(order.begin(), order.end(), "DanTiao"), 2);
  EXPECT_EQ(std::count(order.begin(), order.end(), "ExpPool"), 2);
  // Compares the characters and not the pointers, so two separate constants with the same text
  // pass.
  EXPECT_STREQ(FunctionType::CalendarTop, FunctionType::Calendar);
  EXPECT_STREQ(FunctionType::HERO_MISSION, "HeroMission");
}

}  // namespace
}  // namespace hud
