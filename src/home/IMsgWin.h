#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"

namespace home {

// The farm message window's layout as its view drives it.
class IMsgWin : public core::IContent {
 public:
  virtual void setOnClose(std::function<void()> callback) = 0;
  // Shows the lines ("time|message"), one row each, in list order.
  virtual void update(const std::deque<std::string>& lines) = 0;
};

}  // namespace home
