#pragma once

#include <memory>
#include <string>

#include "character/PlayerInfo.h"
#include "character/PlayerRoleInfo.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace character {

// The inspected player's slot, shared by every window that shows another player: the
// attributes of the last player detail reply about someone other than the own player.
class OtherPlayerData : public core::SubData {
 public:
  static constexpr int Modify_Rate = PlayerRoleInfo::Modify_Rate;

  // A player detail reply, from the body's first byte when `resetPosition`, else from where
  // the reader stands. One about the own player changes nothing; one about a player other
  // than the slot's starts the slot clean. The whole delta is read before the slot changes.
  void getPlayerDetailInfo(platform::ByteArray& body, bool resetPosition = true);
  // The player of the last detail reply read, the own player too.
  const std::string& detailOwner() const { return m_detailOwner; }
  // The inspected player's group in the own friend lists, -1 in none; the friend model
  // answers it (defined with the features in game/).
  void upateFriendGroup();

  PlayerRoleInfo _roleIn;
  // Of it only the sign is set; its id stays "1".
  std::shared_ptr<PlayerInfo> avatarInfo = std::make_shared<PlayerInfo>(false);

 private:
  std::string m_detailOwner;
};

}  // namespace character
