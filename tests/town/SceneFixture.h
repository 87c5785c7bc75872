#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/protocols/Mod.h"
#include "launcher/InitLoading.h"
#include "shell/HudFixture.h"
#include "support/ReplyFrame.h"
#include "town/MapController.h"
#include "town/Mod_Town.h"

namespace town::testing {

// The windows' fixture with the player and town tables bound, the own player known and the
// data root on a scripted game server; the server's frames are built field by field.
class SceneFixture : public shell::testing::HudFixture {
 protected:
  SceneFixture() {
    core::Mod::Modules().at(character::Mod_Player::MODULE).bind(data);
    Mod_Town::registerHandlers(data);
    // The controllers read the models of this fixture's data root.
    ctrl.playerCtrl()->ownData = data.player();
    ctrl.mapCtrl()->ownData = data.map();
    player()->playerId = kPlayerId;
    player()->avatarInfo->id = kPlayerId;
    // Entering a town shows the loading window.
    const std::string loading = std::string("assets/init_loading") + launcher::URI::MOVIE_SUFFIX;
    inPackage(loading, readFile(std::filesystem::path(VORN_ASSET_DIR) / loading));
    EXPECT_TRUE(loadResources({"InitLoading"}));
  }
  ~SceneFixture() override { core::Layout::getInstance().delLayoutObject<launcher::InitLoading>(); }

  std::shared_ptr<character::PlayerData> player() { return ctrl.playerCtrl()->ownData; }

  static void guid(platform::ByteArray& body, const std::string& value) {
    std::string field = value;
    field.resize(20, '\0');
    body.writeUTFBytes(field);
  }
  // Reply 103: entry state, town, a byte, position, own GUID.
  static platform::ByteArray enterReply(int state, int town) {
    platform::ByteArray body = littleEndian();
    body.writeByte(state);
    body.writeInt(town);
    body.writeByte(0);
    body.writeFloat(400);
    body.writeFloat(300);
    guid(body, kPlayerId);
    return body;
  }
  // Reply 104 of a player with mask 0.
  static platform::ByteArray baseAttr(const std::string& who) {
    platform::ByteArray body = littleEndian();
    guid(body, who);
    body.writeInt(0);
    return body;
  }
  // Sends the frame and pumps the loop until the client has acted on it.
  void push(int number, const platform::ByteArray& body, const std::function<bool()>& acted) {
    game.send(support::replyFrame(number, body.bytes()));
    ASSERT_TRUE(loop.runUntil(acted, std::chrono::seconds(5)));
  }
  // Everything the client sent before a marker request that this call sends (one no code here
  // sends); the marker's arrival shows that nothing sent earlier is still on its way.
  Bytes sentSoFar() {
    data.call(character::Mod_Player::RequestActiveValue, {}, {}, false);
    const Bytes marker =
        request(character::Mod_Player::RequestActiveValue.protocol_req, littleEndian());
    const auto markerLast = [&marker](const Bytes& got) {
      return got.size() >= marker.size() &&
             std::equal(marker.rbegin(), marker.rend(), got.rbegin());
    };
    // One snapshot for the check and the size waited past: the server reads meanwhile. Each
    // wait returns as soon as more bytes came.
    Bytes sent = game.received();
    while (!markerLast(sent) && game.waitForBytes(loop, sent.size() + 1)) sent = game.received();
    EXPECT_TRUE(markerLast(sent));
    game.clearReceived();
    sent.resize(sent.size() >= marker.size() ? sent.size() - marker.size() : 0);
    return sent;
  }
  // Request frames the client sends in these tests.
  static Bytes enterRequest(int town, float x, float y) {
    platform::ByteArray body = littleEndian();
    body.writeInt(town);
    body.writeFloat(x);
    body.writeFloat(y);
    return request(102, body);
  }
  static Bytes baseAttrRequest() {
    platform::ByteArray body = littleEndian();
    guid(body, kPlayerId);
    return request(106, body);
  }
  static Bytes detailRequest() {
    platform::ByteArray body = littleEndian();
    guid(body, kPlayerId);
    body.writeInt(2);
    return request(107, body);
  }
  static Bytes practiceRequest(int code) {
    platform::ByteArray body = littleEndian();
    body.writeInt(code);
    return request(140, body);
  }
  static Bytes moveRequest(int stop, float fromX, float fromY, float toX, float toY) {
    platform::ByteArray body = littleEndian();
    body.writeByte(stop);
    for (float value : {fromX, fromY, toX, toY}) body.writeFloat(value);
    return request(121, body);
  }
  static Bytes joined(const std::vector<Bytes>& frames) {
    Bytes all;
    for (const Bytes& frame : frames) all.insert(all.end(), frame.begin(), frame.end());
    return all;
  }
};

}  // namespace town::testing
