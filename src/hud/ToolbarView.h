#pragma once

#include "core/mvc/SubView.h"

namespace hud {

// The HUD.
class ToolbarView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace hud
