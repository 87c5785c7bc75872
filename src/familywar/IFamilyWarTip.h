#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"

namespace familywar {

// The family war tip as its controller drives it.
class IFamilyWarTip : public core::IContent {
 public:
  // Shows an activity state of FamilyWarActivityEnum: its message and button.
  virtual void setState(int state) = 0;
  // Seconds left: above 0 the countdown runs, else it reads "00:00:00".
  virtual void setLeftTime(int seconds) = 0;
  // Called with the operation flag of the state shown.
  virtual void setOnOperate(std::function<void(int)> callback) = 0;
  virtual void setOnClose(std::function<void()> callback) = 0;
  // Stops the countdown and lets go of the handlers.
  virtual void clear() = 0;
};

}  // namespace familywar
