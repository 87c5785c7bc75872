/*
 * Builds a boss's four action formats from fixed numbers and the frame lists its Spec's accessor
 * finds, again at each turn.
 */
#include "battle/role/BossRole.h"

namespace battle {

namespace {

struct BossAction {
  const char* action;
  const char* key;
  int hitFrame;
  double frameRate;
};
constexpr BossAction kActions[] = {
    {Role::STANDBY, "StandBy", 0, 14},
    {Role::ATTACK, "Attack", 10, 14},
    {Role::SKILL, "Attack1", 10, 14},
    {Role::ATTACKED, "Attacked", 0, 10},
};
// The turned point is its own value, not the negated x that EffectRole uses.
constexpr platform::Point kRegPoint{-540, -500};
constexpr platform::Point kTurnedRegPoint{600, -500};

}  // namespace

BossRole::BossRole(platform::Loop& loop, platform::BitmapDataPtr sheet, double frameRate,
                   const Spec& spec)
    : Role(loop, std::move(sheet), frameRate), m_spec(spec) {
  setHotAreaSize(spec.hotWidth, spec.hotHeight);
  setDefaultFace(RIGHT);
  // Must come before changeFace, which ends by placing the bar at this height.
  setBloodTroughPosition({-30, -300});
  changeFace(false);
  setShadowScale({4, 4});
}

void BossRole::changeFace(bool changed) {
  setFaceChanged(changed);
  const FramesPtr frames = m_spec.frames();
  for (const BossAction& a : kActions) {
    // Stays null without a table or key; the format is still registered, so the action is known
    // but has no ready frames.
    FrameListPtr list;
    if (frames) {
      const auto it = frames->find(a.key);
      if (it != frames->end()) list = it->second;
    }
    setDataFormat(a.action, FRAME_WIDTH, FRAME_HEIGHT, FRAME_WIDTH, FRAME_HEIGHT, {},
                  changed ? kTurnedRegPoint : kRegPoint, a.hitFrame, a.frameRate, 0, list);
  }
  showBloodTrough();
}

}  // namespace battle
