#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"

namespace chat {

// The chat window's layout as its view drives it.
class IChatWin : public core::IContent {
 public:
  virtual void clear() = 0;
  virtual void onClose(std::function<void()> callback) = 0;
};

}  // namespace chat
