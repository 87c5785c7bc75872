#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/DataBase.h"
#include "core/mvc/connection/DataListener.h"
#include "core/protocols/ActionRecord.h"
#include "core/protocols/FrameHeader.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"

namespace support {

// Connects the client to the scripted server; true once it is connected and the server has read
// the gateway header, which the server then forgets.
[[nodiscard]] inline bool connectClient(platform::Loop& loop, core::DataBase& client,
                                        FakeGameServer& game) {
  client.connect("127.0.0.1", game.port());
  if (!loop.runUntil([&client] { return client.connected(); }, FakeGameServer::kWait)) return false;
  if (!game.waitForBytes(loop, core::DataBase::GATEWAY_HEADER_SIZE)) return false;
  game.clearReceived();
  return true;
}

// Sends the record's reply from the scripted server and returns once the client has read it
// and run its listeners.
inline void pushReply(platform::Loop& loop, core::Data& data, FakeGameServer& game,
                      const core::ActionRecord& record, const std::vector<std::uint8_t>& body) {
  int heard = 0;
  const core::DataListener counted([&heard] { ++heard; });
  data.patch(record, counted);
  game.send(replyFrame(record.protocol_res, body));
  ASSERT_TRUE(loop.runUntil([&] { return heard > 0; }, FakeGameServer::kWait));
  data.cancelPatch(record, counted);
}

// The little-endian bodies of the requests of that number the server has read, once it has
// read `bytes` bytes; what it read is then forgotten.
inline std::vector<platform::ByteArray> sentBodies(platform::Loop& loop, FakeGameServer& game,
                                                   int number, std::size_t bytes) {
  EXPECT_TRUE(game.waitForBytes(loop, bytes));
  std::vector<platform::ByteArray> bodies;
  for (Request& request : splitRequests(game.received())) {
    if (request.number != number) continue;
    request.body.setEndian(platform::Endian::Little);
    bodies.push_back(std::move(request.body));
  }
  game.clearReceived();
  return bodies;
}

// The body of the one request the server has read, once it has read the request's header and
// `size` body bytes, its number checked; what it read is then forgotten. Bytes of another count
// fail the test and give `size` zero bytes.
inline FakeGameServer::Bytes sentBody(platform::Loop& loop, FakeGameServer& game, int number,
                                      std::size_t size) {
  EXPECT_TRUE(game.waitForBytes(loop, core::FrameHeader::SIZE + size));
  const FakeGameServer::Bytes bytes = game.received();
  game.clearReceived();
  if (bytes.size() != core::FrameHeader::SIZE + size) {
    ADD_FAILURE() << "request " << number << ": " << bytes.size() << " bytes";
    return FakeGameServer::Bytes(size, 0);
  }
  EXPECT_EQ(bytes[0] | bytes[1] << 8, number);
  return {bytes.begin() + core::FrameHeader::SIZE, bytes.end()};
}

// The int32 values of a request's body, from where it stands to its last whole value.
inline std::vector<std::int32_t> bodyInts(Request request) {
  std::vector<std::int32_t> values;
  while (request.body.bytesAvailable() >= 4) values.push_back(request.body.readInt());
  return values;
}

// A request as its number and the int32 values of its body.
struct SentInts {
  int number;
  std::vector<std::int32_t> values;
  bool operator==(const SentInts&) const = default;
};

// The requests the server has read, once it has read `bytes` bytes, as their numbers and int32
// values; what it read is then forgotten.
inline std::vector<SentInts> sentInts(platform::Loop& loop, FakeGameServer& game,
                                      std::size_t bytes) {
  EXPECT_TRUE(game.waitForBytes(loop, bytes));
  std::vector<SentInts> sent;
  for (Request& request : splitRequests(game.received())) {
    sent.push_back({request.number, bodyInts(std::move(request))});
  }
  game.clearReceived();
  return sent;
}

// The server has read nothing by the time 250 ms of the manual clock have passed, past the
// client's guard against repeated requests.
inline void expectNothingSent(platform::Loop& loop, FakeGameServer& game) {
  loop.advance(250);
  EXPECT_EQ(game.receivedSize(), 0u);
}

// Sends a marker request; true when the server, once it has read `bytes` bytes, read the marker
// alone. What it read is then forgotten.
inline bool onlyMarkerSent(platform::Loop& loop, core::Data& data, FakeGameServer& game,
                           const core::ActionRecord& marker, const core::ValueList& values,
                           std::size_t bytes) {
  data.call(marker, {}, values, false);
  EXPECT_TRUE(game.waitForBytes(loop, bytes));
  const std::vector<Request> requests = splitRequests(game.received());
  game.clearReceived();
  return requests.size() == 1 && requests[0].number == marker.protocol_req;
}

// The requests the server read before a marker request that this sends after them, once the
// marker has arrived; what it read is then forgotten.
inline std::vector<Request> requestsBefore(platform::Loop& loop, core::Data& data,
                                           FakeGameServer& game, const core::ActionRecord& marker,
                                           const core::ValueList& values) {
  data.call(marker, {}, values, false);
  // One snapshot for the split and the size waited past: the server reads meanwhile.
  auto got = game.received();
  std::vector<Request> requests = splitRequests(got);
  while (requests.empty() || requests.back().number != marker.protocol_req) {
    if (!game.waitForBytes(loop, got.size() + 1)) {
      ADD_FAILURE() << "the marker request did not arrive";
      break;
    }
    got = game.received();
    requests = splitRequests(got);
  }
  game.clearReceived();
  if (!requests.empty()) requests.pop_back();
  return requests;
}

}  // namespace support
