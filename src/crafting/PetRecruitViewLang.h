#pragma once

#include <string>

namespace crafting {

// The older recruit window's loading text.
class PetRecruitViewLang {
 public:
  static std::string LoadAssets();
};

}  // namespace crafting
