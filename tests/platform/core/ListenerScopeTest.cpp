#include "platform/core/ListenerScope.h"

#include <gtest/gtest.h>

#include <memory>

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
    scope.delay(loop, [&] { ++calls; }, 100);
    EXPECT_EQ(d.listenerCount(), 2u);
    EXPECT_EQ(loop.pendingTimeouts(), 1u);
  }
  EXPECT_EQ(d.listenerCount(), 0u);
  EXPECT_EQ(loop.pendingTimeouts(), 0u);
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
  scope.clear();
  EXPECT_EQ(scope.size(), 0u);
}
