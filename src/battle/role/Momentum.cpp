/*
 * Describes the EFFECT strip that EffectRole turns into a format.
 */
#include "battle/role/Momentum.h"

namespace battle {

// One row of 2584 / 152 = 17 cells.
const EffectRole::Spec Momentum::SPEC{24,  Role::RIGHT, Role::EFFECT, 152,
                                      144, 2584,        144,          {-69, -69}};

Momentum::Momentum(platform::Loop& loop, platform::BitmapDataPtr sheet, double frameRate)
    : EffectRole(loop, std::move(sheet), frameRate, SPEC) {}

}  // namespace battle
