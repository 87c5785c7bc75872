/*
 * Checks how listeners are ordered, changed and stopped while an event is dispatched. Listeners
 * append a letter to a string or raise a counter, so the result shows who ran and in what order.
 * Dispatch is synchronous, so the outcome can be compared as soon as dispatchEvent returns.
 * Registration yields an id, which is what removal takes.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/EventDispatcher.h"

using platform::Event;
using platform::EventDispatcher;
using platform::ListenerId;

TEST(EventDispatcherTest, PriorityThenRegistrationOrder) {
  EventDispatcher d;
  std::string order;
  d.addEventListener("x", [&](Event&) { order += "a"; });
  d.addEventListener(
      "x", [&](Event&) { order += "b"; }, false, 5);
  d.addEventListener("x", [&](Event&) { order += "c"; });
  d.addEventListener(
      "x", [&](Event&) { order += "d"; }, false, 5);
  d.addEventListener("y", [&](Event&) { order += "y"; });
  d.dispatchEvent(Event("x"));
  // The two listeners with priority 5 run first, b before d as registered, then a and c with the
  // default priority. The "y" listener stays silent.
  EXPECT_EQ(order, "bdac");
}

// Changes to the listener list made by listeners while an event is in flight.
TEST(EventDispatcherTest, ChangesDuringDispatch) {
  struct Case {
    const char* name;
    int action;  // 0 remove self, 1 remove later one, 2 add new, 3 remove earlier one
    // Letters expected from the dispatch in which the change is made. A removed listener that has
    // not run yet is skipped, and an added one waits for the next dispatch.
    std::string first;
    // Letters expected from a second dispatch, when the change has taken full effect.
    std::string second;
  };
  const Case cases[] = {
      {"remove self", 0, "abc", "bc"},
      {"remove a later listener", 1, "ab", "ab"},
      {"add a listener", 2, "abc", "abcn"},
      {"remove an earlier listener", 3, "abc", "bc"},
  };
  for (const auto& c : cases) {
    EventDispatcher d;
    std::string order;
    // Declared ahead of the listeners because they capture these ids by reference: cc gets its
    // value only after the listener that removes it was registered.
    ListenerId a = 0, cc = 0;
    bool once = false;
    a = d.addEventListener("x", [&](Event&) {
      order += "a";
      if (c.action == 0) d.removeEventListener(a);
    });
    d.addEventListener("x", [&](Event&) {
      order += "b";
      // The change is made in the first dispatch only; otherwise the second one would add another
      // "n" listener.
      if (once) return;
      once = true;
      if (c.action == 1) d.removeEventListener(cc);
      if (c.action == 2) d.addEventListener("x", [&](Event&) { order += "n"; });
      if (c.action == 3) d.removeEventListener(a);
    });
    cc = d.addEventListener("x", [&](Event&) { order += "c"; });
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(order, c.first) << c.name;
    order.clear();
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(order, c.second) << c.name;
  }
}

TEST(EventDispatcherTest, StopImmediateEndsDispatchAndNestedDispatchWorks) {
  EventDispatcher d;
  std::string order;
  d.addEventListener("x", [&](Event& e) {
    order += "a";
    // The nested dispatch of "y" runs to its end before the outer one is stopped, which gives
    // "ay"; b is never reached.
    d.dispatchEvent(Event("y"));
    e.stopImmediatePropagation();
  });
  d.addEventListener("x", [&](Event&) { order += "b"; });
  d.addEventListener("y", [&](Event& e) {
    order += "y";
    EXPECT_EQ(e.target(), &d);
  });
  d.dispatchEvent(Event("x"));
  EXPECT_EQ(order, "ay");
}

TEST(EventDispatcherTest, RemoveHasCountAndPreventDefault) {
  EventDispatcher d;
  auto id = d.addEventListener("x", [](Event& e) { e.preventDefault(); });
  EXPECT_TRUE(d.hasEventListener("x"));
  EXPECT_FALSE(d.hasEventListener("y"));
  // The third argument makes the event cancelable. Only then does preventDefault turn the result
  // into false; the next dispatch ignores it and returns true.
  EXPECT_FALSE(d.dispatchEvent(Event("x", false, true)));
  EXPECT_TRUE(d.dispatchEvent(Event("x", false, false)));
  EXPECT_TRUE(d.removeEventListener(id));
  EXPECT_FALSE(d.removeEventListener(id));
  EXPECT_FALSE(d.hasEventListener("x"));
  EXPECT_EQ(d.listenerCount(), 0u);
}

TEST(EventDispatcherTest, ListenerMayDestroyTheDispatcher) {
  auto d = std::make_unique<EventDispatcher>();
  int calls = 0;
  d->addEventListener("x", [&](Event&) {
    ++calls;
    // Destroys the dispatcher in the middle of its own dispatch. The second listener still has to
    // run, hence 2 calls, so the dispatch must not depend on the object being alive.
    d.reset();
  });
  d->addEventListener("x", [&](Event&) { ++calls; });
  d->dispatchEvent(Event("x"));
  EXPECT_EQ(d, nullptr);
  EXPECT_EQ(calls, 2);
}
