#pragma once

#include <array>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/display/declarations.h"

namespace mission {

// The three-digit score number of the result window, the symbol "MCMarkNum" of the
// "MissionReward" movie: digit clips `num1` (units), `num2` (tens), `num3` (hundreds), frame n
// showing digit n - 1. It rolls from 0 to a target, one step a call.
class MCMarkNum : public core::BaseSpritePane {
 public:
  static constexpr const char* ASSET = "MissionReward";
  // A roll takes about this many steps; no step is smaller than MIN_STEP.
  static constexpr int ROLL_STEPS = 25;
  static constexpr int MIN_STEP = 4;

  MCMarkNum();

  // Shows 0 and starts a roll toward target.
  void toScore(int target);
  // One step toward the target, stopping on it; nothing once it is reached.
  void passPart();
  bool isOK() const { return nowScore == maxScore; }
  // The value the digit clips show.
  int Num() const;
  // Shows the value's last three digits.
  void Num(int value);
  const platform::SpritePtr& content() const { return Instance(); }

  int maxScore = 0;
  int nowScore = 0;
  int addScore = MIN_STEP;

 private:
  std::array<platform::MovieClipPtr, 3> m_digits;  // units, tens, hundreds
};

}  // namespace mission
