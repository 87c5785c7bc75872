#pragma once

#include <string>

namespace fatecard {

// Texts of the soul exchange window.
class MingPaiDuiHuanViewLang {
 public:
  static std::string LoadAssets();
  static std::string MingHunBreakNotEnough();
};

}  // namespace fatecard
