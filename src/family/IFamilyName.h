#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"

namespace family {

// The rename dialog as its controller drives it.
class IFamilyName : public core::IContent {
 public:
  std::function<void()> onClose;
  // The typed name.
  std::function<void(const std::string& name)> Ok;
  std::function<void()> Cancel;

  virtual void clear() = 0;
};

}  // namespace family
