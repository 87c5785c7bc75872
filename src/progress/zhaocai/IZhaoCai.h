#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/display/declarations.h"

namespace progress {

// The money-drawing window's layout as its view drives it.
class IZhaoCai {
 public:
  using Callback = std::function<void()>;
  using CountCallback = std::function<void(std::int32_t)>;

  virtual ~IZhaoCai() = default;
  virtual platform::DisplayObjectContainerPtr content() const = 0;
  virtual void setOnClose(Callback callback) = 0;
  // The draw button, with the stepper's count.
  virtual void setOnZhaoCai(CountCallback callback) = 0;
  // Each change of the stepper's value, by button, typing or updateLeftTimes.
  virtual void setOnNumChange(CountCallback callback) = 0;
  virtual void setOnChongZhi(Callback callback) = 0;
  // The stepper from 1 to the draws left at 1, or fixed at 0 when none is left.
  virtual void updateLeftTimes(std::int64_t left) = 0;
  virtual void setInfo(const std::string& html) = 0;
  virtual void setChongZhiLabel(const std::string& text) = 0;
};

}  // namespace progress
