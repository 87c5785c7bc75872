#pragma once

#include <string>

namespace fatecard {

// Texts of the card-pick window.
class MingPaiSelectViewLang {
 public:
  static std::string Loading();
  static std::string ChangeBtnTip();
};

// Texts of the card star-up window.
class MingPaiShengJieViewLang {
 public:
  static std::string LoadAssets();
};

}  // namespace fatecard
