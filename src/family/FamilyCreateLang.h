#pragma once

#include <string>

namespace family {

// Loading texts of the creation window, the rename dialog, the logo picker and the family
// information window.
class FamilyCreateLang {
 public:
  static std::string LoadAssets();
  static std::string NameLoadAssets();
  static std::string SignLoadAssets();
  static std::string viewLoadAssets();
};

}  // namespace family
