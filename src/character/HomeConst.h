#pragma once

namespace character {

// The building classes of the home; the first field of an ENTER_BUILDING request.
struct HomeConst {
  static constexpr int CAVE_BUILDING_TYPE_FARM = 0;
  static constexpr int CAVE_BUILDING_CLASS_TYPE_MANUFACTORY = 1;
  static constexpr int CAVE_BUILDING_CLASS_TYPE_CULTIVATION_CENTER = 2;
  static constexpr int CAVE_BUILDING_CLASS_TYPE_EXPERIENCE_POOL = 3;
  static constexpr int CAVE_BUILDING_CLASS_TYPE_ZOO = 4;
  static constexpr int CAVE_BUILDING_CLASS_TYPE_SCIENCE_MUSEUM = 5;
  static constexpr int CAVE_BUILDING_CLASS_TYPE_MATRIX_CENTER = 6;
  static constexpr int CAVE_BUILDING_CLASS_TYPE_GOLD_TREE = 7;
  static constexpr int CAVE_BUILDING_CLASS_TYPE_MARKET = 8;
  static constexpr int CAVE_BUILDING_CLASS_TYPE_EQUIP_MAKER = 9;
};

}  // namespace character
