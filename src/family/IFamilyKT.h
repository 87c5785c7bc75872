#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"

namespace family {

// The group-number dialog as its controller drives it.
class IFamilyKT : public core::IContent {
 public:
  std::function<void()> onClose;
  // The typed digits, possibly none.
  std::function<void(const std::string& text)> Ok;
  std::function<void()> Cancel;

  virtual void clear() = 0;
};

}  // namespace family
