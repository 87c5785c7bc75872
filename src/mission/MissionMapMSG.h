#pragma once

#include <functional>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace mission {

// The mission panel: the symbol `MCMissionMapMSG` of the "Map" movie, whose button
// `BtnCancel` leaves the mission.
class MissionMapMSG : public core::BaseSpritePane, public core::IContent {
 public:
  MissionMapMSG();
  ~MissionMapMSG() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }

  std::function<void()> onCancel;

 protected:
  void configBaseUI() override;

 private:
  platform::ListenerScope m_listeners;
};

}  // namespace mission
