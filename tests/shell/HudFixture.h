#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "chat/mail/Mod_Mail.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"
#include "support/FakeGameServer.h"
#include "support/RoutedData.h"
#include "support/ServerExchange.h"
#include "support/Tap.h"

namespace shell::testing {

// The windows' fixture with the settings and corner-message movies in the package and the data
// root connected to a scripted game server on loopback, past its gateway header.
class HudFixture : public WindowFixture {
 protected:
  using Bytes = support::FakeGameServer::Bytes;

  HudFixture() {
    for (const char* stem : {"setting", "delay_message"}) packMovie(stem);
    view->init(&data, &ctrl);
    data.DataBase::init(view.get(), &ctrl);
    chat::Mod_Mail::registerHandlers(data);
    ctrl.playerCtrl()->ownData->playerId = kPlayerId;
    data.onConnect([] {});
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }
  ~HudFixture() override { view.reset(); }

  // A request frame as the client writes it: number, key byte 1, body length, body.
  static Bytes request(int number, const platform::ByteArray& body) {
    platform::ByteArray frame;
    frame.setEndian(platform::Endian::Little);
    frame.writeShort(number);
    frame.writeByte(1);
    frame.writeInt(static_cast<std::int32_t>(body.length()));
    frame.writeBytes(body.bytes().data(), body.length());
    return frame.bytes();
  }
  static platform::ByteArray littleEndian() {
    platform::ByteArray bytes;
    bytes.setEndian(platform::Endian::Little);
    return bytes;
  }
  static Bytes systemSetting(int mute) {
    platform::ByteArray body = littleEndian();
    body.writeInt(mute);
    return request(161, body);
  }
  static Bytes openMail() {
    platform::ByteArray body = littleEndian();
    std::string guid = kPlayerId;
    guid.resize(20, '\0');
    body.writeBytes(guid.data(), guid.size());
    return request(980, body);
  }
  // Waits for the client's requests and returns them, emptying the record.
  Bytes takeSent(std::size_t count) {
    EXPECT_TRUE(game.waitForBytes(loop, count));
    Bytes sent = game.received();
    game.clearReceived();
    return sent;
  }
  void tapOnStage(const platform::DisplayObjectPtr& object) {
    ASSERT_TRUE(object);
    support::tapCentre(*stage, *object);
  }

  static constexpr const char* kPlayerId = "p-0001";
  support::FakeGameServer game;
  support::RoutedData data{loop};
};

}  // namespace shell::testing
