#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"

namespace family {

// The creation window as its controller drives it.
class IFamilyCreate : public core::IContent {
 public:
  std::function<void()> onClose;
  // The typed name and the chosen logo.
  std::function<void(const std::string& name, int logo)> Ok;
  std::function<void()> Cancel;

  // Keeps the chosen logo.
  virtual void SelectSign(int logo) = 0;
  // Where the logo picker stands.
  virtual platform::DisplayObjectContainerPtr signLayer() const = 0;
  virtual void clear() = 0;
};

}  // namespace family
