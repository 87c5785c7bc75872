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
  HeLuoDataTest() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        "<Config><HeLuoShiKes>"
        R"(<HeLuoShiKe id="1" targetName="小有名气" targetDes="升到10级"/>)"
        R"(<HeLuoShiKe id="0" targetName="初入江湖" targetDes="完成任务3"/>)"
        R"(<HeLuoShiKe id="2" targetName="威震一方" targetDes="升到20级"/>)"
        "</HeLuoShiKes></Config>");
    HeLuoType::init();
  }
  // The push after its result code: count, index, state.
  void push(std::int32_t index, std::int32_t state) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    for (const std::int32_t value : {2, index, state}) body.writeInt(value);
    body.setPosition(0);
    goals.updateHeLuo(body);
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

TEST_F(HeLuoDataTest, AShortPushChangesNothing) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(2);
  body.writeInt(1);
  body.setPosition(0);
  EXPECT_THROW(goals.updateHeLuo(body), platform::EndOfDataError);
  EXPECT_EQ(goals.currentIndex, 0);
}

}  // namespace
}  // namespace progress
