#pragma once

#include <memory>

#include "ui/declarations.h"

namespace ui {

// The global skin and the controls that follow its changes.
class SkinManager {
 public:
  // None until setSkin.
  static SkinPtr getSkin();
  // Installs a new global skin of that class, chained to the previous one when that is of an
  // unrelated class, and tells every registered control that is still alive, in the order
  // of registration.
  static void setSkin(const SkinClass& skinClass);
  // Registers the control weakly; null is ignored. There is no removal.
  static void addComponent(const std::shared_ptr<SkinAble>& control);
};

}  // namespace ui
