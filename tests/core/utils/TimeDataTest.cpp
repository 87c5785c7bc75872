/*
 * Checks that TimeData takes its clock from a server message, once through a real local connection
 * and once by passing the body in directly.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "core/mvc/connection/Data.h"
#include "core/protocols/Mod_Time.h"
#include "core/utils/TimeData.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"

namespace core {
namespace {

using Bytes = support::FakeGameServer::Bytes;

Bytes frame(int number, const Bytes& body) { return support::replyFrame(number, body); }

TEST(TimeDataTest, ServerClockPushOverTheConnection) {
  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  Data data{loop};
  Mod_Time::registerHandlers(data);
  const auto time = data.time();
  EXPECT_EQ(time->currentTime, 0u);

  data.onConnect([] {});
  data.connect("127.0.0.1", server.port());
  ASSERT_TRUE(server.waitForClient(loop));

  // The first four bytes are the value, lowest byte first: 10 32 54 76 reads as 0x76543210. The
  // two FF bytes behind them are ignored.
  server.send(frame(3, {0x10, 0x32, 0x54, 0x76, 0xFF, 0xFF}));
  ASSERT_TRUE(loop.runUntil([&] { return time->currentTime != 0; }, std::chrono::seconds(5)));
  EXPECT_EQ(time->currentTime, 0x76543210u);

  // A later push replaces the value even when it is smaller.
  server.send(frame(3, {0x01, 0x00, 0x00, 0x00}));
  ASSERT_TRUE(loop.runUntil([&] { return time->currentTime == 1; }, std::chrono::seconds(5)));
}

TEST(TimeDataTest, ReadsFromTheStartAndAShortBodyChangesNothing) {
  TimeData time;
  platform::ByteArray body;
  for (const int byte : {0x10, 0x32, 0x54, 0x76}) body.writeByte(byte);
  // Only one byte is left from here, so the full value can come out only if UpdateTime goes back
  // to the start.
  body.setPosition(3);
  time.UpdateTime(body);
  EXPECT_EQ(time.currentTime, 0x76543210u);

  platform::ByteArray shortBody;
  shortBody.writeByte(1);
  time.UpdateTime(shortBody);
  EXPECT_EQ(time.currentTime, 0x76543210u);
}

}  // namespace
}  // namespace core
