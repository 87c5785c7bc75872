/*
 * Runs the road layout on a manual loop and checks what its ticks do to the runners, the texts and
 * the buttons. A runner's place follows from the seconds it has left and the time its role takes,
 * so advancing the loop is enough to move it. Pushed changes add or remove runners while the road
 * is open. A few settings outlive the layout, which is why some tests close and reopen the road.
 */
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EscortWindowFixture.h"
#include "escort/road/Move.h"
#include "platform/display/MovieClip.h"

namespace escort {
namespace {

using testing::EscortBody;
using testing::kOwn;
using testing::Runner;

class TakeBibleRoadTest : public testing::EscortWindowFixture {};

// Role 1 takes 1200 s for 800 units, which is 2/3 of a unit a second: 300 ticks give x 200 and
// leave 900 s. The runner is still listed after tick 1199 and gone after tick 1200. The pointer
// held here lets its last position be read after the layout has dropped it.
TEST_F(TakeBibleRoadTest, ARunnerMovesTwoThirdsOfAUnitASecondAndLeavesAtItsArrival) {
  open({{.uid = "b", .role = 1, .leftTime = 1200}});
  const auto runner = layout()->runner("b");
  ASSERT_TRUE(runner);
  EXPECT_EQ(runner->x(), 0);
  loop.advance(300 * road::Move::TICK_MS);
  EXPECT_DOUBLE_EQ(runner->x(), 200);
  EXPECT_EQ(runner->overTime(), 900);
  loop.advance(899 * road::Move::TICK_MS);
  EXPECT_EQ(layout()->runner("b"), runner);
  loop.advance(road::Move::TICK_MS);
  EXPECT_DOUBLE_EQ(runner->x(), 800) << "where it arrives";
  EXPECT_EQ(layout()->runner("b"), nullptr);
  EXPECT_TRUE(layout()->teamList().empty());
  EXPECT_NE(ctrl.TakeBible()->getTakeBibleInfoById("b"), nullptr) << "the model keeps the record";
}

TEST_F(TakeBibleRoadTest, MoreTimeLeftThanTheRoleTakesWaitsAtTheStartInsteadOfLeaving) {
  // 1300 s left on a 1200 s run means a start 100 s from now. The time left counts down at once,
  // but x stays 0 until then.
  open({{.uid = "b", .role = 1, .leftTime = 1300}});
  const auto runner = layout()->runner("b");
  loop.advance(2 * road::Move::TICK_MS);
  EXPECT_EQ(layout()->runner("b"), runner) << "no longer dropped at its first tick";
  EXPECT_EQ(runner->x(), 0);
  EXPECT_EQ(runner->overTime(), 1298);
}

// An arrival as far off as the server's seconds reach, either way, gives a time under way
// that a whole number holds, bounded rather than wrapped.
TEST_F(TakeBibleRoadTest, ATimeUnderWayAtTheEndsOfTheServersSecondsIsBounded) {
  // The time under way is 1200 minus the time left. For the smallest value that is 2,147,484,848,
  // which is 1201 more than a 32-bit int holds, so it stops at the maximum.
  open({{.uid = "b", .role = 1, .leftTime = std::numeric_limits<std::int32_t>::min()},
        {.uid = "c", .role = 1, .leftTime = std::numeric_limits<std::int32_t>::max()}});
  EXPECT_EQ(layout()->runner("b")->timeMoved(), std::numeric_limits<int>::max());
  EXPECT_LT(layout()->runner("c")->timeMoved(),
            1200 - std::numeric_limits<std::int32_t>::max() / 2);
  EXPECT_EQ(layout()->runner("c")->x(), 0) << "waits at the start";
}

TEST_F(TakeBibleRoadTest, TheTipShowsHoursOfALongRunAndTheRewardByWhoseRunItIs) {
  // 3725 s is 1 hour, 2 minutes and 5 seconds, and the tip shows one second less. The own runner
  // has already been robbed twice, so its tip leaves out the hint about the level difference.
  open({{.uid = "b", .name = "<i>乙</i>", .role = 2, .leftTime = 3725, .robMoney = 1000},
        {.uid = kOwn, .role = 3, .leftTime = 60, .robbed = 2}});
  const std::string other = layout()->runner("b")->tipText();
  EXPECT_NE(other.find("1小时2分4秒"), std::string::npos)
      << "a second less the guard's wait: " << other;
  EXPECT_NE(other.find("&lt;i&gt;乙&lt;/i&gt;"), std::string::npos) << "the name is escaped";
  EXPECT_EQ(other.find("<i>"), std::string::npos);
  EXPECT_NE(other.find("（等级差"), std::string::npos) << other;
  const std::string own = layout()->runner(kOwn)->tipText();
  EXPECT_NE(own.find("护送奖励"), std::string::npos) << own;
  EXPECT_EQ(own.find("（等级差"), std::string::npos) << "robbed out: no rob hint";
}

TEST_F(TakeBibleRoadTest, TheCoolDownCountsToZeroThenShowsTheRobsLeft) {
  open({}, 2, 3, 3);
  EXPECT_EQ(text("_CanProtectTimes"), "冷却：00:03");
  std::vector<std::string> lines;
  for (int i = 0; i < 4; ++i) {
    loop.advance(road::TakeBibleRoad::TICK_MS);
    lines.push_back(text("_CanProtectTimes"));
  }
  // Zero stays on display for a whole tick. The cool-down ends on the fourth tick, not on the one
  // that reaches 00:00.
  EXPECT_EQ(lines, (std::vector<std::string>{"冷却 00:02", "冷却 00:01", "冷却 00:00", "可抢3次"}));
  EXPECT_FALSE(layout()->isCdTime());
}

TEST_F(TakeBibleRoadTest, RunnersAlternateBandsAndARunnerHigherUpIsDrawnBehind) {
  open({});
  // One draw for each runner that joins. Another joiner in this test needs another value, as front
  // must not be called on an empty vector.
  std::vector<double> draws{0.5, 0.1, 0.9, 0.3, 0.0};
  layout()->setRandom([&draws] {
    const double next = draws.front();
    draws.erase(draws.begin());
    return next;
  });
  for (const char* id : {"a", "b", "c", "d"}) push(EscortBody().change(0, {.uid = id}, id));
  std::vector<double> ys;
  for (const char* id : {"a", "b", "c", "d"}) ys.push_back(layout()->runner(id)->y());
  // The bands are 50 high and take turns: 0.5 * 50 = 25, 50 + 0.1 * 50 = 55, 0.9 * 50 = 45 and 50
  // + 0.3 * 50 = 65.
  EXPECT_EQ(ys, (std::vector<double>{25, 55, 45, 65}));
  push(EscortBody().change(0, {.uid = "e"}, "e"));
  // Sorted by y the runners stand as e 0, a 25, c 45, b 55, d 65. Child 0 is drawn first, so "e"
  // goes to the back although it joined last.
  const auto box = layout()->moveBox();
  EXPECT_EQ(box->getChildIndex(layout()->runner("e")->content()), 0) << "y 0 is drawn first";
  EXPECT_EQ(box->getChildIndex(layout()->runner("d")->content()), 4);
}

TEST_F(TakeBibleRoadTest, TheOwnRunnerHidesTheReadyButtonFromTenSecondsLeft) {
  // The two values sit on either side of the limit: at 9 s the ready button stays, at 10 s it is
  // hidden. The speed-up button shows in both cases.
  for (const int left : {9, 10}) {
    SCOPED_TRACE(left);
    open({});
    EXPECT_TRUE(part("_OpenReady")->visible());
    push(EscortBody().change(0, {.uid = kOwn, .leftTime = left}, kOwn, 0, 1, 1, 3));
    EXPECT_EQ(part("_OpenReady")->visible(), left < 10);
    EXPECT_TRUE(part("_SpeedUp")->visible());
    EXPECT_EQ(layout()->takeBibleStatus(), 1);
    road()->close();
  }
}

TEST_F(TakeBibleRoadTest, TheOwnRunnerLeavingBringsTheReadyButtonBackWhenEscortsAreLeft) {
  open({{.uid = kOwn, .leftTime = 100}}, 1);
  EXPECT_FALSE(part("_OpenReady")->visible());
  EXPECT_EQ(text("_DownTime"), "剩余 01:40");
  // The body still leaves one escort, and that is what allows the ready button to return.
  push(EscortBody().change(2, {.uid = kOwn}, kOwn, 0, 1, 1, 3));
  EXPECT_EQ(layout()->runner(kOwn), nullptr);
  EXPECT_TRUE(part("_OpenReady")->visible());
  EXPECT_FALSE(part("_SpeedUp")->visible());
  EXPECT_EQ(text("_DownTime"), "");
  // This flag is shared and not part of a layout, so a true left behind would carry over into the
  // next road.
  EXPECT_FALSE(road::TakeBibleState::mainPlayer);
}

TEST_F(TakeBibleRoadTest, TheLowestRoleSwitchHidesOthersRoleOneRunnersAndSurvivesAReopen) {
  open({{.uid = "b", .role = 1}, {.uid = "c", .role = 2}, {.uid = kOwn, .role = 1}});
  // Hiding changes only visibility: runner "b" can still be looked up in the layout.
  tap(part("_HideBaiMa"));
  EXPECT_FALSE(layout()->runner("b")->visible());
  EXPECT_TRUE(layout()->runner("c")->visible());
  EXPECT_TRUE(layout()->runner(kOwn)->visible()) << "never the own one";
  road()->close();
  open({{.uid = "b", .role = 1}});
  // The choice is kept by the road view, so the layout made on reopening starts with it and hides
  // the new "b" from the outset.
  EXPECT_FALSE(road()->isShowBaiMa());
  EXPECT_FALSE(layout()->runner("b")->visible());
  EXPECT_EQ(std::dynamic_pointer_cast<platform::MovieClip>(part("_HideBaiMa"))->currentFrame(), 1);
}

TEST_F(TakeBibleRoadTest, IngotsGoingDownBlinkGreenAndCoinsGoingDownBlinkRed) {
  open({});
  const auto colourAfter = [&](void (road::TakeBibleRoad::*render)(std::int64_t), const char* field,
                               std::int64_t value) {
    ((*layout()).*render)(value);
    // 100 ms lands inside the blink, while its colour is still in the markup. Upper case makes the
    // search independent of how the hex digits are written.
    loop.advance(100);
    std::string html = std::dynamic_pointer_cast<platform::TextField>(part(field))->htmlText();
    for (char& c : html) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return html;
  };
  // The first values give each field something to fall from, and the 5 s wait lets a blink they
  // cause die away before the measured change.
  layout()->renderIngot(100);
  layout()->renderCoins(100);
  loop.advance(5000);
  EXPECT_NE(colourAfter(&road::TakeBibleRoad::renderIngot, "_Ingot", 50).find("00FF00"),
            std::string::npos);
  loop.advance(5000);
  EXPECT_NE(colourAfter(&road::TakeBibleRoad::renderCoins, "_Coins", 50).find("FF0000"),
            std::string::npos);
}

}  // namespace
}  // namespace escort
