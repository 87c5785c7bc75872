#pragma once

#include "ui/declarations.h"

namespace ui {

// What the global skin holder calls when the global skin changes.
class SkinAble {
 public:
  virtual void onChangeSkin(DEWEvent& event) = 0;

 protected:
  ~SkinAble() = default;
};

}  // namespace ui
