#pragma once

namespace chat {

// The attribute bits of the one-entry update, in the order their fields travel.
class FriendEnum {
 public:
  static constexpr int EM_RELATION_ATTR_SEX = 0;
  static constexpr int EM_RELATION_ATTR_MODELID = 1;
  static constexpr int EM_RELATION_ATTR_CAVETYPE = 2;
  static constexpr int EM_RELATION_ATTR_LEVEL = 3;
  static constexpr int EM_RELATION_ATTR_VIPLEVEL = 4;
  static constexpr int EM_RELATION_ATTR_NAME = 5;
  static constexpr int EM_RELATION_ATTR_FARM = 6;
  static constexpr int EM_RELATION_ATTR_WATER = 7;
  static constexpr int EM_RELATION_ATTR_ONLINE = 8;
  static constexpr int Count = 9;
};

}  // namespace chat
