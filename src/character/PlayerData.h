#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/SubData.h"
#include "core/protocols/Value.h"
#include "platform/core/declarations.h"

namespace character {

// The own player's model, as far as the login needs it: the login state, the player's GUID
// and the scene the server puts the player in.
class PlayerData : public core::SubData {
 public:
  // The reply to Connect (raw): open id, an int32, the role count and one GUID per role.
  // With roles the state becomes SUCCEED and the last role is the player; else FIRST_TIME.
  void connect(platform::ByteArray& body);
  // The reply to GET_SCENE_INFO: server id, town id, x, y.
  void getSceneInfo(const core::ValueList& values);

  int logined = 0;
  std::string playerId;
  int serverId = 0;
  int townId = 0;
  double x = 0;
  double y = 0;
};

}  // namespace character
