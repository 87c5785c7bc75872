#pragma once

#include <memory>

#include "platform/display/declarations.h"

namespace platform {

enum class FilterKind { Glow, DropShadow, Blur, ColorMatrix };

// A filter's settings; the renderer applies them. Display objects hold copies.
class BitmapFilter {
 public:
  virtual ~BitmapFilter() = default;
  virtual FilterKind kind() const = 0;
  virtual BitmapFilterPtr clone() const = 0;
  // Whether other is a filter of the same kind with the same settings.
  virtual bool equals(const BitmapFilter& other) const = 0;
};

}  // namespace platform
