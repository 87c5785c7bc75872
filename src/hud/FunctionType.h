#pragma once

namespace hud {

// Levels at which HUD functions open, and the names of activity buttons.
struct FunctionType {
  static constexpr int PRACTICE_LEVEL_LIMIT = 20;
  static constexpr const char* DanTiao = "DanTiao";
  static constexpr const char* FindBack = "FindBack";
  static constexpr const char* PetFly = "PetFly";
};

}  // namespace hud
