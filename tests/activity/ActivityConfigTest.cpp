#include <string>

#include <gtest/gtest.h>

#include "activity/HuoDongType.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace activity {
namespace {

void loadConfig(const std::string& sections) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse("<Config>" + sections + "</Config>");
  HuoDongType::init();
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
    const char* days;
    const char* hour;
    const char* minutes;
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
  EXPECT_TRUE(HuoDongType::getHuoDone(99).empty());
}

TEST(HuoDongTypeTest, RowsReadStayForTheRunAcrossASecondInit) {
  loadConfig(R"(<HuoDongs><HuoDong id="3" name="旧" opentimes="20|00"/></HuoDongs>)");
  const auto& first = HuoDongType::getHuoDone(3);
  loadConfig(R"(<HuoDongs><HuoDong id="3" name="新"/><HuoDong id="4" name="四"/></HuoDongs>)");
  EXPECT_EQ(&HuoDongType::getHuoDone(3), &first);
  EXPECT_EQ(HuoDongType::getHuoDone(3).at("name"), "旧");
  // Rows not read before come from the new section.
  EXPECT_EQ(HuoDongType::getHuoDone(4).at("name"), "四");
}

}  // namespace
}  // namespace activity
