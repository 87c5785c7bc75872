#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"

namespace familywar {

// The incense offering window as its controller drives it.
class IFamilyIncense : public core::IContent {
 public:
  std::function<void()> onClose;
  // The current option, 1 to 3.
  std::function<void(int option)> onOk;
  std::function<void()> onBuy;

  virtual void updateIncenseTimes(int current, int total) = 0;
  virtual void updateLeftBuyTimes(int value) = 0;
  virtual void updateVipLevel(int value) = 0;
  // Rebuilds the three option texts for that family level.
  virtual void updateLevel(int value) = 0;
  virtual void updateCount(int current, int total) = 0;
  virtual void clear() = 0;
};

}  // namespace familywar
