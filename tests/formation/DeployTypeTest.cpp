/*
 * Checks how DeployType turns the XML configuration into formation data: which slots are open at a
 * level, and the time and attribute bonuses of a level row. The lookups are static and read the
 * global game configuration, so each test starts with a freshly loaded one. The expected numbers
 * come from the XML text in the fixture and must change with it.
 */
#include <gtest/gtest.h>

#include "DeployFixture.h"
#include "formation/DeployType.h"
#include "launcher/Config.h"
#include "platform/formats/Xml.h"

namespace formation {
namespace {

class DeployTypeTest : public ::testing::Test {
 protected:
  // Loading anew for each test matters because one of them releases the ML2 section.
  void SetUp() override { test::loadDeployConfig(); }
};

TEST_F(DeployTypeTest, OpenSlotsFollowTheUnlockLevelsInConfiguredOrder) {
  EXPECT_EQ(DeployType::getOpenList(1, 0), (std::vector<int>{0, 4}));
  // Slots 0, 4 and 8 unlock at 0, 0 and 10; slot 2 needs 20, so level 15 stops before it.
  EXPECT_EQ(DeployType::getOpenList(1, 15), (std::vector<int>{0, 4, 8}));
  EXPECT_EQ(DeployType::getOpenList(1, 30), (std::vector<int>{0, 4, 8, 2, 6}));
  EXPECT_TRUE(DeployType::getOpenList(9, 30).empty());
  ASSERT_NE(DeployType::getMatrixById(1), nullptr);
  EXPECT_EQ(DeployType::getMatrixById(1)->name, "一字阵");
  EXPECT_EQ(DeployType::getMatrixById(1)->openLevel, "1");
  EXPECT_EQ(DeployType::getMatrixById(6), nullptr);
}

TEST_F(DeployTypeTest, TimesAreSecondsOfHoursMinutesAndSeconds) {
  const std::vector<std::pair<int, int>> cases{{1, 3600}, {2, 125}, {3, 45}};
  for (const auto& [level, seconds] : cases) {
    const DeployType::Detail* detail = DeployType::getMatrixDetail(1, level);
    ASSERT_NE(detail, nullptr) << level;
    EXPECT_EQ(detail->time, seconds) << level;
  }
  // Missing trailing parts count as zero: "2" is two hours, 2 * 3600.
  EXPECT_EQ(DeployType::timeSeconds("2"), 7200);
  EXPECT_EQ(DeployType::timeSeconds(""), 0);
}

TEST_F(DeployTypeTest, SlotBonusesDivideFixedPointAttributesOnly) {
  const DeployType::Detail* detail = DeployType::getMatrixDetail(1, 1);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->desc, "一级");
  EXPECT_EQ(detail->jinlingzhu, 10);
  EXPECT_EQ(detail->huolingzhu, 40);
  EXPECT_EQ(detail->tulingzhu, -5);
  const auto& slots = detail->slots;
  EXPECT_EQ(slots[0].id, 7);
  EXPECT_EQ(slots[0].label, "闪避");
  // Attribute 7 is divided by 100000, so 150 gives 0.0015 and 100000 gives 1, while attribute 5
  // keeps its plain 150.
  EXPECT_DOUBLE_EQ(slots[0].data, 0.0015);
  EXPECT_EQ(slots[0].frame, 5);
  EXPECT_DOUBLE_EQ(slots[1].data, 150);
  EXPECT_EQ(slots[1].frame, 2);
  EXPECT_EQ(slots[2].label, "");
  EXPECT_EQ(slots[2].frame, 0);  // attribute 2 has no icon frame
  EXPECT_DOUBLE_EQ(slots[3].data, 1);
  EXPECT_EQ(slots[8].id, 0);
}

TEST_F(DeployTypeTest, ALevelIsReadOnceAndAMissingRowGivesNothing) {
  const DeployType::Detail* first = DeployType::getMatrixDetail(2, 1);
  ASSERT_NE(first, nullptr);
  // Level 1 was read before the section goes and is still found at the same address; level 2 was
  // not read in time and gives null.
  platform::Xml::release(launcher::Config::section("ML2"));
  EXPECT_EQ(DeployType::getMatrixDetail(2, 1), first);
  EXPECT_EQ(DeployType::getMatrixDetail(2, 2), nullptr);
  EXPECT_EQ(DeployType::getMatrixDetail(1, 4), nullptr);
  EXPECT_EQ(DeployType::getMatrixDetail(6, 1), nullptr);
}

TEST_F(DeployTypeTest, AttributeFramesFollowTheIconTable) {
  const std::vector<std::pair<int, int>> frames{{1, 3},  {4, 1},  {5, 2},  {6, 4},
                                                {7, 5},  {9, 6},  {12, 7}, {10, 8},
                                                {13, 9}, {8, 10}, {2, 0},  {14, 0}};
  for (const auto& [id, frame] : frames) EXPECT_EQ(DeployType::getAttrFrame(id), frame) << id;
}

}  // namespace
}  // namespace formation
