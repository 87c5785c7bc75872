/*
 * Tests a context that makes one object per type on first request, destroys them newest first, and
 * is the current one until it goes.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/RunContext.h"

namespace core {
namespace {

// Destructors append their letter here, so the string gives the order of destruction; a test that
// reads it clears it first.
std::string g_gone;

struct First {
  int value = 0;
  ~First() { g_gone += "1"; }
};
struct Second {
  ~Second() { g_gone += "2"; }
};
// Reaches an older slot while it goes.
struct ReachesFirst {
  ~ReachesFirst() {
    g_gone += "r";
    RunContext::current().get<First>().value = 7;
  }
};
// Reaches a slot that went before it, which comes back empty and goes after it.
struct ReachesSecond {
  ~ReachesSecond() {
    g_gone += "s";
    RunContext::current().get<Second>();
  }
};

TEST(RunContext, MakesEachTypeOnceAndDestroysInReverseOrderOfCreation) {
  g_gone.clear();
  {
    RunContext context;
    context.get<First>().value = 3;
    context.get<Second>();
    EXPECT_EQ(context.get<First>().value, 3);
    EXPECT_EQ(&RunContext::current(), &context);
  }
  EXPECT_EQ(g_gone, "21");
}

TEST(RunContext, AnObjectGoingMayReachOlderAndNewerSlots) {
  g_gone.clear();
  {
    RunContext context;
    context.get<ReachesSecond>();
    context.get<First>();
    context.get<ReachesFirst>();
    context.get<Second>();
  }
  // Second goes first (2), then ReachesFirst (r) while First still lives, then First (1).
  // ReachesSecond (s) then creates a fresh Second, which goes last (2).
  EXPECT_EQ(g_gone, "2r1s2");
}

TEST(RunContext, ANewContextStandsInForTheOneBeforeUntilItGoes) {
  RunContext& outer = RunContext::current();
  outer.get<First>().value = 5;
  {
    RunContext inner;
    EXPECT_EQ(&RunContext::current(), &inner);
    // The inner context has its own First, so the 5 set outside is not visible here and survives.
    EXPECT_EQ(inner.get<First>().value, 0);
  }
  EXPECT_EQ(&RunContext::current(), &outer);
  EXPECT_EQ(outer.get<First>().value, 5);
}

}  // namespace
}  // namespace core
