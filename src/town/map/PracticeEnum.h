#pragma once

namespace town {

// The codes that the player module's START_PRACTICE request carries as its one value.
struct PracticeEnum {
  static constexpr int START_PRACTICE = 0;
  static constexpr int INTERRUPT_PRACTICE = 1;
  // Takes the rest of today's meditation time at once, paid in ingots.
  static constexpr int FINISH_PRACTICE_AT_ONCE = 2;
  static constexpr int DOUBLE_REWARD = 3;
};

}  // namespace town
