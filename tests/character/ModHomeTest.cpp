/*
 * Checks both directions of the home module over a connection to the scripted server. Outgoing
 * calls are compared by their bytes and by the result that the caller gets, including the guard
 * against quick repeats. Incoming frames must reach the listener of the matching record and fill
 * the player's model, while a frame that cannot be parsed must not stop the next one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/HomeConst.h"
#include "character/Mod_Home.h"
#include "character/PlayerData.h"
#include "core/OperatorResult.h"
#include "core/mvc/connection/Data.h"
#include "core/protocols/DataUtils.h"
#include "platform/core/Loop.h"
#include "support/ConnectedFixture.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"

namespace character {
namespace {

using Bytes = support::FakeGameServer::Bytes;
using core::Value;
using core::ValueList;

using ModHomeTest = support::ConnectedFixture;

TEST_F(ModHomeTest, RequestsAsTheFeaturesSendThem) {
  // Reap all: operation 6 with no parameters, an 8-byte body.
  data.call(Mod_Home::FARM_ACTION, {}, {Value(ValueList{6, 0})});
  ASSERT_TRUE(server.waitForBytes(loop, 15));
  // The header is the id 0x0245 = 581 with its low byte first, a 1, and the body length 8 in four
  // bytes. The operation and a zero follow as 32-bit numbers.
  EXPECT_EQ(server.received(), (Bytes{0x45, 0x02, 1, 8, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0}));
  server.clearReceived();

  // Two forge requests within 200 ms: the second is dropped.
  const ValueList strengthen{0, -1, 0, "g1", 10000001, 3};
  EXPECT_EQ(data.call(Mod_Home::UPGRADE_ACTION, {}, strengthen), core::CallResult::Sent);
  loop.advance(150);
  EXPECT_EQ(data.call(Mod_Home::UPGRADE_ACTION, {}, strengthen), core::CallResult::TooSoon);

  // The farm's home entries go without the guard, so both leave.
  ASSERT_TRUE(server.waitForBytes(loop, 41));  // the one forge request
  // One request of 41 bytes shows that the second was dropped, not queued for later.
  EXPECT_EQ(server.receivedSize(), 41u);
  loop.advance(201);
  server.clearReceived();
  const core::ActionRecord& enter = Mod_Home::ENTER_HOME;
  // The last argument turns the guard off, so two calls with no time between them both go out.
  // Each takes 27 bytes, 7 of header and 20 of text.
  EXPECT_EQ(data.call(enter, {}, {"own"}, false), core::CallResult::Sent);
  EXPECT_EQ(data.call(enter, {}, {"friend"}, false), core::CallResult::Sent);
  ASSERT_TRUE(server.waitForBytes(loop, 2 * 27));
  EXPECT_EQ(server.receivedSize(), 54u);
}

TEST_F(ModHomeTest, HomeResultsGoToTheOwnModelAndItsRecordOnly) {
  std::vector<std::string> log;
  // The call registers a listener for its own record, which must stay silent when the farm result
  // arrives.
  data.call(Mod_Home::ENTER_BUILDING, core::DataListener([&] { log.push_back("building"); }),
            {HomeConst::CAVE_BUILDING_CLASS_TYPE_MARKET, "own"});
  data.patch(Mod_Home::HOME_ACTION_RESULT, core::DataListener([&] { log.push_back("result"); }));
  // A push no parser takes, then a farm result of one pair.
  server.send(support::replyFrame(557, {1, 2, 3}));
  // After the four-byte code comes a count of 2 numbers, not pairs: 5 and 40 together form the
  // single entry checked below.
  server.send(support::replyFrame(751, {core::OperatorResult::REAP_ALL_SUCCESS & 0xFF,
                                        core::OperatorResult::REAP_ALL_SUCCESS >> 8, 0, 0, 2, 0, 0,
                                        0, 5, 0, 0, 0, 40, 0, 0, 0}));
  ASSERT_TRUE(loop.runUntil([&] { return !log.empty(); }, support::FakeGameServer::kWait));
  EXPECT_EQ(log, std::vector<std::string>{"result"});
  const auto player = data.player();
  ASSERT_EQ(player->netResult.data.size(), 1u);
  EXPECT_EQ(player->netResult.data[0].type, 5);
  EXPECT_EQ(player->netResult.data[0].num, 40);
}

}  // namespace
}  // namespace character
