/*
 * Checks easing curves at sample points, then runs tweens on a loop whose clock moves only when a
 * test advances it. A tween calls its setter once when made and again on frame pulses, feeding the
 * share of its duration gone by through the easing curve. At the end it lands on the exact end
 * value, raises MOTION_FINISH and leaves the pulse. The tests count setter calls, finish events
 * and pulse listeners to see that nothing continues after the end, a stop or destruction.
 */
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Loop.h"
#include "platform/tween/Tween.h"
#include "support/Frames.h"

using platform::Event;
using platform::Loop;
using platform::Tween;
namespace easing = platform::easing;

using support::advanceFrames;

TEST(EasingTest, CurvesAtSamplePoints) {
  struct Case {
    platform::Easing easing;
    double progress;
    double expected;
  };
  // The strongIn samples are the progress to the fifth power: 0.5 gives 0.03125 and 0.9 gives
  // 0.59049. Both ends of every curve must be 0 and 1, or a tween would jump when it starts or
  // lands.
  const Case cases[] = {
      {&easing::none, 0.0, 0.0},
      {&easing::none, 0.25, 0.25},
      {&easing::none, 1.0, 1.0},
      {&easing::strongIn, 0.0, 0.0},
      {&easing::strongIn, 0.5, 0.03125},
      {&easing::strongIn, 0.9, 0.59049},
      {&easing::strongIn, 1.0, 1.0},
      {&easing::backOut, 0.0, 0.0},
      // Past the end by the overshoot before settling: the peak is above 1.
      {&easing::backOut, 0.5, 1.0876975},
      {&easing::backOut, 0.75, 1.0641365625},
      {&easing::backOut, 1.0, 1.0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.easing(c.progress), c.expected, 1e-9) << "at " << c.progress;
  }
}

TEST(TweenTest, FrameCountedValuesAndEndEvent) {
  Loop loop(Loop::Clock::Manual);
  std::vector<double> values;
  int finished = 0;
  Tween tween(
      loop, [&](double v) { values.push_back(v); }, &easing::strongIn, 260, 460, 4);
  // The tween must already count as stopped when its listeners run.
  tween.addEventListener(Tween::MOTION_FINISH, [&](Event&) {
    ++finished;
    EXPECT_FALSE(tween.isPlaying());
  });
  ASSERT_EQ(values, std::vector<double>{260});  // the start value is set when made

  advanceFrames(loop, 3);
  ASSERT_EQ(values.size(), 4u);
  // The first of four pulses has a share of 0.25, so the value is 260 + 200 × 0.25^5, about
  // 260.195. The second gives 266.25.
  EXPECT_NEAR(values[1], 260 + 200 * std::pow(0.25, 5), 1e-9);
  EXPECT_NEAR(values[2], 260 + 200 * std::pow(0.5, 5), 1e-9);
  EXPECT_NEAR(values[3], 260 + 200 * std::pow(0.75, 5), 1e-9);
  EXPECT_EQ(finished, 0);

  advanceFrames(loop, 1);
  // Compared exactly, since the last pulse has to set the end value itself without rounding error.
  EXPECT_EQ(values.back(), 460);
  EXPECT_EQ(finished, 1);
  advanceFrames(loop, 5);
  // The start value and four pulses make five; the extra frames add none because the tween no
  // longer listens.
  EXPECT_EQ(values.size(), 5u);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(loop.frameEvents().listenerCount(), 0u);
}

TEST(TweenTest, FractionalFrameCountEndsOnThePulseThatUsesItUp) {
  Loop loop(Loop::Clock::Manual);
  double x = 0;
  int finished = 0;
  Tween tween(
      loop, [&](double v) { x = v; }, &easing::strongIn, 300, 100, 2.1);
  tween.addEventListener(Tween::MOTION_FINISH, [&](Event&) { ++finished; });
  advanceFrames(loop, 2);
  // Two pulses use up 2 / 2.1, about 0.952 of the motion. The third would pass the end, so it sets
  // 100 exactly and finishes.
  EXPECT_NEAR(x, 300 - 200 * std::pow(2 / 2.1, 5), 1e-9);
  EXPECT_EQ(finished, 0);
  advanceFrames(loop, 1);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(finished, 1);
}

TEST(TweenTest, BackEaseOutOvershootsThenLands) {
  Loop loop(Loop::Clock::Manual);
  std::vector<double> values;
  Tween tween(
      loop, [&](double v) { values.push_back(v); }, &easing::backOut, 0, 100, 8);
  advanceFrames(loop, 8);
  // One start value plus eight pulses, so index 4 is half-way, where the curve gives about 108.77.
  ASSERT_EQ(values.size(), 9u);
  EXPECT_NEAR(values[4], 100 * easing::backOut(0.5), 1e-9);
  EXPECT_GT(values[4], 100);
  EXPECT_EQ(values[8], 100);
}

TEST(TweenTest, NoEasingIsEvenMotion) {
  Loop loop(Loop::Clock::Manual);
  double x = 0;
  Tween tween(
      loop, [&](double v) { x = v; }, nullptr, 0, 10, 5);
  advanceFrames(loop, 2);
  // Without a curve the share is used as it is: 2 of 5 frames towards 10 gives 4.
  EXPECT_DOUBLE_EQ(x, 4);
}

TEST(TweenTest, MillisecondsFollowTheLoopClock) {
  Loop loop(Loop::Clock::Manual);
  double alpha = -1;
  int finished = 0;
  Tween tween(
      loop, [&](double v) { alpha = v; }, &easing::none, 0, 1, 500, Tween::Unit::Milliseconds);
  tween.addEventListener(Tween::MOTION_FINISH, [&](Event&) { ++finished; });
  EXPECT_EQ(alpha, 0);
  std::int64_t lastPulse = 0;
  // Records the loop's time at the latest pulse, the moment for which the tween computed its
  // value.
  loop.frameEvents().addEventListener(Event::ENTER_FRAME,
                                      [&](Event&) { lastPulse = loop.getTimer(); });
  loop.advance(250);  // each pulse sets the share of the time gone by then
  // Makes sure pulses really came close to the 250 ms mark, since the next check would also hold
  // for an early one.
  EXPECT_GT(lastPulse, 200);
  EXPECT_DOUBLE_EQ(alpha, static_cast<double>(lastPulse) / 500);
  EXPECT_EQ(finished, 0);
  loop.advance(250);
  EXPECT_EQ(alpha, 1);
  EXPECT_EQ(finished, 1);
}

TEST(TweenTest, StopLeavesTheValueAndRaisesNothing) {
  Loop loop(Loop::Clock::Manual);
  double x = 0;
  int finished = 0;
  Tween tween(
      loop, [&](double v) { x = v; }, &easing::none, 0, 10, 10);
  tween.addEventListener(Tween::MOTION_FINISH, [&](Event&) { ++finished; });
  advanceFrames(loop, 3);
  tween.stop();
  advanceFrames(loop, 20);
  // Three of ten frames had passed at the stop, so the value stays at 3, neither reset nor moved
  // to the end.
  EXPECT_DOUBLE_EQ(x, 3);
  EXPECT_EQ(finished, 0);
  EXPECT_FALSE(tween.isPlaying());
}

TEST(TweenTest, EndListenerMayDestroyTheTween) {
  Loop loop(Loop::Clock::Manual);
  auto tween = std::make_shared<Tween>(loop, nullptr, &easing::none, 0, 1, 1);
  // This drops the last owner while the tween is still sending its event, so the tween must not
  // rely on its members afterwards. The null setter shows that a tween can also run just for its
  // end event.
  tween->addEventListener(Tween::MOTION_FINISH, [&](Event&) { tween.reset(); });
  advanceFrames(loop, 1);
  EXPECT_EQ(tween, nullptr);
  EXPECT_EQ(loop.frameEvents().listenerCount(), 0u);
}

TEST(TweenTest, DestroyedTweenLeavesNoListenerOnThePulse) {
  Loop loop(Loop::Clock::Manual);
  double x = 0;
  {
    // The tween dies at the closing brace, before any pulse. Had it stayed on the pulse, three
    // frames would have moved x to 3.
    Tween tween(
        loop, [&](double v) { x = v; }, &easing::none, 0, 10, 10);
  }
  advanceFrames(loop, 3);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(loop.frameEvents().listenerCount(), 0u);
}
