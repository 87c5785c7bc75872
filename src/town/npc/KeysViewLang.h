#pragma once

#include <string>

namespace town {

// Texts of the gift-code window.
class KeysViewLang {
 public:
  static std::string LoadAssets();
  static std::string KeyTip();
  static std::string EXCHANGE_SUCCESS();
  static std::string HASEXCHANGED();
  static std::string NOTEXIST();
  static std::string EXCHANGE_BAGFULL();
};

}  // namespace town
