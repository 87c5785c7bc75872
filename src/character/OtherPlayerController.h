#pragma once

#include <memory>

#include "character/OtherPlayerData.h"
#include "core/mvc/registry/SubController.h"

namespace character {

// The inspected player's values as the windows read them.
class OtherPlayerController : public core::SubControllerWithOwnData<OtherPlayerData> {
 public:
  // Null before the slot exists.
  PlayerRoleInfo* roleInfo() const { return ownData ? &ownData->_roleIn : nullptr; }
  std::shared_ptr<PlayerInfo> playerInfo() const { return ownData ? ownData->avatarInfo : nullptr; }
  std::shared_ptr<OtherPlayerData> playerData() const { return ownData; }
};

}  // namespace character
