#pragma once

namespace challenge::tower {

// The bits of the tower update's flag word, in the order their field groups follow it.
class TowerDataEnum {
 public:
  static constexpr int PATA_UPDATE_STOP = 0;
  static constexpr int PATA_UPDATE_LAYER = 1;
  static constexpr int PATA_UPDATE_MAXLAYER = 2;
  static constexpr int PATA_UPDATE_FREECELL = 3;
  static constexpr int PATA_UPDATE_COOLDOWN = 4;
  static constexpr int PATA_UPDATE_SPEEDUP = 5;
  static constexpr int PATA_UPDATE_AWARD = 6;
  static constexpr int PATA_UPDATE_REMAINCOUNT = 7;
  static constexpr int PATA_UPDATE_FINISH = 8;
  static constexpr int PATA_UPDATE_FIGHTPOINT = 9;
  static constexpr int PATA_VIP_CAN_BUY_TIMES = 10;
  static constexpr int SIZE = 11;
};

}  // namespace challenge::tower
