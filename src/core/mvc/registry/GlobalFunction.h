#pragma once

#include <string>

#include "platform/display/declarations.h"

namespace core {

class GlobalFunction {
 public:
  static void centerChild(const platform::DisplayObjectPtr& child,
                          const platform::DisplayObjectPtr& parent, double xoffset = 0,
                          double yoffset = 0);
  // The descendant of target named name: a direct child first, else a search of each child
  // from the last to the first.
  static platform::DisplayObjectPtr getUI(const std::string& name,
                                          const platform::DisplayObjectPtr& target);
};

}  // namespace core
