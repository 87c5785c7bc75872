/*
 * Declares a one-action effect that, given no rate, plays at the one in its own Spec.
 */
#pragma once

#include "battle/role/EffectRole.h"

namespace battle {

// The momentum burst.
class Momentum : public EffectRole {
 public:
  static const Spec SPEC;

  explicit Momentum(platform::Loop& loop, platform::BitmapDataPtr sheet = nullptr,
                    double frameRate = SPEC.frameRate);
};

}  // namespace battle
