#pragma once

#include <string>

namespace commerce {

// Texts of the family shop window.
class FamilyShopViewLang {
 public:
  // The window's help text, handed to the frame's help flag.
  static std::string HELP();
};

}  // namespace commerce
