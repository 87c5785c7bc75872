#pragma once

#include "core/mvc/window/SubView.h"

namespace ui {

class IDrag;

// Hands out the one drag object, whose presses give the pressed window the focus.
class DragView : public core::SubView {
 public:
  // The drag object; the first call points its press callback at the window layer.
  IDrag& drag();

  void show() override {}
  void close() override {}
  void clear() override {}

 private:
  bool m_wired = false;
};

}  // namespace ui
