#pragma once

namespace town {

// The bits of a scene player's base attributes in reply 104, in the order they are read.
struct PlayerBaseAttrEnum {
  static constexpr int PLAYER_ID = -1;  // not a bit: the GUID that opens every reply
  static constexpr int NAME = 0;
  static constexpr int ROLE_ID = 1;
  static constexpr int POSITION = 2;
  static constexpr int MOVE_SPEED = 3;
  static constexpr int DIRECTION = 4;
  static constexpr int STATE = 5;
  static constexpr int FAMILY_ID = 6;
  static constexpr int WAR_STATE = 7;
  static constexpr int DEAD_STATE = 8;
  static constexpr int FAMILY_NAME = 9;
  // An outside platform's VIP programme: read to stay in step, never kept.
  static constexpr int ZORBEL_VIP = 10;
  static constexpr int ZORBEL_YEAR_VIP = 11;
  static constexpr int ZORBEL_VIP_LEVEL = 12;
  static constexpr int VIP_LEVEL = 13;
  // The number of bits read; higher bits of the mask are never looked at.
  static constexpr int SIZE = 14;
};

}  // namespace town
