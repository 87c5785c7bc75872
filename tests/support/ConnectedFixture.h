#pragma once

#include <gtest/gtest.h>

#include "core/mvc/connection/Data.h"
#include "platform/core/Loop.h"
#include "support/FakeGameServer.h"
#include "support/RoutedData.h"
#include "support/ServerExchange.h"

namespace support {

// A data root with every table bound, connected to the scripted game server over loopback,
// the gateway header already taken off what the server received.
class ConnectedFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    data.registerTables();
    data.onConnect([] {});
    ASSERT_TRUE(support::connectClient(loop, data, server));
  }

  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  support::RoutedData data{loop};
};

}  // namespace support
