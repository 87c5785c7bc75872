#pragma once

#include "battle/role/EffectRole.h"

namespace battle {

// The hit burst on a unit of the other side.
class MonsterAttacked : public EffectRole {
 public:
  static const Spec SPEC;

  explicit MonsterAttacked(platform::Loop& loop, platform::BitmapDataPtr sheet = nullptr,
                           double frameRate = SPEC.frameRate);
};

}  // namespace battle
