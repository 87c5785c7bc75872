/*
 * Plays boss roles and the block burst on a hand-driven clock and checks hits, stop reports and
 * turning. A boss takes its pictures from the static frames() table of its class, so a test fills
 * that table before it makes the boss. Time passes only through loop.advance.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/role/BossBanShouRen.h"
#include "battle/role/BossHeiXueLong.h"
#include "battle/role/Defense.h"
#include "battle/role/RoleAction.h"
#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace {

using battle::Role;

// Frames told apart by their colour 0xFF000000 + number.
battle::FrameListPtr numbered(int count) {
  // Numbers start at 1, because shown gives 0 for a picture without a bitmap.
  auto list = std::make_shared<battle::FrameList>();
  for (int i = 1; i <= count; ++i)
    list->push_back(std::make_shared<platform::BitmapData>(4, 4, true, 0xFF000000u + i));
  return list;
}

int shown(const Role& role) {
  const auto& data = role.picture()->bitmapData();
  return data ? int(data->getPixel32(0, 0) & 0xFFFFFF) : 0;
}

class BossRoleTest : public ::testing::Test {
 protected:
  platform::Loop loop{platform::Loop::Clock::Manual};
};

TEST_F(BossRoleTest, AReplayFindsTheSharedFramesWholeAndADefenderIsTurned) {
  const auto frames = std::make_shared<battle::BossRole::Frames>(
      battle::BossRole::Frames{{"StandBy", numbered(4)},
                               {"Attack", numbered(12)},
                               {"Attack1", numbered(12)},
                               {"Attacked", numbered(5)}});
  battle::BossBanShouRen::frames() = frames;
  // Both passes use one table. Turning the boss must not alter it, or the second pass and the size
  // check after the loop would find other frames.
  for (int battle = 0; battle < 2; ++battle) {
    auto boss = std::make_shared<battle::BossBanShouRen>(loop);
    boss->setStopFrame(1);
    boss->setIsAttacker(false);
    EXPECT_EQ(boss->face(), "left");
    EXPECT_EQ(boss->format(Role::ATTACK)->regPoint, (platform::Point{600, -500}));
    EXPECT_EQ(boss->format(Role::ATTACK)->targetActionFrame, 10);
    std::vector<std::string> log;
    boss->setStopHandler([&](const std::string& action) { log.push_back(action); });
    for (const auto& start : {&Role::attacked, &Role::standby}) {
      ((*boss).*start)(nullptr);
      loop.advance(1000);
    }
    int hits = 0;
    boss->attack([&] { ++hits; });
    // The count belongs to the running action, so it is read after attack starts.
    EXPECT_EQ(boss->totalFrames(), 12);
    loop.advance(2000);
    boss->skill([&] { ++hits; });
    loop.advance(2000);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"attacked", "standby", "attack", "skill"}));
    EXPECT_LT(boss->picture()->scaleX(), 0);
    boss->clear();
  }
  EXPECT_EQ(frames->at("Attack")->size(), 12u);
  // Holds as long as this test runs before the next one in the process, as that one fills
  // BossHeiXueLong's static table.
  EXPECT_EQ(battle::BossHeiXueLong::frames(), nullptr);  // each kind keeps its own table
}

TEST_F(BossRoleTest, ABossWithoutAListPlaysNothingAndSaysSo) {
  battle::BossHeiXueLong::frames() = std::make_shared<battle::BossRole::Frames>(
      battle::BossRole::Frames{{"StandBy", numbered(4)}});
  std::vector<std::string> tips;
  Role::onTip() = [&](Role&, const std::string& text) { tips.push_back(text); };
  auto boss = std::make_shared<battle::BossHeiXueLong>(loop);
  int hits = 0;
  boss->attack([&] { ++hits; });
  loop.advance(2000);
  // Two seconds bring no hit: without an Attack list the action is only reported by name through
  // onTip, while the hot area still builds.
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(tips, std::vector<std::string>{"attack"});
  EXPECT_EQ(boss->initHotArea(), "");
}

TEST_F(BossRoleTest, ABlockOnALeftFacingUnitShowsTheBurstTurnedAndEndsAfterElevenTicks) {
  // Twelve cells of 123 pixels make the 1476; cell i is filled with colour number i + 1, which
  // shown reads back.
  auto sheet = std::make_shared<platform::BitmapData>(1476, 183, true, 0);
  for (int i = 0; i < 12; ++i) sheet->fillRect({i * 123.0, 0, 123, 183}, 0xFF000000u + i + 1);
  auto burst = std::make_shared<battle::Defense>(loop, sheet);
  burst->setFace("left");  // the blocking unit's facing differs from the burst's
  EXPECT_EQ(burst->format(Role::DEFENSE)->regPoint, (platform::Point{61, -91}));
  std::vector<int> frames;
  burst->setDefaultFrameAction([&](int) { frames.push_back(shown(*burst)); });
  std::int64_t reported = -1;
  burst->setStopHandler([&](const std::string&) { reported = loop.getTimer(); });
  burst->defense(nullptr);
  // Set after defense has started, when totalFrames counts the burst's 12 frames. Frame 1 stands
  // at the start, so frame 12 comes with tick 11: ceil(11000 / 12) = 917 ms.
  burst->setStopFrame(burst->totalFrames());
  loop.advance(2000);
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(reported, (11 * 1000 + 11) / 12);
  EXPECT_LT(burst->picture()->scaleX(), 0);
  EXPECT_EQ(burst->picture()->x(), 61);
}

TEST(RoleActionTest, NoEffectHasARuleOfItsOwn) {
  using battle::RoleAction;
  // With no stunt listed, a query falls back to a neutral answer: the name itself for sameStunt,
  // an empty face, false for the flags. Only isExists speaks up, with the name in its message.
  EXPECT_TRUE(RoleAction::stuntList().empty());
  EXPECT_EQ(RoleAction::isExists("fire"), "fire不存在！");
  EXPECT_EQ(RoleAction::sameStunt("fire"), "fire");
  EXPECT_EQ(RoleAction::face("fire"), "");
  EXPECT_FALSE(RoleAction::isMiddleTrigger("fire") || RoleAction::affectSelf("fire") ||
               RoleAction::isRegPoint("fire") || RoleAction::isBMD("fire"));
}

}  // namespace
