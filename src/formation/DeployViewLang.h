#pragma once

#include <string>

namespace formation {

// Texts of the formation window's controller, read from the language table at every call.
class DeployViewLang {
 public:
  static std::string LoadAssets();
  static std::string NoOpen();
  // "$<1>": the next player level that carries more pets; "$<2>": the present cap + 1.
  static std::string TakeMoreTip();
  static std::string TakeMax();
  static std::string TakeInfo();
};

}  // namespace formation
