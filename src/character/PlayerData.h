#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "character/PlayerInfo.h"
#include "character/PlayerRoleInfo.h"
#include "core/mvc/registry/SubData.h"
#include "core/protocols/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/declarations.h"

namespace character {

// The own player's model, as far as the login needs it: the login state, the player's GUID
// and the scene the server puts the player in.
class PlayerData : public core::SubData {
 public:
  // The reply to Connect (raw): open id, an int32, the role count and one GUID per role.
  // With roles the state becomes SUCCEED and the last role is the player; else FIRST_TIME.
  void connect(platform::ByteArray& body);
  // The reply to GET_SCENE_INFO: server id, town id, and x, y of the avatar (design units).
  void getSceneInfo(const core::ValueList& values);
  // The reply to Register: open id, the role byte, the result code (kept as created).
  void registerRole(const core::ValueList& values);

  // Applies one attribute of a player detail update (PlayerDetailAttrEnum): keeps the value
  // before it in oldDatas, stores the new one, then announces level, action points and
  // current reputation on eventDispatcher, changed or not, unless the value before was 0.
  void updateDetailAttr(int attr, std::int64_t value);

  // The own player's change events (GameEvent types), one dispatcher for the run.
  static inline platform::EventDispatcher eventDispatcher;
  // Attribute index to its value before its last update.
  std::map<int, std::int64_t> oldDatas;
  PlayerRoleInfo roleInfo;
  std::shared_ptr<PlayerInfo> avatarInfo = std::make_shared<PlayerInfo>(true);

  int logined = 0;
  // The last character-creation result code; 0 before the first reply.
  int created = 0;
  std::string playerId;
  int serverId = 0;
  int townId = 0;
};

}  // namespace character
