#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"

namespace shell {

// A full-screen story panel as its view drives it.
class IStoryPane : public core::IContent {
 public:
  // Called when the story has played to its end.
  virtual void setOnFinish(std::function<void()> callback) = 0;
  virtual void clear() = 0;
};

}  // namespace shell
