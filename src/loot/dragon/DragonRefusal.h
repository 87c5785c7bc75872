#pragma once

#include <string>

namespace character {
class PlayerData;
}  // namespace character
namespace core {
class Data;
}  // namespace core

namespace loot {

// What the cave and attack checks read of the own player and how they refuse.
struct DragonRefusal {
  // The own player's record of that data root; null without one.
  static const character::PlayerData* player(core::Data* root);
  // The refusal tip with the auto-close line beneath; always false, for `return refuse(...)`.
  static bool refuse(const std::string& text);
};

}  // namespace loot
