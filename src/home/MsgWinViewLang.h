#pragma once

#include <string>

namespace home {

// Texts of the farm message window and of the message lines.
class MsgWinViewLang {
 public:
  static std::string Loading();
  static std::string LeftRight();
  static std::string You();
  static std::string Steal();
  static std::string Ge();
  static std::string LingZhu();
  static std::string Water();
  static std::string Gain();
  static std::string Help();
};

}  // namespace home
