/*
 * These tests check the card module at the connection level, against a scripted server. One sends
 * both level-up requests, reads their bodies back byte by byte and shows that they share a repeat
 * guard. The other pushes hands from the server and checks that `MingPaiData` is updated before a
 * patched listener runs, and that a refused push reaches no listener.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HandFixture.h"
#include "core/mvc/connection/DataListener.h"
#include "fatecard/Mod_MingPai.h"
#include "fatecard/hand/MingPaiData.h"
#include "support/ConnectedFixture.h"
#include "support/ServerExchange.h"

namespace fatecard {
namespace {

// Bytes ahead of the body in a sent frame. The tests add it to the body length to know how much to
// wait for: 7 + 46 = 53 for a card change.
constexpr std::size_t kFrameHeader = 7;

class ModMingPaiTest : public support::ConnectedFixture {
 protected:
  void SetUp() override {
    test::loadHandConfig();
    ConnectedFixture::SetUp();
  }
};

TEST_F(ModMingPaiTest, BothRequestsShareOneRepeatGuardAndCarryTheirFields) {
  // The server's count runs on over the whole connection, so each wait is measured from the size
  // just before its call.
  const std::size_t before = server.receivedSize();
  EXPECT_EQ(data.call(Mod_MingPai::MingPaiLevelUp, {},
                      {1, "owner-1", -1, "ffffffffffffffff", test::kNextCard}),
            core::CallResult::Sent);
  EXPECT_EQ(data.call(Mod_MingPai::MingHunLevelUp, {}, {5, 3, "soul-1", "owner-1"}),
            core::CallResult::TooSoon)
      << "the same module and action within 200 ms";
  auto bodies = support::sentBodies(loop, server, 224, before + kFrameHeader + 46);
  ASSERT_EQ(bodies.size(), 1u);
  platform::ByteArray& change = bodies[0];
  // The two ids take 40 of the 46 bytes, the two single bytes and the int the other 6. The second
  // request also has 40 for its ids, plus 2, although the id texts differ in length: each is sent
  // at a fixed width of 20.
  EXPECT_EQ(change.length(), 46u);
  EXPECT_EQ(change.readByte(), 1);
  EXPECT_EQ(core::SubData::readGuid(change), "owner-1");
  EXPECT_EQ(change.readByte(), -1);
  EXPECT_EQ(core::SubData::readGuid(change), "ffffffffffffffff");
  EXPECT_EQ(change.readInt(), test::kNextCard);

  // One millisecond past the 200 ms guard, so the call refused above now goes out.
  loop.advance(201);
  const std::size_t next = server.receivedSize();
  EXPECT_EQ(data.call(Mod_MingPai::MingHunLevelUp, {}, {5, 3, "soul-1", "owner-1"}),
            core::CallResult::Sent);
  bodies = support::sentBodies(loop, server, 225, next + kFrameHeader + 42);
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(bodies[0].length(), 42u);
  EXPECT_EQ(bodies[0].readByte(), 5);
  EXPECT_EQ(bodies[0].readByte(), 3);
  EXPECT_EQ(core::SubData::readGuid(bodies[0]), "soul-1");
  EXPECT_EQ(core::SubData::readGuid(bodies[0]), "owner-1");
}

TEST_F(ModMingPaiTest, AHandPushRunsTheReaderBeforeTheListenersAndARefusedOneNone) {
  std::vector<MingPaiPtr> seen;
  const core::DataListener listener(
      [&seen] { seen.push_back(MingPaiData::GetMingPaiByOwnerGUID("owner-1")); });
  data.patch(Mod_MingPai::newMingPai, listener);
  support::pushReply(
      loop, data, server, Mod_MingPai::newMingPai,
      test::Body().fullRefresh("owner-1", {test::kCard}, test::kCard, {{0, test::kSoul1}}).bytes());
  ASSERT_EQ(seen.size(), 1u);
  ASSERT_NE(seen[0], nullptr) << "the hand stood when the listener ran";
  EXPECT_NE(seen[0]->GetMingHun(0), nullptr);

  // A refused push (an unknown flag), then a good one: only the good one is heard.
  server.send(support::replyFrame(221, test::Body().guid("owner-1").i32(9).i32(1).bytes()));
  support::pushReply(loop, data, server, Mod_MingPai::newMingPai,
                     test::Body().guid("owner-1").i32(0).i32(test::kNextCard).bytes());
  // One call for each good push; a listener run for the refused one would make it three. The list
  // below also shows that the second card was added behind the first.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(MingPaiData::mingPaiList(), (std::vector<int>{test::kCard, test::kNextCard}));
  // The listener holds a reference to the local `seen`, while `data` belongs to the fixture and
  // lives longer, so it must be taken off before the test returns.
  data.cancelPatch(Mod_MingPai::newMingPai, listener);
}

}  // namespace
}  // namespace fatecard
