/*
 * Registers players with callbacks that record reply numbers, then checks who receives a frame and
 * when an entry disappears. No network is involved: the address of a local int stands in for each
 * connection.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/OnlinePlayers.h"

namespace devserver {
namespace {

// The reply numbers one connection was sent.
struct Inbox {
  OnlinePlayers::Send sender() {
    // The callback keeps a pointer to this Inbox, so the Inbox must neither move nor be destroyed
    // while frames can still be sent to it.
    return [this](int number, const platform::ByteArray&) { numbers.push_back(number); };
  }
  std::vector<int> numbers;
};

TEST(OnlinePlayersTest, FramesReachOnePlayerOrEveryoneOnline) {
  OnlinePlayers online;
  Inbox a;
  Inbox b;
  int sessionA = 0;
  int sessionB = 0;
  online.join({.guid = "a", .name = "甲", .modelId = 1, .send = a.sender(), .session = &sessionA});
  online.join({.guid = "b", .name = "乙", .modelId = 4, .send = b.sender(), .session = &sessionB});

  // The return value tells whether the role was online; an unknown GUID yields false and reaches
  // nobody.
  EXPECT_TRUE(online.sendTo("b", 801, {}));
  EXPECT_FALSE(online.sendTo("nobody", 801, {}));
  online.sendToAll(802, {});
  EXPECT_EQ(a.numbers, std::vector<int>{802});
  EXPECT_EQ(b.numbers, (std::vector<int>{801, 802}));
  ASSERT_NE(online.findByName("乙"), nullptr);
  EXPECT_EQ(online.findByName("乙")->guid, "b");
  EXPECT_EQ(online.findByName("丙"), nullptr);

  online.leave("a", &sessionA);
  EXPECT_EQ(online.find("a"), nullptr);
  EXPECT_EQ(online.size(), 1U);
}

// A role that logs in again on a new connection keeps its entry when the old one ends later.
TEST(OnlinePlayersTest, TheOldConnectionOfARoleThatLoggedInAgainDoesNotTakeItOffline) {
  OnlinePlayers online;
  Inbox before;
  Inbox after;
  int oldSession = 0;
  int newSession = 0;
  online.join({.guid = "a", .name = "甲", .send = before.sender(), .session = &oldSession});
  // Joining with a GUID already present replaces the entry, callback and session included. The
  // later leave names the old session, no longer matches and changes nothing.
  online.join({.guid = "a", .name = "甲", .send = after.sender(), .session = &newSession});
  online.leave("a", &oldSession);
  ASSERT_TRUE(online.sendTo("a", 801, {}));
  EXPECT_TRUE(before.numbers.empty());
  EXPECT_EQ(after.numbers, std::vector<int>{801});
  online.leave("a", &newSession);
  EXPECT_EQ(online.find("a"), nullptr);
}

}  // namespace
}  // namespace devserver
