#pragma once

namespace character {

// Indices of the attributes of the player detail update, as far as the client reads them.
struct PlayerDetailAttrEnum {
  static constexpr int LEVEL = 2;
  static constexpr int ACTION_POINT = 4;
  static constexpr int HUMAN_DETAIL_ATTR_CurrentReputation = 29;
  static constexpr int SOUND_MUTE = 52;
};

}  // namespace character
