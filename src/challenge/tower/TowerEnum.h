#pragma once

namespace challenge::tower {

// The kinds of the tower request GET_INFO, its first field.
class TowerEnum {
 public:
  static constexpr int PATA_REQUEST_OPEN = 0;
  static constexpr int PATA_REQUEST_BEGIN = 1;
  static constexpr int PATA_REQUEST_CONTINUE = 2;
  static constexpr int PATA_REQUEST_SPEEDUP = 3;
  static constexpr int PATA_REQUEST_RESET = 4;
  static constexpr int PATA_REQUEST_CLOSE = 5;
  static constexpr int PATA_REQUEST_STOP = 6;
  static constexpr int PATA_REQUEST_BUY_TIMES = 7;
  static constexpr int SIZE = 8;
};

}  // namespace challenge::tower
