/*
 * Describes to EffectRole a left-facing ATTACKED strip, played at 23 frames a second.
 */
#include "battle/role/PlayerAttacked.h"

namespace battle {

// One row of 1197 / 171 = 7 cells.
const EffectRole::Spec PlayerAttacked::SPEC{23,   Role::LEFT, Role::ATTACKED, 171, 171,
                                            1197, 171,        {-85, -80}};

PlayerAttacked::PlayerAttacked(platform::Loop& loop, platform::BitmapDataPtr sheet,
                               double frameRate)
    : EffectRole(loop, std::move(sheet), frameRate, SPEC) {}

}  // namespace battle
