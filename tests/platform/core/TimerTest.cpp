/*
 * Checks a repeating timer driven by a loop on the manual clock. A started timer keeps a delay
 * pending in the loop, raises a tick event each time it fires, and raises a completion event once
 * its repeat count is reached. Stopping, resetting or destroying it must leave no stray ticks
 * behind.
 */
#include "platform/core/Timer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Loop.h"

using platform::Event;
using platform::Loop;
using platform::Timer;

TEST(TimerTest, RepeatCountEndsWithComplete) {
  Loop loop(Loop::Clock::Manual);
  Timer timer(loop, 100, 3);
  int ticks = 0, completes = 0;
  timer.addEventListener(Timer::TIMER, [&](Event&) { ++ticks; });
  timer.addEventListener(Timer::TIMER_COMPLETE, [&](Event&) {
    ++completes;
    // By the time completion is announced the timer has already stopped itself.
    EXPECT_FALSE(timer.running());
  });
  timer.start();
  loop.advance(1000);
  // Ticks come at 100, 200 and 300 ms; the remaining 700 ms must add none.
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(timer.currentCount(), 3);
}

TEST(TimerTest, StopResetAndRestart) {
  Loop loop(Loop::Clock::Manual);
  Timer timer(loop, 100);
  int ticks = 0;
  timer.addEventListener(Timer::TIMER, [&](Event&) { ++ticks; });
  timer.start();
  timer.start();  // a second start changes nothing
  loop.advance(250);
  // Ticks at 100 and 200 ms. Had the second start scheduled its own delay, there would be more.
  EXPECT_EQ(ticks, 2);
  timer.stop();
  loop.advance(500);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(timer.currentCount(), 2);
  timer.reset();
  EXPECT_EQ(timer.currentCount(), 0);
  timer.start();
  // The 50 ms already waited before the stop are not carried over: after the restart a full 100 ms
  // must pass, so 99 is one short.
  loop.advance(99);
  EXPECT_EQ(ticks, 2);
  loop.advance(1);
  EXPECT_EQ(ticks, 3);
}

TEST(TimerTest, ListenerMayDestroyItsTimer) {
  Loop loop(Loop::Clock::Manual);
  auto timer = std::make_unique<Timer>(loop, 10, 1);
  int completes = 0;
  // Destroys the timer from within its own tick, so whatever the timer does after the event must
  // not touch the destroyed object.
  timer->addEventListener(Timer::TIMER, [&](Event&) { timer.reset(); });
  timer->start();
  loop.advance(100);
  EXPECT_EQ(timer, nullptr);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(loop.pendingTimeouts(), 0u);
}

TEST(TimerTest, DestroyedTimerLeavesNothingScheduled) {
  Loop loop(Loop::Clock::Manual);
  {
    Timer timer(loop, 10);
    timer.start();
    EXPECT_EQ(loop.pendingTimeouts(), 1u);
  }
  EXPECT_EQ(loop.pendingTimeouts(), 0u);
}
