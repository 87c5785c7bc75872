#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"

namespace commerce {

// The market window's layout as its controller reaches it.
class IMarketNew : public core::IContent {
 public:
  // Run when the frame closes.
  virtual void setOnClose(std::function<void()> callback) = 0;
  // The buy button, with the stepper's value.
  virtual void setOnZhaoCai(std::function<void(std::int32_t groups)> callback) = 0;
  // The VIP button.
  virtual void setOnChongZhi(std::function<void()> callback) = 0;
  // Every change of the stepper's value.
  virtual void setOnNumChange(std::function<void(std::int32_t groups)> callback) = 0;
  virtual void setChongZhiLabel(const std::string& text) = 0;
  // The information line, HTML.
  virtual void setInfo(const std::string& html) = 0;
  // The groups left today bound the stepper: 1 to left with the value 1, or 0 to 0 with 0
  // when none is left. The same number as the last call changes nothing.
  virtual void updateLeftTimes(std::int32_t left) = 0;
};

}  // namespace commerce
