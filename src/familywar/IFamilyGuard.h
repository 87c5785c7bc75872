#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"

namespace familywar {

// The guardian window as its controller drives it.
class IFamilyGuard : public core::IContent {
 public:
  // Draws the panels of that guardian level and of the next one, and the level-up needs.
  virtual void setCurrentLevel(int level) = 0;
  virtual void setOnLevelUp(std::function<void()> callback) = 0;
  virtual void setOnClose(std::function<void()> callback) = 0;
  virtual void clear() = 0;
};

}  // namespace familywar
