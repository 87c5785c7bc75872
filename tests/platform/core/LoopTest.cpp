/*
 * Checks the scheduler that runs frames, delays and posted work. With the manual clock time moves
 * only through advance(), which runs what falls due on the way in order of due time, so exact
 * times and sequences can be compared. Work scheduled by a callback counts within the same advance
 * if its time is reached. The last test also runs a loop on its default clock until it quits.
 */
#include "platform/core/Loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Timer.h"

using platform::Event;
using platform::Loop;

TEST(LoopTest, ThirtyFramePulsesInOneSecond) {
  Loop loop(Loop::Clock::Manual);
  int frames = 0;
  loop.frameEvents().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
  loop.advance(1000);
  // A frame lasts 1000 / 30 ms, not a whole number, yet each full second must hold exactly 30.
  // Reaching 60 after two seconds shows that rounding does not add up.
  EXPECT_EQ(frames, 30);
  loop.advance(1000);
  EXPECT_EQ(frames, 60);
  EXPECT_EQ(loop.getTimer(), 2000);
}

TEST(LoopTest, SecondAndThirtySecondTimersInterleaveWithFrames) {
  Loop loop(Loop::Clock::Manual);
  std::vector<std::string> log;
  std::vector<std::int64_t> at;
  loop.frameEvents().addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("f"); });
  platform::Timer second(loop, 1000);
  platform::Timer halfMinute(loop, 30000);
  second.addEventListener(platform::Timer::TIMER, [&](Event&) {
    log.push_back("1s");
    at.push_back(loop.getTimer());
  });
  halfMinute.addEventListener(platform::Timer::TIMER, [&](Event&) {
    log.push_back("30s");
    at.push_back(loop.getTimer());
  });
  second.start();
  halfMinute.start();
  loop.advance(30000);

  // 30 ticks of the one-second timer and one of the long timer.
  ASSERT_EQ(at.size(), 31u);
  // The long timer runs first at 30 s, so at[29] is its entry and at[30] the last short tick. Both
  // read 30000, so the loop holds for either order.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(at[i], (i + 1) * 1000);
  EXPECT_EQ(at[30], 30000);
  // 29 frames before the first tick, then the tick before that millisecond's frame.
  std::vector<std::string> head(log.begin(), log.begin() + 31);
  EXPECT_EQ(head[29], "1s");
  // The 31 entries are 29 frames, the tick at index 29 and the frame due at 1000 ms.
  EXPECT_EQ(std::count(head.begin(), head.end(), "f"), 30);
  // At 30 s the long timer, scheduled first, runs before the 30th tick; then the frame.
  std::vector<std::string> tail(log.end() - 3, log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"30s", "1s", "f"}));
  EXPECT_EQ(std::count(log.begin(), log.end(), "f"), 900);
}

TEST(LoopTest, DelayScheduledDuringAdvanceFiresWithinIt) {
  Loop loop(Loop::Clock::Manual);
  std::vector<std::int64_t> fired;
  loop.setTimeout(
      [&] {
        fired.push_back(loop.getTimer());
        // Scheduled at 100 ms, so it is due at 100 + 250 = 350, inside the advance to 400. The
        // zero delay below still fires at 100, ahead of it.
        loop.setTimeout([&] { fired.push_back(loop.getTimer()); }, 250);
        loop.setTimeout([&] { fired.push_back(loop.getTimer()); }, 0);
      },
      100);
  loop.advance(400);
  EXPECT_EQ(fired, (std::vector<std::int64_t>{100, 100, 350}));
  EXPECT_EQ(loop.pendingTimeouts(), 0u);
}

TEST(LoopTest, ClearTimeoutCancelsAndReportsUnknownIds) {
  Loop loop(Loop::Clock::Manual);
  int fired = 0;
  auto a = loop.setTimeout([&] { ++fired; }, 10);
  auto b = loop.setTimeout([&] { ++fired; }, 10);
  EXPECT_TRUE(loop.clearTimeout(a));
  EXPECT_FALSE(loop.clearTimeout(a));
  loop.advance(10);
  EXPECT_EQ(fired, 1);
  // An id is forgotten once its delay has fired, so clearing it reports false just like clearing
  // one twice.
  EXPECT_FALSE(loop.clearTimeout(b));
}

TEST(LoopTest, EqualDueTimesRunInSchedulingOrder) {
  Loop loop(Loop::Clock::Manual);
  std::string order;
  loop.setTimeout([&] { order += "a"; }, 50);
  loop.advance(20);
  // Set at 20 ms for 30 ms later, this is due at 50 like the first one; the tie goes to the delay
  // scheduled earlier.
  loop.setTimeout([&] { order += "b"; }, 30);
  loop.setTimeout([&] { order += "c"; }, 30);
  loop.advance(30);
  EXPECT_EQ(order, "abc");
}

TEST(LoopTest, FrameRateChangeTakesEffectFromNow) {
  Loop loop(Loop::Clock::Manual);
  int frames = 0;
  loop.frameEvents().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
  loop.advance(500);
  EXPECT_EQ(frames, 15);
  loop.setFrameRate(10);
  loop.advance(1000);
  // 15 frames from the first half second at 30 a second, plus 10 from a full second at the new
  // rate.
  EXPECT_EQ(frames, 25);
}

TEST(LoopTest, PostedWorkRunsOnPollAndRealRunQuits) {
  Loop loop(Loop::Clock::Manual);
  bool ran = false;
  loop.post([&] { ran = true; });
  // post() only queues the work; it runs when the loop is polled, not inside the call.
  EXPECT_FALSE(ran);
  loop.poll();
  EXPECT_TRUE(ran);

  Loop real;
  real.setTimeout([&real] { real.quit(7); }, 1);
  // run() blocks until quit() is called and returns the value given to it.
  EXPECT_EQ(real.run(), 7);
}
