#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/DataBase.h"
#include "core/mvc/connection/DataListener.h"
#include "core/protocols/ActionRecord.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"

namespace support {

// Connects the client to the scripted server and returns once the server has read the gateway
// header, which it then forgets.
inline void connectClient(platform::Loop& loop, core::DataBase& client, FakeGameServer& game) {
  client.connect("127.0.0.1", game.port());
  EXPECT_TRUE(game.waitForBytes(loop, core::DataBase::GATEWAY_HEADER_SIZE));
  game.clearReceived();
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
