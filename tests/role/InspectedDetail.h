#pragma once

#include <string>

#include "character/Mod_Player.h"
#include "character/OtherPlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"

namespace role::testing {

// A detail reply 105 of a player with the name and level, read by the inspected-player slot
// and heard by the listeners of the other-player detail.
inline void inspectedDetail(core::Data& data, const std::string& guid, const std::string& name,
                            int level) {
  using Attr = character::PlayerDetailAttrEnum;
  using character::Mod_Player;
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(body, guid, {{Attr::NAME, name}, {Attr::LEVEL, level}});
  data.otherPlayer()->getPlayerDetailInfo(body);
  data.dispatch(Mod_Player::Get_OtherPlayer_Detail.module,
                Mod_Player::Get_OtherPlayer_Detail.action);
}

}  // namespace role::testing
