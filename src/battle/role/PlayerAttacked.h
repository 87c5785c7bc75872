#pragma once

#include "battle/role/EffectRole.h"

namespace battle {

// The hit burst on a unit of the player's side.
class PlayerAttacked : public EffectRole {
 public:
  static const Spec SPEC;

  explicit PlayerAttacked(platform::Loop& loop, platform::BitmapDataPtr sheet = nullptr,
                          double frameRate = SPEC.frameRate);
};

}  // namespace battle
