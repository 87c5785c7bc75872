#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "character/PlayerData.h"
#include "core/mvc/registry/SubController.h"

namespace character {

// The own player's values as the windows read them.
class PlayerController : public core::SubControllerWithOwnData<PlayerData> {
 public:
  // The own player's GUID text; empty before the login.
  std::string playerId() const { return ownData ? ownData->playerId : std::string(); }
  // The own player's level; 0 before the first player detail.
  std::int64_t level() const { return ownData ? ownData->roleInfo.level : 0; }
  int townId() const { return ownData ? ownData->townId : 0; }
  // The own scene avatar record; null before the model exists.
  std::shared_ptr<PlayerInfo> playerInfo() const { return ownData ? ownData->avatarInfo : nullptr; }

  // The own player's name, once the client has learned it.
  std::string name;
};

}  // namespace character
