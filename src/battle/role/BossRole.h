#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/display/BossActionsFormat.h"
#include "battle/role/Role.h"

namespace battle {

// The base of the large bosses: four actions drawn from ready frame lists of 1024 × 768 that
// the boss movie supplies, held class-wide per boss kind and shared by every boss of that kind
// and by a replay (no unit empties them).
class BossRole : public Role {
 public:
  // `StandBy`, `Attack`, `Attack1`, `Attacked` → frames.
  using Frames = BossFrames;
  using FramesPtr = BossFramesPtr;

  static constexpr double FRAME_WIDTH = BossActionsFormat::FRAME_WIDTH;
  static constexpr double FRAME_HEIGHT = BossActionsFormat::FRAME_HEIGHT;

  struct Spec {
    double hotWidth;
    double hotHeight;
    // The class's frame table.
    FramesPtr& (*frames)();
  };

  // The four formats, turned when changed, then the health bar; the facing text stays.
  void changeFace(bool changed) override;

 protected:
  BossRole(platform::Loop& loop, platform::BitmapDataPtr sheet, double frameRate, const Spec& spec);

 private:
  const Spec& m_spec;
};

}  // namespace battle
