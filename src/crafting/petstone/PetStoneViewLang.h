#pragma once

#include <string>

namespace crafting {

// The spirit-stone window's texts.
class PetStoneViewLang {
 public:
  // Shown while the window's movie loads.
  static std::string LoadAssets();
};

}  // namespace crafting
