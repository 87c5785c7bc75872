#pragma once

#include <string>

namespace home {

// Texts of the farm window, its seed tips and its refusals.
class FarmViewLang {
 public:
  static std::string LoadingNow();
  // "$<1>" the unlock price.
  static std::string UnLockConfirm();
  static std::string GoldLack();
  static std::string AutoBack();
  static std::string Yes();
  static std::string No();
  static std::string LingZhu();
  static std::string CanNoWater();
  // "$<1>" the gold of a harvest.
  static std::string GainTip();
  static std::string WaterTip();
  static std::string Products();
  static std::string Cycle();
  static std::string BasisProduction();
  static std::string TechAddition();
  static std::string Production();
};

}  // namespace home
