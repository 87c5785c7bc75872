#pragma once

#include <string>
#include <vector>

#include "core/mvc/window/SubView.h"

namespace hud {

// The function-open announcement as the tutorial calls it; it shows nothing yet.
class FunctionOpenView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}

  // Announces the unlock with its pictures.
  void openList(int, const std::vector<std::string>&) {}
};

}  // namespace hud
