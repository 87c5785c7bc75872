/*
 * Checks the reputation levels read from the configuration: their text fields, the award tip
 * composed from them, and how lookups share cached records. The fixture loads the language texts
 * and the configuration before init().
 */
#include <gtest/gtest.h>

#include "character/ReputationType.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"

namespace character {
namespace {

class ReputationTypeTest : public ::testing::Test {
 protected:
  ReputationTypeTest() {
    core::LangManager::init(platform::Xml::parse(
        R"(<Language><Langs><Lang id="1"><text><![CDATA[银币]]></text></Lang></Langs></Language>)"));
    // Level 2 comes before level 1 on purpose, so document order and numeric order can be told
    // apart.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><ReputationLevels>)"
        R"(<ReputationLevel level="2" name="初露锋芒" needReputation="100" reputationAwardType="1" reputationAwardValue="1000"/>)"
        R"(<ReputationLevel level="1" name='"无名"' needReputation="0" reputationAwardType="3" reputationAwardValue="50"/>)"
        R"(</ReputationLevels></Config>)");
    ReputationType::init();
  }
};

TEST_F(ReputationTypeTest, LevelRecordWithItsAwardTip) {
  const auto& level = ReputationType::getReputationLevel(2);
  EXPECT_EQ(level.name, "初露锋芒");
  EXPECT_EQ(level.needReputation, "100");
  // The award word comes from the language table, the 1000 from reputationAwardValue and the
  // second name from the level itself.
  EXPECT_EQ(level.info,
            "<font color='#00ffff'>奖励：银币×1000</font><br/>声望达到<font "
            "color='#ff0000'>初露锋芒</font>可领取");
  // The quote rule of the attribute copy.
  EXPECT_EQ(ReputationType::getReputationLevel(1).name, "无名");
}

TEST_F(ReputationTypeTest, CachedRecordGetsItsStatusResetOnEveryLookup) {
  auto& first = ReputationType::getReputationLevel(2);
  EXPECT_EQ(first.status, -1);
  first.status = 3;
  auto& again = ReputationType::getReputationLevel(2);
  // Both lookups return the same object, so the reset to -1 also reaches whoever still holds the
  // first reference. A status must be set after the last lookup.
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.status, -1);
}

TEST_F(ReputationTypeTest, AllLevelsInDocumentOrderAndMissingLevelIsEmpty) {
  const auto all = ReputationType::getAllReputationLevel();
  ASSERT_EQ(all.size(), 2u);
  // The list points at the cached records, not at copies.
  EXPECT_EQ(all[0], &ReputationType::getReputationLevel(2));
  EXPECT_EQ(all[1]->level, "1");
  const auto& missing = ReputationType::getReputationLevel(7);
  EXPECT_EQ(missing.level, "");
  EXPECT_EQ(missing.name, "");
  // An unknown level also yields one lasting record with empty fields, so callers get a reference
  // in either case.
  EXPECT_EQ(&ReputationType::getReputationLevel(7), &missing);
}

}  // namespace
}  // namespace character
