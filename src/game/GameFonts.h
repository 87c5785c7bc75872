#pragma once

namespace game {

// The faces the game's texts name: the title face of the dialog boxes and the game font,
// which draw with the Chinese family until a movie embeds the game font.
class GameFonts {
 public:
  static void registerAliases();
};

}  // namespace game
