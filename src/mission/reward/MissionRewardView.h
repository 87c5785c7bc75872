#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"

namespace mission {

class MissionReward;

// The mission result window's view: opens the window after a run's last monster with the
// mission data's reward record, and on its close asks the mission scene for the reward chest.
class MissionRewardView : public core::SubView {
 public:
  MissionRewardView();
  ~MissionRewardView() override;

  // Opens the window (loading its movies first) and restarts its roll-up.
  void show() override;
  // Closes the window, places the chest and releases a parked level-up.
  void close() override;
  void clear() override {}

  const std::shared_ptr<MissionReward>& layoutObject() const { return m_reward; }

 private:
  void render();

  std::shared_ptr<MissionReward> m_reward;  // made on first render, then kept
};

}  // namespace mission
