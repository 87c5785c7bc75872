#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
  // The reply to GET_SCENE_INFO: server id, town id, x, y.
  void getSceneInfo(const core::ValueList& values);
  // The reply to Register: open id, the role byte, the result code (kept as created).
  void registerRole(const core::ValueList& values);

  // Reply 127 (raw), leaving a mission or the family city: town id, x, y.
  void updatePlayerDataForTown(platform::ByteArray& body);

  // Applies one attribute of a player detail update (PlayerDetailAttrEnum): keeps the value
  // before it in oldDatas, stores the new one, then announces level, action points and
  // current reputation on eventDispatcher, changed or not, unless the value before was 0.
  void updateDetailAttr(int attr, std::int64_t value);

  // --- Operation results (PlayerDataResults.cpp)
  // A farm result of the home module: `result` 1 and the (type, amount) pairs.
  struct NetResult {
    struct Entry {
      std::int32_t type = 0;
      std::int32_t num = 0;
    };
    int result = 0;
    std::vector<Entry> data;
  };
  // Reply 130 (raw): code, parameter. The model's own reaction for a few codes, then the
  // code's callbacks (unless only the home result runs them) and its text.
  void OnOperatorResult(platform::ByteArray& body);
  // Reply 751 (raw): code, then a payload by code; then the code's callbacks, no text.
  void OnOperatorResult2(platform::ByteArray& body);
  // Pushes 932 and 933 (raw): the activity id.
  void activityOpen(platform::ByteArray& body);
  void activityClose(platform::ByteArray& body);
  // Push 217 (raw): ascensions left, free ascensions left.
  void updatePetFlyNumInfo(platform::ByteArray& body);

  int expPerMin = 0;
  NetResult netResult;
  std::int32_t petFlyTimesLeft = 0;
  std::int32_t petFlyFreeTimesLeft = 0;

  // The own player's change events (GameEvent types), one dispatcher for the run.
  static inline platform::EventDispatcher eventDispatcher;
  // Attribute index to its value before its last update.
  std::map<int, std::int64_t> oldDatas;
  PlayerRoleInfo roleInfo;
  std::shared_ptr<PlayerInfo> avatarInfo = std::make_shared<PlayerInfo>();

  int logined = 0;
  // The last character-creation result code; 0 before the first reply.
  int created = 0;
  std::string playerId;
  int serverId = 0;
  int townId = 0;
  double x = 0;
  double y = 0;
};

}  // namespace character
