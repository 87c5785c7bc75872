#pragma once

#include <string>

namespace home {

// Texts of the farm window's body and field tips.
class FarmLang {
 public:
  static std::string FarmGood();
  static std::string FarmBad();
  // "$<1>" the unlock price.
  static std::string DescUnLock();
  static std::string MaturationTime();
  static std::string CurrentProduction();
  static std::string OnlyAccessResources();
  static std::string MATURE_Tip1();
  static std::string MATURE_Tip2();
  static std::string CanPlant();
  static std::string NotPlant();
  static std::string Farm();
  static std::string TLZ();
  static std::string CanSteal();
  static std::string CanNotSteal();
};

}  // namespace home
