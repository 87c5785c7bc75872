#pragma once

#include "core/mvc/window/BaseSpritePane.h"
#include "mission/reward/IMissionChest.h"

namespace mission {

// The reward chest, the clip "MissionChest" of the "MissionRank" movie: it comes in over
// frames 1 to 16, waits clickable on frame 16 and opens over frames 17 to 30.
class MissionChest : public core::BaseSpritePane, public IMissionChest {
 public:
  static constexpr const char* ASSET = "MissionRank";
  static constexpr int WAIT_FRAME = 16;
  static constexpr int OPEN_FRAME = 17;
  static constexpr int LAST_FRAME = 30;

  MissionChest();
  ~MissionChest() override;

  void initChest() override;
  void goto1() override;
  platform::MovieClipPtr content() const override { return m_clip; }

 private:
  void waitForOpen();
  void stopHandler();
  void setClickable(bool on);

  platform::MovieClipPtr m_clip;
};

}  // namespace mission
