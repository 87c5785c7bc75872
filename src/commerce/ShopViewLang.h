#pragma once

#include <string>

namespace commerce {

// Texts of the NPC shop and the family shop, also read by the active-value shop and the
// family prayer wheel.
class ShopViewLang {
 public:
  static std::string LaodingShopTip();
  static std::string HasLearn();
  static std::string Shop();
  static std::string FamilyShop();
  // "$<1>" the family experience the research needs, "$<2>" the item's name.
  static std::string DevelopConfirm();
  static std::string familycontributeLack();
  static std::string ShopAllLabel();
  static std::string ShopCommonLabel();
  static std::string ShopEquipLabel();
  static std::string ActiveShopLoading();
  static std::string BuyTipYuPai();
  static std::string BuyTipIngot();
  static std::string BuyTipCoin();
  static std::string BuyError();
  static std::string YuPaiLack();
  static std::string CoinLack();
  static std::string PageFull();
  static std::string Prestige();
  static std::string FamilyContribute();
  static std::string PrestigeLack();
};

}  // namespace commerce
