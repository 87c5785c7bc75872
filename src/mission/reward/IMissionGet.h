#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/IContent.h"

namespace mission {

class MCBox;

// The box reward panel as the mission scene view drives it.
class IMissionGet : public core::IContent {
 public:
  // The four item cells, in order.
  virtual const std::vector<std::shared_ptr<MCBox>>& boxList() const = 0;
  virtual void setOnPickup(std::function<void()> callback) = 0;
};

}  // namespace mission
