/*
 * Checks the arena module's messages in both directions over a connection to a scripted server.
 * Requests are compared byte for byte with bodies put together from fixed-width fields, and
 * replies are followed into the shared arena model and on to the listeners patched on the data
 * root.
 */
#include <string>

#include <gtest/gtest.h>

#include "arena/ArenaBodies.h"
#include "challenge/Mod_SuperSport.h"
#include "challenge/arena/SuperSportData.h"
#include "core/mvc/connection/Data.h"
#include "core/protocols/DataUtils.h"
#include "support/ConnectedFixture.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"

namespace challenge {
namespace {

using Bytes = support::FakeGameServer::Bytes;
using core::CallResult;
using core::DataUtils;

class ModSuperSportTest : public support::ConnectedFixture {
 protected:
  // The body of the one request sent, after checking its number.
  Bytes sent(int number, std::size_t size) { return support::sentBody(loop, server, number, size); }
  // Text in a fixed-width field, filled up with zero bytes; text longer than the width would be
  // cut.
  static Bytes field(const std::string& text, std::size_t width) {
    Bytes out(text.begin(), text.end());
    out.resize(width, 0);
    return out;
  }
  static Bytes join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
  }
};

TEST_F(ModSuperSportTest, RequestsTravelWithTheirFixedBodies) {
  const std::string guid = "00000000000000a1";
  ASSERT_EQ(data.call(Mod_SuperSport::CHALLENGE, {}, {guid, 1}), CallResult::Sent);
  // The 16-character guid is padded to 20 bytes. The same argument 1 then travels as a
  // little-endian int here, 24 bytes in all, but as a single byte in OPERATE, which makes 21.
  EXPECT_EQ(sent(955, 24), join({field(guid, 20), {1, 0, 0, 0}}));
  ASSERT_EQ(data.call(Mod_SuperSport::OPERATE, {}, {guid, 1}), CallResult::Sent);
  EXPECT_EQ(sent(961, 21), join({field(guid, 20), {1}}));
  ASSERT_EQ(data.call(Mod_SuperSport::VIEW_REPORT, {},
                      {guid, DataUtils::transStrToByteArray("L", Mod_SuperSport::LABEL_SIZE),
                       DataUtils::transStrToByteArray("d1_d2", Mod_SuperSport::DATA_SIZE)}),
            CallResult::Sent);
  // 20 + 128 + 260 = 408 bytes.
  EXPECT_EQ(sent(966, 408), join({field(guid, 20), field("L", 128), field("d1_d2", 260)}));
  ASSERT_EQ(data.call(Mod_SuperSport::GET_INFO), CallResult::Sent);
  EXPECT_TRUE(sent(952, 0).empty());
}

TEST_F(ModSuperSportTest, TheInfoReplyFillsTheModelAndAShortOneChangesNothing) {
  int heard = 0;
  data.patch(Mod_SuperSport::GET_INFO, core::DataListener([&heard] { ++heard; }));
  const auto body = testing::ArenaBody()
                        .info(6, 2, 20, 125)
                        .i32(1)
                        .person("000000000000000a", "A", 3)
                        .i32(0)
                        .bytes();
  server.send(support::replyFrame(954, body));
  ASSERT_TRUE(loop.runUntil([&] { return heard == 1; }, support::FakeGameServer::kWait));
  const auto arena = data.superSport();
  // The reply carries 6 and the model holds 7, so the rank is stored one higher than it was sent.
  EXPECT_EQ(arena->rank, 7);
  EXPECT_EQ(arena->cdTime, 125);
  ASSERT_EQ(arena->playerList().size(), 1u);

  // One missing byte at the very end is the hardest cut, as every earlier field still reads well.
  // The listener stays silent, so the routed frame count is what shows that the reply was handled.
  Bytes cut(body.begin(), body.end() - 1);
  const std::uint64_t routed = data.framesRouted();
  server.send(support::replyFrame(954, cut));
  ASSERT_TRUE(
      loop.runUntil([&] { return data.framesRouted() > routed; }, support::FakeGameServer::kWait));
  EXPECT_EQ(heard, 1) << "a cut reply runs no listener";
  EXPECT_EQ(arena->rank, 7);
  EXPECT_EQ(arena->playerList().size(), 1u);

  int cleared = 0;
  data.patch(Mod_SuperSport::CLEAR_CD_SUC, core::DataListener([&cleared] { ++cleared; }));
  // A reply with no body at all still has to reach its listener.
  server.send(support::replyFrame(970, {}));
  ASSERT_TRUE(loop.runUntil([&] { return cleared == 1; }, support::FakeGameServer::kWait));
}

}  // namespace
}  // namespace challenge
