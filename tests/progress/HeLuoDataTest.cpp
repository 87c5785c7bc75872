#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/RunContext.h"
#include "launcher/Config.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"
#include "progress/HeLuoData.h"
#include "progress/HeLuoType.h"

namespace progress {
namespace {

class HeLuoDataTest : public ::testing::Test {
 protected:
  HeLuoDataTest() { readConfig(); }
  static void readConfig() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        "<Config><HeLuoShiKes>"
        R"(<HeLuoShiKe id="1" targetName="小有名气" targetDes="升到10级"/>)"
        R"(<HeLuoShiKe id="0" targetName="初入江湖" targetDes="完成任务3"/>)"
        R"(<HeLuoShiKe id="2" targetName="威震一方" targetDes="升到20级"/>)"
        "</HeLuoShiKes></Config>");
    HeLuoType::init();
  }
  // The push after its result code: count, index, state.
  bool push(std::int32_t index, std::int32_t state) { return push(goals, index, state); }
  static bool push(HeLuoData& into, std::int32_t index, std::int32_t state) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    for (const std::int32_t value : {2, index, state}) body.writeInt(value);
    body.setPosition(0);
    return into.updateHeLuo(body);
  }
  std::vector<int> statuses() {
    std::vector<int> out;
    for (const HeLuoInfo& goal : goals.list()) out.push_back(goal.statue);
    return out;
  }

  core::RunContext run;
  HeLuoData goals;
};

TEST_F(HeLuoDataTest, GoalsStandInIdOrderAndThePushMovesTheChain) {
  ASSERT_EQ(goals.list().size(), 3u);
  EXPECT_EQ(goals.currHeLuo().targetName, "初入江湖") << "goal 0 before any push";
  EXPECT_EQ(statuses(), (std::vector<int>{3, 3, 3}));

  push(1, 0);
  EXPECT_EQ(statuses(), (std::vector<int>{2, 0, 3}));
  EXPECT_EQ(goals.currHeLuo().getTargetInfo(), "升到10级");
  push(1, 1);
  EXPECT_EQ(goals.currHeLuo().getTargetInfo(), "升到10级（可领取）");
  EXPECT_EQ(goals.currHeLuo().getTargetInfo(true), "升到10级");
  EXPECT_EQ(goals.list()[0].getTargetInfo(), "完成任务3（已领取）");
  EXPECT_FALSE(HeLuoData::complateAll());

  push(-1, 0);
  EXPECT_EQ(statuses(), (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(goals.currHeLuo().targetName, "威震一方");
  EXPECT_TRUE(HeLuoData::complateAll());
}

TEST_F(HeLuoDataTest, APushAppliesOnlyWhenItsCountAndValuesAreInTheBody) {
  // Bodies after the result code: too short for the index and state, a count past the body, a
  // count below the two values read, a negative count.
  const std::vector<std::vector<std::int32_t>> refused = {{2, 1}, {3, 1, 1}, {1, 1, 1}, {-1, 1, 1}};
  for (const auto& values : refused) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    for (const std::int32_t value : values) body.writeInt(value);
    body.setPosition(0);
    EXPECT_FALSE(goals.updateHeLuo(body)) << values[0];
    EXPECT_EQ(goals.currentIndex, 0);
    EXPECT_EQ(statuses(), (std::vector<int>{3, 3, 3}));
  }
  // Values past the count's two are allowed.
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  for (const std::int32_t value : {3, 2, 1, 7}) body.writeInt(value);
  body.setPosition(0);
  EXPECT_TRUE(goals.updateHeLuo(body));
  EXPECT_EQ(statuses(), (std::vector<int>{2, 2, 1}));
}

TEST_F(HeLuoDataTest, APushBeforeTheConfigurationIsReadTakesEffectOnceTheRowsAre) {
  // At a login the goal push comes while the configuration still loads: a fresh run whose
  // rows are read only after the push.
  core::RunContext login;
  HeLuoData early;
  EXPECT_TRUE(push(early, 1, 1));
  EXPECT_TRUE(early.list().empty());
  EXPECT_EQ(early.currHeLuo().targetName, "");

  readConfig();
  ASSERT_EQ(early.list().size(), 3u);
  EXPECT_EQ(early.currentIndex, 1);
  EXPECT_EQ(early.currHeLuo().getTargetInfo(), "升到10级（可领取）");
  EXPECT_EQ(early.list()[0].statue, HeLuoData::STATUS_COMPLATE);
}

}  // namespace
}  // namespace progress
