/*
 * Describes to EffectRole an ATTACKED strip that faces left by default.
 */
#include "battle/role/MonsterAttacked.h"

namespace battle {

// One row of 1700 / 170 = 10 cells.
const EffectRole::Spec MonsterAttacked::SPEC{24,   Role::LEFT, Role::ATTACKED, 170, 150,
                                             1700, 150,        {-80, -75}};

MonsterAttacked::MonsterAttacked(platform::Loop& loop, platform::BitmapDataPtr sheet,
                                 double frameRate)
    : EffectRole(loop, std::move(sheet), frameRate, SPEC) {}

}  // namespace battle
