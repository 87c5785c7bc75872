#pragma once

#include "platform/display/declarations.h"
#include "shell/story/IStoryPane.h"

namespace shell {

// The story panel after character creation as its view drives it.
class IDramaRegister : public virtual IStoryPane {
 public:
  // Places the new role's figure at (0, 0) inside the story.
  virtual void setRoleIcon(const platform::DisplayObjectPtr& figure) = 0;
};

}  // namespace shell
