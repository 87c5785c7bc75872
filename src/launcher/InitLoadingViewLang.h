#pragma once

#include <string>

namespace launcher {

// Texts of the start-up loading screen.
class InitLoadingViewLang {
 public:
  static constexpr int TipId = 1810;
  static constexpr int LoadingId = 1811;

  // The default hint line.
  static std::string Tip();
  // "$<1>" file number (from 1), "$<2>" file count, "$<3>" percent, "$<4>" speed text.
  static std::string Loading();
};

}  // namespace launcher
