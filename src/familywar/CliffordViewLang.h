#pragma once

#include <string>

namespace familywar {

// Texts of the prayer wheel.
class CliffordViewLang {
 public:
  // The loading panel's text for the wheel's movie.
  static std::string Loading();
  // The tip when auto mode starts without prayers left.
  static std::string NoTimes();
  // The tip when the window is closed or left while the wheel turns.
  static std::string CanNotClose();
  // The question that offers the donation window when the contribution is short.
  static std::string familycontributeLack();
  // The message box for a full bag.
  static constexpr const char* PACK_FULL = "背包空间不足";
};

}  // namespace familywar
