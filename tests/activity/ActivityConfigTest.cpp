/*
 * Checks how the schedule and chest tables turn XML attributes into display texts, minutes and
 * item lists. Each test puts its own sections into the global config, runs the init() of the
 * tables and looks rows up by id or day. Rows already read survive a later init(), so a test sees
 * its own XML only for ids not read earlier in the same process.
 */
#include <string>

#include <gtest/gtest.h>

#include "activity/ActivitychestType.h"
#include "activity/HuoDongType.h"
#include "activity/LoginChestsType.h"
#include "activity/ZumochestsType.h"
#include "core/utils/LangManager.h"
#include "items/GiftType.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace activity {
namespace {

// Each table is initialised whatever the sections hold, so a test may pass only the sections it
// needs, as the schedule tests do with HuoDongs alone.
void loadConfig(const std::string& sections) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse("<Config>" + sections + "</Config>");
  HuoDongType::init();
  ActivitychestType::init();
  ZumochestsType::init();
  LoginChestsType::init();
  items::GiftType::init();
  items::ItemType::init();
}

TEST(HuoDongTypeTest, ScheduleRowsCarryTheirDayHourAndMinuteFields) {
  loadConfig(R"(<HuoDongs>)"
             R"(<HuoDong id="3" name="报名" opendays="3" opentimes="20|00" timeDesc="20|00"/>)"
             R"(<HuoDong id="7" opendays="7" opentimes="14|5" timeDesc="14|05"/>)"
             R"(<HuoDong id="1" opendays="1,2,3,4,5,6,7" opentimes="12|30" timeDesc="12|30"/>)"
             R"(<HuoDong id="9" opendays="1,3" opentimes="9" timeDesc="9|30"/>)"
             R"(</HuoDongs>)");
  struct Case {
    int id;
    // Filled only for a single day: "3" gives 周三 and "7" gives 周日. A list such as "1,3" leaves it
    // empty, and so do all seven days, although the activity time then starts with 每日.
    const char* days;
    const char* hour;
    // Minutes since midnight from opentimes: "14|5" is 14 × 60 + 5 = 845. A missing minute part
    // counts as zero, so "9" gives 540.
    const char* minutes;
    // Built from timeDesc and not from opentimes, as id 9 shows: it opens at "9" but reads 9时30分,
    // from "9|30".
    const char* actTime;
  };
  for (const Case& c :
       {Case{3, "周三", "20点", "1200", "周三20时00分"},
        Case{7, "周日", "14点", "845", "周日14时05分"}, Case{1, "", "12点", "750", "每日12时30分"},
        Case{9, "", "9点", "540", "9时30分"}}) {
    SCOPED_TRACE(c.id);
    const auto& row = HuoDongType::getHuoDone(c.id);
    EXPECT_EQ(row.at("opendaysStr"), c.days);
    EXPECT_EQ(row.at("opentimesStr"), c.hour);
    EXPECT_EQ(row.at("opentimesMin"), c.minutes);
    EXPECT_EQ(HuoDongType::getActTime(row), c.actTime);
  }
  EXPECT_EQ(HuoDongType::getHuoDone(HuoDongType::ID_SIGN).at("name"), "报名");
  // An unknown id yields an empty row, so check for that before using at() on it.
  EXPECT_TRUE(HuoDongType::getHuoDone(99).empty());
}

// An opening time out of the day's range reads as a row without one, and never overflows.
TEST(HuoDongTypeTest, AnOpeningTimeOutOfRangeReadsAsARowWithoutATime) {
  // The first seven rows fail as a whole: one bad part, even a space after the hour, drops both
  // hour and minutes. The last three are valid: 23 × 60 + 59 = 1439 and 7 × 60 + 5 = 425, with the
  // hour text keeping its leading zero. Midnight also has 0 minutes, so only the hour text tells
  // it from a row without a time.
  struct Case {
    const char* opentimes;
    const char* hour;
    const char* minutes;
  } cases[] = {{"55555530", "点", "0"}, {"99999999999|0", "点", "0"}, {"24|00", "点", "0"},
               {"23|60", "点", "0"},    {"-1|30", "点", "0"},         {"9|x", "点", "0"},
               {"9 |30", "点", "0"},    {"23|59", "23点", "1439"},    {"0|0", "0点", "0"},
               {"07|05", "07点", "425"}};
  std::string rows;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    rows +=
        "<HuoDong id=\"" + std::to_string(i + 1) + "\" opentimes=\"" + cases[i].opentimes + "\"/>";
  }
  loadConfig("<HuoDongs>" + rows + "<HuoDong id=\"99\"/></HuoDongs>");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].opentimes);
    const auto& row = HuoDongType::getHuoDone(static_cast<int>(i + 1));
    EXPECT_EQ(row.at("opentimesStr"), cases[i].hour);
    EXPECT_EQ(row.at("opentimesMin"), cases[i].minutes);
  }
  // A row with no opentimes attribute reads just like one whose time is out of range.
  const auto& untimed = HuoDongType::getHuoDone(99);
  EXPECT_EQ(untimed.at("opentimesStr"), "点");
  EXPECT_EQ(untimed.at("opentimesMin"), "0");
}

TEST(HuoDongTypeTest, RowsReadStayForTheRunAcrossASecondInit) {
  loadConfig(R"(<HuoDongs><HuoDong id="3" name="旧" opentimes="20|00"/></HuoDongs>)");
  const auto& first = HuoDongType::getHuoDone(3);
  loadConfig(R"(<HuoDongs><HuoDong id="3" name="新"/><HuoDong id="4" name="四"/></HuoDongs>)");
  // Comparing addresses shows that the row object itself is kept, so a reference taken before a
  // second init() stays valid.
  EXPECT_EQ(&HuoDongType::getHuoDone(3), &first);
  EXPECT_EQ(HuoDongType::getHuoDone(3).at("name"), "旧");
  // Rows not read before come from the new section.
  EXPECT_EQ(HuoDongType::getHuoDone(4).at("name"), "四");
}

TEST(ChestTablesTest, ChestRewardTextsListThePackItemsAndSilverUnlessNone) {
  // Chest 0 leads to pack 10, whose "05" reads as 5 and whose money of -1 means no silver line.
  // Chest 1 leads to pack 11 with two items and money 0, which is still listed. Pack 12 has silver
  // but no items, and chest 3 names a pack that does not exist, so its text is empty.
  loadConfig(
      R"(<Activitychests>)"
      R"(<Activitychest id="0" boxid="10" activavalue="30"/>)"
      R"(<Activitychest id="1" boxid="11" activavalue="60"/>)"
      R"(<Activitychest id="2" boxid="12" activavalue="90"/>)"
      R"(<Activitychest id="3" boxid="99" activavalue="120"/>)"
      R"(</Activitychests>)"
      R"(<GiftPacks>)"
      R"(<GiftPack id="10" items="12040001" nums="05" money="-1"/>)"
      R"(<GiftPack id="11" items="12040001,12040002" nums="2,3" money="0"/>)"
      R"(<GiftPack id="12" money="500"/>)"
      R"(</GiftPacks>)"
      R"(<commonitems><item id="12040001" name="幸运石" color="00aeef"/>)"
      R"(<item id="12040002" name="金刚石" color="ffffff"/></commonitems>)"
      R"(<Zumochests><Zumochest id="0" boxid="11" zumonum="3"/>)"
      R"(<Zumochest id="1" boxid="12" zumonum="7"/></Zumochests>)"
      R"(<LoginChests><LoginChest id="9" level="2" costtype="40" costvalue="300"/></LoginChests>)");
  // Supplies the word for silver, so it has to run before the first reward text is built.
  core::LangManager::init(platform::Xml::parse(
      R"(<Language><Langs><Lang id="1"><text>银币</text></Lang></Langs></Language>)"));
  const std::string stone = "<font color=\"#00aeef\">幸运石</font>";
  const std::string diamond = "<font color=\"#ffffff\">金刚石</font>";
  EXPECT_EQ(ActivitychestType::getActivityChestReward(0), stone + "×5<br/>");
  EXPECT_EQ(ActivitychestType::getActivityChestReward(1),
            stone + "×2<br/>" + diamond + "×3<br/>银币:0");
  EXPECT_EQ(ActivitychestType::getActivityChestReward(2), "银币:500");
  EXPECT_EQ(ActivitychestType::getActivityChestReward(3), "");
  // Looking up the same chest twice gives the same object, not a fresh copy.
  EXPECT_EQ(&ActivitychestType::getActivitychestType(1),
            &ActivitychestType::getActivitychestType(1));

  // Shares pack 11 with activity chest 1 and keeps the order of the ids. A pack without items
  // gives an empty list.
  EXPECT_EQ(ZumochestsType::getBoxIdItems(0), (std::vector<std::string>{"12040001", "12040002"}));
  EXPECT_TRUE(ZumochestsType::getBoxIdItems(1).empty());

  // The login chests are keyed by the day (`level`), not by `id`.
  const auto& day = LoginChestsType::getLoginChest(2);
  EXPECT_EQ(day.at("dayId"), "2");
  EXPECT_EQ(day.at("boxId"), "40");
  EXPECT_EQ(day.at("exp"), "300");
  // 9 is the row's id and not a day. The missing day still answers with a boxId key holding an
  // empty text, unlike the empty row of an unknown schedule id.
  EXPECT_TRUE(LoginChestsType::getLoginChest(9).at("boxId").empty());
}

}  // namespace
}  // namespace activity
