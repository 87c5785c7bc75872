#pragma once

#include "platform/display/declarations.h"

namespace core {

// What every layout object offers the window layer.
class IContent {
 public:
  virtual ~IContent() = default;
  // The display container a window hands to addView; null when there is none yet.
  virtual platform::DisplayObjectContainerPtr content() const = 0;
};

}  // namespace core
