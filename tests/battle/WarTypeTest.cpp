/*
 * Checks the fixed answers WarType gives for each battle kind, and the replay rule, which depends
 * on live state as well as on the kind. For kinds other than the tower, canReploy looks at the
 * mission type held by the View singleton, so the second test changes that type between calls and
 * compares the answers.
 */
#include <gtest/gtest.h>

#include "battle/WarType.h"
#include "core/mvc/window/View.h"
#include "mission/ChooseMissionView.h"
#include "platform/core/Loop.h"
#include "platform/display/Stage.h"

namespace battle {
namespace {

TEST(WarTypeTest, RulesByKind) {
  struct Case {
    const char* kind;
    bool monster;
    bool sport;
    int speed;
  };
  // The last row is a kind WarType does not know: it gets no monsters, a sport report and speed 2
  // rather than an error.
  const Case cases[] = {
      {WarType::War, true, false, 2},         {WarType::FactionWar, true, false, 2},
      {WarType::DramaWar, true, false, 2},    {WarType::DanTiaoWar, true, false, 2},
      {WarType::WorldBossWar, true, true, 2}, {WarType::TowerWar, false, true, 2},
      {WarType::SportWar, false, true, 2},    {WarType::SuperSportWar, false, true, 2},
      {WarType::MultiWar, false, true, 1},    {WarType::DuJieWar, false, true, 1},
      {"NoSuchWar", false, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(WarType::hasMonster(c.kind), c.monster);
    EXPECT_EQ(WarType::hasSportReport(c.kind), c.sport);
    EXPECT_EQ(WarType::getSpeed(c.kind), c.speed);
    EXPECT_TRUE(WarType::canViewResult(c.kind));
    EXPECT_TRUE(WarType::hasStunt(c.kind));
    EXPECT_EQ(WarType::getMiniSuffix(c.kind), "");
  }
  // The offsets are sparse: War has no entry, so a lookup must allow for a missing kind.
  EXPECT_EQ(WarType::WAR_OFFSETS.size(), 6u);
  EXPECT_EQ(WarType::WAR_OFFSETS.at(WarType::TowerWar), (std::array<int, 2>{0, 50}));
  EXPECT_FALSE(WarType::WAR_OFFSETS.contains(WarType::War));
}

TEST(WarTypeTest, ReplayInTheTowerAndInHeroMissionsAtTheMomentOfAsking) {
  EXPECT_TRUE(WarType::canReploy(WarType::TowerWar));
  EXPECT_FALSE(WarType::canReploy(WarType::War));  // no chooser was ever opened
  platform::Loop loop(platform::Loop::Clock::Manual);
  platform::Stage stage(loop, 800, 480);
  core::View& view = core::View::getInstance(&stage);
  EXPECT_FALSE(WarType::canReploy(WarType::War));
  view.chooseMission()->missionType = mission::ChooseMissionView::HERO;
  EXPECT_TRUE(WarType::canReploy(WarType::War));
  // HERO does not open replay to every kind; MengYanWar stays refused.
  EXPECT_FALSE(WarType::canReploy(WarType::MengYanWar));
  view.chooseMission()->missionType = mission::ChooseMissionView::NORMAL;
  EXPECT_FALSE(WarType::canReploy(WarType::War));
  EXPECT_TRUE(WarType::canReploy(WarType::TowerWar));
  // The view was built on this test's local stage, so it has to go before the stage does.
  core::View::destroyInstance();
}

}  // namespace
}  // namespace battle
