#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"

namespace family {

// The logo picker as its controller drives it.
class IFamilySignSelect : public core::IContent {
 public:
  // A tap on a logo, with its id from 1.
  std::function<void(int logo)> onSelect;
  std::function<void()> onClose;

  // Shows or hides the picker's own frame.
  virtual void showBg(bool on) = 0;
  virtual void setSigns() = 0;
  virtual void clear() = 0;
};

}  // namespace family
