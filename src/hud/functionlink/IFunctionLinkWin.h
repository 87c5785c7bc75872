#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"

namespace hud {

// The queue window's layout as its view drives it.
class IFunctionLinkWin : public core::IContent {
 public:
  virtual void setOnClose(std::function<void()> callback) = 0;
  virtual void clear() = 0;
};

}  // namespace hud
