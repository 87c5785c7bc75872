#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"

namespace commerce {

// The VIP window's layout as its controller reaches it.
class IVip : public core::IContent {
 public:
  // Run when the frame closes.
  virtual void setOnClose(std::function<void()> callback) = 0;
  // The cost line's text.
  virtual void setNextVipCost(const std::string& text) = 0;
  // The level display.
  virtual void setVipLevel(int level) = 0;
  // The experience bar: exp against the level's expMax.
  virtual void setVipExp(long long exp, long long expMax) = 0;
};

}  // namespace commerce
