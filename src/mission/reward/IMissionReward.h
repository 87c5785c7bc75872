#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"
#include "mission/MissionData.h"

namespace mission {

// The mission result window as its view drives it.
class IMissionReward : public core::IContent {
 public:
  virtual void setOnClose(std::function<void()> callback) = 0;
  // Shows the record and starts the roll-up.
  virtual void update(const MissionData::Reward& record) = 0;
};

}  // namespace mission
