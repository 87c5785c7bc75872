#pragma once

#include <gtest/gtest.h>

#include "FamilyBodies.h"
#include "character/PlayerData.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/Loop.h"
#include "support/FakeGameServer.h"
#include "support/ServerExchange.h"

namespace family::testing {

// The run's data root (the family model reaches it as the instance), with the own player in
// family A. The context goes before the loop it was made with.
class FamilyFixture : public ::testing::Test {
 protected:
  FamilyFixture() {
    data.player()->playerId = kOwn;
    data.player()->roleInfo.familyid = kFamilyA;
  }

  platform::Loop loop{platform::Loop::Clock::Manual};
  core::RunContext context;
  core::Data& data = core::Data::getInstance(loop);
};

// The same with every table bound, connected to the scripted game server over loopback, the
// gateway header already taken off what the server received.
class ConnectedFamilyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    data.registerTables();
    data.onConnect([] {});
    ASSERT_TRUE(support::connectClient(loop, data, server));
    data.player()->playerId = kOwn;
    data.player()->roleInfo.familyid = kFamilyA;
  }

  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  core::RunContext context;
  core::Data& data = core::Data::getInstance(loop);
};

}  // namespace family::testing
