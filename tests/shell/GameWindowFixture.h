#pragma once

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "character/Mod_Player.h"
#include "character/PlayerDetailDelta.h"
#include "core/mvc/connection/DataBase.h"
#include "platform/core/ByteArray.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "town/Mod_Npc.h"

namespace shell::testing {

// The window fixture with the scripted game server on loopback for the data root to connect to:
// the own player's detail pushed from it, and the requests it read collected up to a marker.
class GameWindowFixture : public WindowFixture {
 protected:
  static constexpr const char* kOwnGuid = "0000000100000001";
  static constexpr int kMarker = 999;

  // The own player's detail delta with those attributes, waited for until its listeners ran.
  void pushDetail(const std::vector<character::PlayerDetailDelta::Attr>& attrs) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    character::PlayerDetailDelta::write(body, kOwnGuid, attrs);
    support::pushReply(loop, data, game, character::Mod_Player::Get_Player_Detail, body.bytes());
  }
  // The requests the server read since the last call, once the repeat guard of the last ones
  // has passed, up to a marker request sent after them.
  std::vector<support::Request> sent() {
    loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
    return support::requestsBefore(loop, data, game, town::Mod_Npc::ShowEventList, {kMarker});
  }

  support::FakeGameServer game;
};

}  // namespace shell::testing
