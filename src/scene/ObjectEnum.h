#pragma once

namespace scene {

// Object kinds shared with the server. A battle unit's kind is its id shifted right by 29 bits.
struct ObjectEnum {
  static constexpr int MONSTER = 0;
  static constexpr int PLAYER = 1;
  static constexpr int PET = 2;
  static constexpr int NPC = 3;
  static constexpr int ITEM = 4;
  static constexpr int SCENE = 5;
};

}  // namespace scene
