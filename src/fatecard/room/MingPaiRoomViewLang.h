#pragma once

#include <string>

namespace fatecard {

// Texts of the card-flipping room that the hand window shares.
class MingPaiRoomViewLang {
 public:
  static std::string NoMingHun();
  static std::string AutoInstallNoMingHun();
  static std::string AutoBack();
  static std::string InjectionConfirm();
  static std::string Yes();
  static std::string No();
  static std::string ChangeMingPaiTip();
};

}  // namespace fatecard
