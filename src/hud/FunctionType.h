#pragma once

namespace hud {

// Levels at which HUD functions open.
struct FunctionType {
  static constexpr int PRACTICE_LEVEL_LIMIT = 20;
};

}  // namespace hud
