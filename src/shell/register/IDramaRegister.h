#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"

namespace shell {

// The story panel after character creation as its view drives it.
class IDramaRegister : public core::IContent {
 public:
  // Called when the story has played to its end.
  virtual void setOnFinish(std::function<void()> callback) = 0;
  // Places the new role's figure at (0, 0) inside the story.
  virtual void setRoleIcon(const platform::DisplayObjectPtr& figure) = 0;
  virtual void clear() = 0;
};

}  // namespace shell
