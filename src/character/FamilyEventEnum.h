#pragma once

namespace character {

// The flag bits of the incense counters push: which counters follow, in bit order.
struct FamilyEventEnum {
  static constexpr int INVALID = -1;
  static constexpr int CURRNET_INCENSE_TIMES = 0;
  static constexpr int LEFT_INCENSE_TIMES = 1;
  static constexpr int BUY_PRICE = 2;
  // The number of bits read; higher bits carry nothing.
  static constexpr int SIZE = 3;
};

}  // namespace character
