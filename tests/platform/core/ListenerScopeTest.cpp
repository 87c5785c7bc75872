/*
 * Checks an owner for listener registrations and loop delays that undoes them when it is cleared
 * or destroyed. Single entries can also be undone early by id, and a delay that has fired drops
 * out by itself. The tests compare the scope's size with the counts kept by the dispatcher and the
 * loop, and cover either of those dying before the scope.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/ListenerScope.h"
#include "platform/core/Loop.h"

using platform::Event;
using platform::EventDispatcher;
using platform::ListenerScope;
using platform::Loop;

TEST(ListenerScopeTest, ClearUndoesListenersAndDelays) {
  Loop loop(Loop::Clock::Manual);
  EventDispatcher d;
  int calls = 0;
  {
    ListenerScope scope;
    scope.listen(d, "x", [&](Event&) { ++calls; });
    scope.listen(d, "y", [&](Event&) { ++calls; });
    scope.delay(
        loop, [&] { ++calls; }, 100);
    EXPECT_EQ(d.listenerCount(), 2u);
    EXPECT_EQ(loop.pendingTimeouts(), 1u);
  }
  EXPECT_EQ(d.listenerCount(), 0u);
  EXPECT_EQ(loop.pendingTimeouts(), 0u);
  // The scope has ended by now, so neither the event nor the 200 ms, twice what the delay needed,
  // may change the counter.
  d.dispatchEvent(Event("x"));
  loop.advance(200);
  EXPECT_EQ(calls, 0);
}

TEST(ListenerScopeTest, SafeWhenTheDispatcherDiedFirst) {
  ListenerScope scope;
  {
    auto d = std::make_unique<EventDispatcher>();
    scope.listen(*d, "x", [](Event&) {});
  }
  // The dispatcher was destroyed at the end of the block, so clearing must drop the entry without
  // touching it.
  scope.clear();
  EXPECT_EQ(scope.size(), 0u);
}

TEST(ListenerScopeTest, TypedListenHandsTheEventOverAsItsClass) {
  // An event class with a field of its own, so the test can tell that the handler received the
  // full object and not just its base.
  struct Hit : Event {
    Hit() : Event("hit") {}
    int strength = 7;
  };
  EventDispatcher d;
  ListenerScope scope;
  int seen = 0;
  scope.listen<Hit>(d, "hit", [&](Hit& e) { seen = e.strength; });
  Hit hit;
  d.dispatchEvent(hit);
  EXPECT_EQ(seen, 7);
  scope.clear();
  EXPECT_EQ(d.listenerCount(), 0u);
}

TEST(ListenerScopeTest, RemoveAndCancelUndoOneEntryNow) {
  Loop loop(Loop::Clock::Manual);
  EventDispatcher d;
  ListenerScope scope;
  int x = 0, y = 0, later = 0;
  const auto first = scope.listen(d, "x", [&](Event&) { ++x; });
  scope.listen(d, "y", [&](Event&) { ++y; });
  const auto delay = scope.delay(
      loop, [&] { ++later; }, 100);
  scope.delay(
      loop, [&] { ++later; }, 100);
  // Registered directly on the dispatcher, so the scope knows nothing of this id.
  const auto foreign = d.addEventListener("x", [](Event&) {});

  EXPECT_TRUE(scope.remove(first));
  EXPECT_FALSE(scope.remove(first));
  EXPECT_TRUE(scope.cancel(delay));
  EXPECT_FALSE(scope.cancel(delay));
  // A registration the scope does not hold is left alone.
  EXPECT_FALSE(scope.remove(foreign));
  // Left in the scope are the "y" listener and the second delay. The dispatcher also counts 2, but
  // those are "y" and the foreign listener.
  EXPECT_EQ(scope.size(), 2u);
  EXPECT_EQ(d.listenerCount(), 2u);

  d.dispatchEvent(Event("x"));
  d.dispatchEvent(Event("y"));
  loop.advance(100);
  // The foreign listener does not count, so x stays 0 once the first one is removed.
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 1);
  EXPECT_EQ(later, 1);
}

TEST(ListenerScopeTest, AFiredDelayLeavesTheScope) {
  Loop loop(Loop::Clock::Manual);
  ListenerScope scope;
  int fired = 0;
  // The callback may clear its own scope.
  const auto id = scope.delay(
      loop,
      [&] {
        ++fired;
        // Clears the scope from inside one of its own delays. This also cancels the delay due at
        // 20 ms, so fired stays at 1 after the second advance.
        scope.clear();
      },
      10);
  scope.delay(
      loop, [&] { ++fired; }, 20);
  loop.advance(10);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(scope.empty());
  EXPECT_FALSE(scope.cancel(id));
  loop.advance(10);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(loop.pendingTimeouts(), 0u);
}

TEST(ListenerScopeTest, AMovedScopeKeepsItsEntries) {
  Loop loop(Loop::Clock::Manual);
  EventDispatcher d;
  ListenerScope moved;
  {
    ListenerScope scope;
    scope.listen(d, "x", [](Event&) {});
    scope.delay(
        loop, [] {}, 10);
    // The inner scope is destroyed right after the move and must not undo what it handed over.
    moved = std::move(scope);
  }
  EXPECT_EQ(d.listenerCount(), 1u);
  loop.advance(10);
  // The delay fired and left the scope it was moved into, although it was scheduled through the
  // other one; only the listener remains.
  EXPECT_EQ(moved.size(), 1u);
  moved.clear();
  EXPECT_EQ(d.listenerCount(), 0u);
}

TEST(ListenerScopeTest, SafeWhenTheLoopDiedFirst) {
  ListenerScope scope;
  {
    Loop loop(Loop::Clock::Manual);
    scope.delay(
        loop, [] {}, 10);
  }
  // The loop is already gone, so there is nothing left to cancel and the entry is simply dropped.
  scope.clear();
  EXPECT_TRUE(scope.empty());
}
