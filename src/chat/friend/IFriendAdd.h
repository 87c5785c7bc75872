#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"

namespace chat {

// The add-by-name dialog as the friend window's view drives it.
class IFriendAdd : public core::IContent {
 public:
  std::function<void()> onClose;
  // The name as typed; never empty.
  std::function<void(const std::string& name)> onAdd;
};

}  // namespace chat
