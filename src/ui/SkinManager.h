#pragma once

#include <memory>
#include <vector>

#include "ui/declarations.h"

namespace ui {

// The global skin and the controls that follow its changes.
class SkinManager {
 public:
  // None until setSkin.
  static SkinPtr getSkin() { return s_defaultSkin; }
  // Installs a new global skin of that class, chained to the previous one when that is of an
  // unrelated class, and tells every registered control that is still alive, in the order
  // of registration.
  static void setSkin(const SkinClass& skinClass);
  // Registers the control weakly; null is ignored. There is no removal.
  static void addComponent(const std::shared_ptr<SkinAble>& control);
  // Forgets the global skin and every registration (a fresh start for tests).
  static void reset();

 private:
  static inline SkinPtr s_defaultSkin;
  static inline std::vector<std::weak_ptr<SkinAble>> s_components;
};

}  // namespace ui
