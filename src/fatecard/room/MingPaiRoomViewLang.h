#pragma once

#include <string>

namespace fatecard {

// Texts of the card-flipping room; the hand window shares some of them.
class MingPaiRoomViewLang {
 public:
  static std::string LoadAssets();
  static std::string RefreshConfirm();
  static std::string Yes();
  static std::string No();
  static std::string AutoBack();
  static std::string PlayerLevel();
  static std::string Lack();
  static std::string PackFull();
  static std::string NoCart();
  static std::string Nothing();
  static std::string FilpCardCost();
  static constexpr const char* FilpAllCost = "本次全部翻牌需要消耗$<1>仙丹，确认全部翻牌？";
  static constexpr const char* SwitchRoom = "你确定要切换当前牌局吗？";
  static std::string AutoSwapCardBtnTip();
  static std::string Gold();
  static std::string HuLi();
  static std::string NeedLevel();
  static std::string Cost();
  static std::string Get();
  static std::string MingHunG();
  static std::string MingHunB();
  static std::string MingHunP();
  static std::string CoolTime();
  static std::string Refresh();
  static std::string InjectionConfirm();
  static std::string NoMingHun();
  static std::string AutoInstallNoMingHun();
  static std::string ChangeMingPaiTip();
  // The word of a currency kind (ShopEnum's NAMES); empty for the kinds it does not name.
  static std::string CurrencyName(int kind);
};

}  // namespace fatecard
