#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/PlayerData.h"
#include "character/VIPType.h"
#include "core/mvc/connection/Data.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "platform/formats/Xml.h"
#include "progress/MiJiType.h"
#include "progress/guide/MiJiData.h"
#include "timedevent/MengYanData.h"

namespace progress {
namespace {

// The six entries the server counts, money drawing, a family entry, the nightmare tower, and
// an entry of both categories; VIP 0 draws money three times a day.
constexpr const char* kConfig = R"(<Config>
  <Vips><Vip level="0" exp="0" buyMoneyTimes="3" buyResourcesTimesAddition="1"/></Vips>
  <MiJiTypes><MiJiType id="0" name="日常" desc="每日必做"/><MiJiType id="1" name="家族" desc=""/>
  </MiJiTypes>
  <MiJis>
    <MiJi id="7" type="0" name="竞技场" star="3" openCondition="0" openValue="12" targetUi="superSport"/>
    <MiJi id="8" type="0" name="取经" star="4" openCondition="0" openValue="18" targetUi="takeBibleReady"/>
    <MiJi id="9" type="0" name="爬塔" star="3" openCondition="0" openValue="22" targetUi="towerExt"/>
    <MiJi id="17" type="0" name="经验池" star="2" openCondition="" openValue="" targetUi="expPool"/>
    <MiJi id="18" type="0" name="体力" star="2" openCondition="0" openValue="1" targetUi="1"/>
    <MiJi id="20" type="0" name="夺宝" star="2" openCondition="0" openValue="50" targetUi="chess"/>
    <MiJi id="30" type="0|1" name="招财" star="5" openCondition="0" openValue="1" targetUi="ZhaoCai"/>
    <MiJi id="31" type="1" name="上香" star="3" openCondition="1" openValue="2" targetUi="clifford"/>
    <MiJi id="32" type="0" name="梦魇" star="4" openCondition="0" openValue="20" targetUi="mengYan"/>
  </MiJis>
</Config>)";

class MiJiDataTest : public ::testing::Test {
 protected:
  MiJiDataTest() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    MiJiType::init();
    character::VIPType::init();
    core::LangManager::init(platform::Xml::parse(
        "<Language><Langs><Lang id=\"2013\"><text>级开放</text></Lang>"
        "<Lang id=\"2014\"><text>家族$&lt;1&gt;级开放</text></Lang>"
        "<Lang id=\"2015\"><text>未开启</text></Lang></Langs></Language>"));
    data.player()->roleInfo.level = 20;
  }
  // Reply 1006 with these twelve ints, or as many as given.
  bool reply(const std::vector<std::int32_t>& values) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    for (const std::int32_t value : values) body.writeInt(value);
    body.setPosition(0);
    return model()->updateNumByServer(body);
  }
  std::shared_ptr<MiJiData> model() { return data.miJi(); }
  MiJiInfo& entry(int id) { return *model()->getMiJiByTableId(id); }

  platform::Loop loop{platform::Loop::Clock::Manual};
  core::Data data{loop};
};

TEST_F(MiJiDataTest, TheServerCountsGoToTheirEntriesAndShowOnlyWhileOpen) {
  // Until the reply the counted entries show their local text.
  EXPECT_EQ(entry(18).num(), "--");
  EXPECT_TRUE(reply({2, 5, 1, 3, 0, 10, 2, 4, 5, 15, 0, 0}));
  EXPECT_EQ(entry(18).num(), "2/5");
  EXPECT_EQ(entry(17).num(), "1/3") << "empty open condition and value: open";
  EXPECT_EQ(entry(8).num(), "2/4");
  EXPECT_EQ(entry(7).num(), "5/15");
  // Closed by level: "--" although the server counted them.
  EXPECT_EQ(entry(9).num(), "--");
  EXPECT_EQ(entry(20).num(), "--");
  EXPECT_EQ(entry(9).getUnOpenLabel(), "22级开放");

  // A reply short of its twelve ints changes nothing.
  EXPECT_FALSE(reply({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
  EXPECT_EQ(entry(18).num(), "2/5");
}

TEST_F(MiJiDataTest, CategoriesListTheirEntriesWithTheLocalCounts) {
  data.player()->roleInfo.usedDrawMoneyTimes = 1;
  std::vector<int> ids;
  for (const MiJiInfo* info : model()->getMiJiListByType(0)) ids.push_back(info->id);
  EXPECT_EQ(ids, (std::vector<int>{7, 8, 9, 17, 18, 20, 30, 32}));
  const auto family = model()->getMiJiListByType(1);
  ASSERT_EQ(family.size(), 2u);
  EXPECT_EQ(family[0], &entry(30)) << "one record in both categories";
  EXPECT_EQ(entry(30).num(), "1/3");
  EXPECT_EQ(entry(30).type, (std::vector<std::string>{"0", "1"}));
}

TEST_F(MiJiDataTest, FamilyAndNightmareEntriesOpenByTheirOwnConditions) {
  // No family: the family entry is closed with the family level label, and keeps "--".
  EXPECT_FALSE(entry(31).isOpen());
  EXPECT_EQ(entry(31).getUnOpenLabel(), "家族2级开放");
  model()->getMiJiListByType(1);
  EXPECT_EQ(entry(31).num(), "--");

  // The nightmare tower at its level: closed while the event is off, open while it runs.
  EXPECT_FALSE(entry(32).isOpen());
  EXPECT_EQ(entry(32).getUnOpenLabel(), "未开启");
  data.mengYan()->isOpen = true;
  EXPECT_TRUE(entry(32).isOpen());
  data.player()->roleInfo.level = 19;
  EXPECT_FALSE(entry(32).isOpen());
  EXPECT_EQ(entry(32).getUnOpenLabel(), "20级开放");
}

}  // namespace
}  // namespace progress
