/*
 * Checks a wrapper that runs a callback only while its shared owner exists and holds the owner for
 * the length of the call.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/WhileAlive.h"

TEST(WhileAliveTest, CallsOnlyWhileTheOwnerLivesAndKeepsItForTheCall) {
  struct Owner : std::enable_shared_from_this<Owner> {
    int sum = 0;
  };
  auto owner = std::make_shared<Owner>();
  std::weak_ptr<Owner> watch = owner;
  int calls = 0;
  std::function<void(int)> add = platform::whileAlive(owner.get(), [&](Owner& o, int n) {
    ++calls;
    o.sum += n;
    // 3 stays below 10; adding 7 reaches it and releases the owner, so the later add(4) is not
    // counted.
    if (o.sum < 10) return;
    owner.reset();  // the last outside reference goes during the call
    EXPECT_FALSE(watch.expired());
    o.sum = 0;
  });
  add(3);
  EXPECT_EQ(owner->sum, 3);
  add(7);
  EXPECT_TRUE(watch.expired());
  add(4);
  EXPECT_EQ(calls, 2);
}
