#pragma once

#include <string>

namespace crafting {

// The merge texts of the spirit-stone merge tab and the forge's luck-stone tab.
class MixViewLang {
 public:
  static std::string Loading();
  // $<1> the stone's colour, $<2> its name, $<3> the result's colour, $<4> its name.
  static std::string MixConfit();
  static std::string AutoMixConfit();
  static std::string NoFourLingShi();
  static std::string AutoBack();
  // Eight luck stones for one, with the same four values.
  static std::string MixConfit1();
  static std::string MixTip();
  // Eight of the luck stone are no longer held when the merge is confirmed.
  static std::string NotEnough();
};

}  // namespace crafting
