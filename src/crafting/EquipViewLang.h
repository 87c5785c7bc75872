/*
 * Declares the forge window's text getters, which are static and return strings by value, so a
 * caller needs no object and owns its copy.
 */
#pragma once

#include <string>

namespace crafting {

// The forge window's texts.
class EquipViewLang {
 public:
  static std::string LoadAssets();
  static std::string Attack();
  static std::string Defense();
  static std::string Hp();
  static std::string VipUpgradeCost();
  static std::string BackToTown();
  static std::string VipUpgrade();
  static std::string VipUpgradeNow();
  static std::string VipUpgradeLimit();
};

}  // namespace crafting
