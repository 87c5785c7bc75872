#pragma once

#include <cstdint>

namespace escort::road {

// The five escort roles, from the lowest to the best.
class TakeBibleState {
 public:
  static constexpr int BAI_LONG_MA = 1;
  static constexpr int SHA_HE_SHANG = 2;
  static constexpr int ZHU_BA_JIE = 3;
  static constexpr int SUN_WU_KONG = 4;
  static constexpr int TANG_SENG = 5;

  // The speed factor of a role; every role moves alike.
  static double SPEED(int) { return 1; }

  // True while the road holds the own player's runner.
  static inline bool mainPlayer = false;
};

}  // namespace escort::road
