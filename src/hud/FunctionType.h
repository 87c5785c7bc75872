#pragma once

#include <string>
#include <vector>

namespace hud {

// Levels at which HUD functions open, the names of activity buttons, and which function-bar
// buttons and features are open.
struct FunctionType {
  static constexpr int PRACTICE_LEVEL_LIMIT = 20;
  static constexpr const char* DanTiao = "DanTiao";
  static constexpr const char* FindBack = "FindBack";
  static constexpr const char* PetFly = "PetFly";

  // The opened function-bar names; "Body", "Pack" and "QuestBtn" from the start.
  static std::vector<std::string>& DefaultList();
  static bool isOpened(const std::string& name);
  // Private chat is unlocked.
  static bool& PrivateSpeakEnabled();
};

}  // namespace hud
