/*
 * Turns a subclass's Spec into a single format, rebuilt at each change of facing.
 */
#include "battle/role/EffectRole.h"

namespace battle {

EffectRole::EffectRole(platform::Loop& loop, platform::BitmapDataPtr sheet, double frameRate,
                       const Spec& spec)
    : Role(loop, std::move(sheet), frameRate), m_spec(spec) {
  setDefaultFace(spec.face);
  changeFace(false);
}

void EffectRole::changeFace(bool changed) {
  turn(changed);
  // Mirrors the registration point about the foot point: x -61 becomes 61, y stays.
  const platform::Point reg{changed ? -m_spec.regPoint.x : m_spec.regPoint.x, m_spec.regPoint.y};
  setDataFormat(m_spec.action, m_spec.cellWidth, m_spec.cellHeight, m_spec.stripWidth,
                m_spec.stripHeight, {}, reg);
}

}  // namespace battle
