#pragma once

#include <string>

namespace town {

// Texts of the world map.
class WorldViewLang {
 public:
  // Shown while the world map's movie loads.
  static std::string LoadAssets();
};

}  // namespace town
