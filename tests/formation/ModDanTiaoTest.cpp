/*
 * Checks the duel records in both directions over a connection to the scripted server: the exact
 * bytes a call sends, and what a pushed reply leaves in the duel data. Replies go through push(),
 * which runs the loop until its own listener has been called, so the assertions after it read data
 * that has already been updated.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/mvc/connection/Data.h"
#include "core/protocols/DataUtils.h"
#include "formation/DanTiaoData.h"
#include "formation/DanTiaoEnum.h"
#include "formation/Mod_DanTiao.h"
#include "platform/core/Loop.h"
#include "support/ConnectedFixture.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"

namespace formation {
namespace {

using Bytes = support::FakeGameServer::Bytes;
using core::CallResult;
using core::DataUtils;

class ModDanTiaoTest : public support::ConnectedFixture {
 protected:
  // The server's reply; returns once the record's listeners ran. The listener stays patched in
  // for the fixture's life, so it counts into a member.
  void push(const core::ActionRecord& record, const Bytes& body) {
    // Listeners from earlier pushes stay patched, so one reply can raise the count by more than
    // one; the wait below therefore asks for growth and not for an exact number.
    const int before = ran;
    data.patch(record, core::DataListener([this] { ++ran; }));
    server.send(support::replyFrame(record.protocol_res, body));
    ASSERT_TRUE(loop.runUntil([&] { return ran > before; }, support::FakeGameServer::kWait));
  }

  int ran = 0;
};

TEST_F(ModDanTiaoTest, EveryOperationTravelsAsOne36ByteRequest) {
  ASSERT_EQ(
      data.call(Mod_DanTiao::SET_POSOTION, {},
                {DanTiaoEnum::PET_DANTIAO_REQUEST_PUTPET, -1, "00000000000000a1", 4, -1}, false),
      CallResult::Sent);
  ASSERT_TRUE(server.waitForBytes(loop, 7 + 36));
  // Seven header bytes come first: 0x92 0x01 is 402 in little-endian, then a 1, then the body
  // length 36 in four bytes. The body starts with kind 0 and from slot -1.
  Bytes expected{0x92, 0x01, 1, 36, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff};
  for (const char c : std::string("00000000000000a1"))
    expected.push_back(static_cast<std::uint8_t>(c));
  // The GUID has 16 characters, so four zeros fill its 20-byte field.
  expected.resize(expected.size() + 4, 0);
  for (const std::uint8_t b : {4, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}) expected.push_back(b);
  EXPECT_EQ(server.received(), expected);

  server.clearReceived();
  ASSERT_EQ(
      data.call(Mod_DanTiao::WAR, {},
                {DanTiaoEnum::PET_DANTIAO_REQUEST_BEGIN, 181035, DataUtils::GUID_INVALID, -1, -1}),
      CallResult::Sent);
  ASSERT_TRUE(server.waitForBytes(loop, 7 + 36));
  EXPECT_EQ(server.received()[7], DanTiaoEnum::PET_DANTIAO_REQUEST_BEGIN);
  // This call leaves out the final false of the first one, so the repeat after 100 ms is refused.
  loop.advance(100);
  EXPECT_EQ(data.call(Mod_DanTiao::WAR, {}, {3, 181035, DataUtils::GUID_INVALID, -1, -1}),
            CallResult::TooSoon);
}

TEST_F(ModDanTiaoTest, SlotOpeningsAreDecodedAndAnEmptyStatePushChangesNothing) {
  const auto duel = data.danTiao();
  push(Mod_DanTiao::OPEN_GRID, {3, 0, 0, 0, 1});
  EXPECT_TRUE(duel->getConfigInfo()[3].open);
  EXPECT_EQ(duel->openGridIndex, 3);
  // The index is recorded even when it matches no slot.
  push(Mod_DanTiao::OPEN_GRID, {12, 0, 0, 0, 1});  // no such slot
  EXPECT_EQ(duel->openGridIndex, 12);

  // Held by value, so the comparison after the push is against the earlier state.
  const DanTiaoData::LineUp before = duel->getConfigInfo();
  push(Mod_DanTiao::UPDATE, {0, 0, 0, 0});
  EXPECT_EQ(duel->getConfigInfo(), before);
  EXPECT_FALSE(duel->isPetGroupChanged());
}

}  // namespace
}  // namespace formation
