/*
 * Describes the DEFENSE effect's strip to EffectRole.
 */
#include "battle/role/Defense.h"

namespace battle {

// The strip is one row of 1476 / 123 = 12 cells.
const EffectRole::Spec Defense::SPEC{24,  Role::RIGHT, Role::DEFENSE, 123,
                                     183, 1476,        183,           {-61, -91}};

Defense::Defense(platform::Loop& loop, platform::BitmapDataPtr sheet, double frameRate)
    : EffectRole(loop, std::move(sheet), frameRate, SPEC) {}

}  // namespace battle
