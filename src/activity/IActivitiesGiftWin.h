#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "mission/MissionData.h"

namespace activity {

// The reward contents window as its controller reaches it.
class IActivitiesGiftWin : public core::IContent {
 public:
  using Rewards = std::vector<mission::MissionData::BoxItem>;

  virtual void setOnClose(std::function<void()> callback) = 0;
  virtual void setTitle(const std::string& title) = 0;
  // Rebuilds the rows from the list, in order.
  virtual void setData(const Rewards& rewards) = 0;
  virtual void clear() = 0;
};

}  // namespace activity
