#pragma once

#include <string>

namespace home {

// Texts of the gold tree.
class TreeLang {
 public:
  // "$<1>" the gold, "$<2>" the gold of a harvest.
  static std::string Tip0();
  static std::string Tip00();
  static std::string ClickToWater();
  static std::string WhenCanUse();
  static std::string WaterCount();
  static std::string CanWater0();
  static std::string CanWater();
  static std::string CanNotWater();
  static std::string HadWater();
  static std::string HadWaterOther();
  static std::string CoolingTip();
  static std::string HasMatured();
  // "$<1>" the gold.
  static std::string CanGain();
  static std::string ClickToGain();
  static std::string CanNoGain();
  // "$<1>" the time left.
  static std::string HasFlower();
  // "$<1>" the gold.
  static std::string TreeGainSuccess();
};

}  // namespace home
