/*
 * Checks how a frame scheduler orders and drops its work, with time advanced by hand. The
 * scheduling tests queue delays or keyed processes through the fake owner, step the loop, and
 * compare `ran`, a log of name@frame entries, with the expected order. Within a frame the delays
 * run before the processes, and a pass ignores what its own callbacks add. Frames are counted from
 * the fixture's construction, so the numbers carry on across several calls to frames().
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeBattleOwner.h"
#include "battle/FrameScheduler.h"
#include "core/RunContext.h"
#include "platform/core/Loop.h"
#include "platform/display/Stage.h"
#include "support/Frames.h"
#include "support/Leftovers.h"

namespace battle {
namespace {

// The owner's scheduler on the frame events of a stage on the manual clock.
class FrameSchedulerTest : public ::testing::Test {
 protected:
  void frames(int count) { support::advanceFrames(loop, count); }
  // A callback that notes `name` with the frame it ran in.
  FrameScheduler::Callback note(const std::string& name) {
    return [this, name] { ran.push_back(name + "@" + std::to_string(frame())); };
  }
  // Reads 1 inside a callback of the first frame advanced, because the loop raises its count
  // before the frame event arrives.
  int frame() const { return static_cast<int>(loop.frameCount() - start); }

  platform::Loop loop{platform::Loop::Clock::Manual};
  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(loop, 800, 480);
  core::RunContext context;
  std::uint64_t start = loop.frameCount();
  testing::FakeBattleOwner owner;
  std::vector<std::string> ran;
};

TEST_F(FrameSchedulerTest, ADelayRunsOnTheNthFrameAfterTheCallAndBelowOneAsOne) {
  // Frame 1 takes -5, 0 and 1, newest first; the fourth frame shows that nothing runs twice.
  for (const int n : {3, 1, 0, -5}) owner.delay(n, note(std::to_string(n)));
  frames(4);
  EXPECT_EQ(ran, (std::vector<std::string>{"-5@1", "0@1", "1@1", "3@3"}));
  EXPECT_EQ(owner.scheduler.delayCount(), 0u);
}

TEST_F(FrameSchedulerTest, EntriesDueTogetherRunNewestFirstAndOnesScheduledInAPassWait) {
  owner.delay(2, note("first"));
  owner.delay(1, [this] {
    ran.push_back("outer@" + std::to_string(frame()));
    // Asked for during frame 1's pass, so its one frame is frame 2, where it precedes the two
    // older entries.
    owner.delay(1, note("inner"));
  });
  owner.delay(2, note("second"));
  frames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"outer@1", "inner@2", "second@2", "first@2"}));
}

TEST_F(FrameSchedulerTest, ProcessesRunEachFrameUnderTheirKeysUntilRemoved) {
  owner.addFrameProcess(std::string("black"), note("old black"));
  owner.addFrameProcess(std::string("black"), note("black"));
  const auto unit = std::make_shared<int>(7);
  owner.addFrameProcess(unit, note("unit"));
  // A key list made anew for each store is a new key, even with equal contents.
  for (int i = 0; i < 2; ++i) {
    owner.addFrameProcess(
        std::make_shared<std::vector<std::string>>(std::vector<std::string>{"u1", "jumpToAttack"}),
        note("jump" + std::to_string(i)));
  }
  frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"black@1", "unit@1", "jump0@1", "jump1@1"}));
  ran.clear();
  owner.removeFrameProcess(std::string("black"));
  // A pointer key matches by identity: this new int also holds 7 but removes nothing, so `unit`
  // still runs in frame 2.
  owner.removeFrameProcess(std::make_shared<int>(7));
  frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"unit@2", "jump0@2", "jump1@2"}));
  ran.clear();
  owner.removeFrameProcess(unit);
  frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"jump0@3", "jump1@3"}));
}

TEST_F(FrameSchedulerTest, AProcessPassRunsTheTableAsItBegan) {
  owner.addFrameProcess(std::string("a"), [this] {
    ran.push_back("a@" + std::to_string(frame()));
    // Frame 1 still runs b and leaves c out; frame 2 runs c once, though a stores it again under
    // the same key.
    owner.removeFrameProcess(std::string("b"));
    owner.addFrameProcess(std::string("c"), note("c"));
  });
  owner.addFrameProcess(std::string("b"), note("b"));
  frames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"a@1", "b@1", "a@2", "c@2"}));
}

TEST_F(FrameSchedulerTest, StoppingInACallbackDropsTheRestOfThatFrame) {
  owner.addFrameProcess(std::string("p"), note("p"));
  owner.delay(1, note("older"));
  owner.delay(3, note("counting"));
  owner.delay(1, [this] {
    ran.push_back("stop@" + std::to_string(frame()));
    // Drops `older`, due in this same frame, `counting`, and the process p, whose turn comes after
    // the delays. The restart takes effect at once, but `after` waits for the next frame.
    owner.scheduler.stop();
    owner.scheduler.start(*owner.sprite);
    owner.delay(1, note("after"));
  });
  frames(3);
  EXPECT_EQ(ran, (std::vector<std::string>{"stop@1", "after@2"}));

  ran.clear();
  owner.addFrameProcess(std::string("q"), [this] {
    ran.push_back("q@" + std::to_string(frame()));
    owner.scheduler.stop();
  });
  owner.addFrameProcess(std::string("r"), note("r"));
  owner.delay(2, note("late"));
  // Three frames have passed already, so q runs in frame 4; its stop drops r there and `late`, due
  // in frame 5.
  frames(3);
  EXPECT_EQ(ran, (std::vector<std::string>{"q@4"}));
  EXPECT_EQ(owner.scheduler.processCount(), 0u);
  EXPECT_EQ(owner.scheduler.delayCount(), 0u);
}

TEST_F(FrameSchedulerTest, TheFrameListenerIsOnOnlyWhileARunIs) {
  // Taken before `second` exists, so equality at the end means that its run added nothing that
  // leftovers() counts.
  const auto before = support::leftovers(*stage);
  testing::FakeBattleOwner second;
  EXPECT_TRUE(second.scheduler.running());
  second.delay(1, note("second"));
  second.scheduler.stop();
  EXPECT_FALSE(second.scheduler.running());
  EXPECT_EQ(support::listenersUnder(*second.sprite), 0u);
  frames(2);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(support::leftovers(*stage), before);
}

TEST_F(FrameSchedulerTest, ClearDictRemovesTheEntriesWhoseValueIsSet) {
  const auto a = std::make_shared<int>(1);
  const auto b = std::make_shared<int>(2);
  std::map<std::shared_ptr<int>, std::shared_ptr<std::string>> table{
      {a, std::make_shared<std::string>("name")}, {b, nullptr}};
  FrameScheduler::clearDict(table);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table.begin()->first, b);
}

}  // namespace
}  // namespace battle
