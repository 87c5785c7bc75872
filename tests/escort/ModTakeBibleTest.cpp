/*
 * Puts the escort records on a real connection to a fake game server and checks both directions.
 * Calls must reach the server under the right number with the exact body bytes. Numbered frames
 * sent back must have filled the shared model by the time a listener looks at it. The tests move
 * the fixture's loop forward themselves, because the repeat guard refuses a call that follows too
 * soon.
 */
#include <string>

#include <gtest/gtest.h>

#include "EscortBodies.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "escort/Mod_Take_Bible.h"
#include "escort/TakeBibleData.h"
#include "support/ConnectedFixture.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"

namespace escort {
namespace {

using Bytes = support::FakeGameServer::Bytes;
using core::CallResult;

class ModTakeBibleTest : public support::ConnectedFixture {
 protected:
  // The body of the one request sent, after checking its number.
  Bytes sent(int number, std::size_t size) { return support::sentBody(loop, server, number, size); }
};

TEST_F(ModTakeBibleTest, RequestsTravelWithTheirBodies) {
  const std::string guid = testing::kOwn;
  Bytes field(guid.begin(), guid.end());
  // The GUID travels as a fixed 20-byte field. The 16 characters of kOwn are followed by four zero
  // bytes, so the option of a speed-up lands at offset 20 and makes that body 21 bytes long.
  field.resize(20, 0);
  ASSERT_EQ(data.call(Mod_Take_Bible::ROB_PLAYER, {}, {guid}), CallResult::Sent);
  EXPECT_EQ(sent(916, 20), field);
  ASSERT_EQ(data.call(Mod_Take_Bible::Vip_Speed_Up, {}, {guid, 1}), CallResult::Sent);
  Bytes speed = field;
  speed.push_back(1);
  EXPECT_EQ(sent(921, 21), speed);
  const std::pair<const core::ActionRecord*, int> empty[] = {{&Mod_Take_Bible::GET_PLAYERS, 906},
                                                             {&Mod_Take_Bible::REFRESH_ROLE, 909},
                                                             {&Mod_Take_Bible::START, 911}};
  for (const auto& [record, number] : empty) {
    ASSERT_EQ(data.call(*record), CallResult::Sent) << number;
    EXPECT_TRUE(sent(number, 0).empty()) << number;
  }
  // The speed-up above started a repeat guard that the next record shares, so without this wait
  // the call would be refused.
  loop.advance(250);
  ASSERT_EQ(data.call(Mod_Take_Bible::Vip_Refresh_To_Top), CallResult::Sent);
  EXPECT_TRUE(sent(924, 0).empty());
}

// At 150 ms the second record is refused, at 250 ms it is sent. The refused try does not restart
// the guard, or only 100 ms would have passed at the last call.
TEST_F(ModTakeBibleTest, BothVipRecordsShareOneRepeatGuard) {
  ASSERT_EQ(data.call(Mod_Take_Bible::Vip_Speed_Up, {}, {std::string(testing::kOwn), 1}),
            CallResult::Sent);
  loop.advance(150);
  EXPECT_NE(data.call(Mod_Take_Bible::Vip_Refresh_To_Top), CallResult::Sent);
  loop.advance(100);
  EXPECT_EQ(data.call(Mod_Take_Bible::Vip_Refresh_To_Top), CallResult::Sent);
}

TEST_F(ModTakeBibleTest, RepliesFillTheModelBeforeTheirListenersRun) {
  data.player()->playerId = testing::kOwn;
  const auto model = data.takeBible();
  std::vector<std::size_t> seen;
  // The size is taken inside the listener. If listeners ran before the model was filled, this
  // would record 0 instead of 1.
  data.patch(Mod_Take_Bible::ADD_PLAYER,
             core::DataListener([&] { seen.push_back(model->playerTakeBibleList().size()); }));
  int roles = 0;
  data.patch(Mod_Take_Bible::REFRESH_ROLE, core::DataListener([&] { roles = model->currentRole(); }));
  server.send(support::replyFrame(913, testing::EscortBody().change(0, {.uid = "b"}, "b").bytes()));
  ASSERT_TRUE(loop.runUntil([&] { return seen.size() == 1; }, support::FakeGameServer::kWait));
  EXPECT_EQ(seen.front(), 1u);
  server.send(support::replyFrame(910, testing::EscortBody().i32(4).bytes()));
  ASSERT_TRUE(loop.runUntil([&] { return roles == 4; }, support::FakeGameServer::kWait));
  // No runners and role 2, so the snapshot has to wipe the joined "b" and replace the role 4 set
  // above.
  const auto snapshot = testing::EscortBody().snapshot(2, 1, 1, 0).i32(0).bytes();
  int opened = 0;
  // The request goes out as 906 but its answer comes back as 908, and that answer runs the
  // listener handed over here.
  ASSERT_EQ(data.call(Mod_Take_Bible::GET_PLAYERS, core::DataListener([&] { ++opened; })),
            CallResult::Sent);
  server.send(support::replyFrame(908, snapshot));
  ASSERT_TRUE(loop.runUntil([&] { return opened == 1; }, support::FakeGameServer::kWait));
  EXPECT_TRUE(model->playerTakeBibleList().empty());
  EXPECT_EQ(model->currentRole(), 2);
}

}  // namespace
}  // namespace escort
