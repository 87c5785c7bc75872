#pragma once

#include <string>

namespace familywar {

// Texts of the family activity catalogue: title, explanation and information of each.
class ActivityTypeLang {
 public:
  static std::string FamilyIncenseTile();
  // One value: the offerings left today.
  static std::string FamilyIncenseExplain();
  static std::string FamilyIncenseInfo();
  static std::string FamilyCliffordTile();
  // One value: the turns left today.
  static std::string FamilyCliffordExplain();
  static std::string FamilyCliffordInfo();
  static std::string FamilyWarTile();
  static std::string FamilyWarExplain();
  // One value: the sign-up's weekday and hours.
  static std::string FamilyWarInfo();
  static std::string FamilyDonateTile();
  static std::string FamilyDonateExplain();
  static std::string FamilyDonateInfo();
  static std::string FamilyShopTile();
  static std::string FamilyShopExplain();
  static std::string FamilyShopInfo();
};

}  // namespace familywar
