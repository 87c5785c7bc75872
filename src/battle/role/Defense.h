/*
 * Declares a one-action effect whose frame rate defaults to its Spec's, so callers need only a
 * loop.
 */
#pragma once

#include "battle/role/EffectRole.h"

namespace battle {

// The block burst.
class Defense : public EffectRole {
 public:
  static const Spec SPEC;

  explicit Defense(platform::Loop& loop, platform::BitmapDataPtr sheet = nullptr,
                   double frameRate = SPEC.frameRate);
};

}  // namespace battle
