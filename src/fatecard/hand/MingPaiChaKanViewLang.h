#pragma once

#include <string>

namespace fatecard {

// Texts of the fate-card hand window.
class MingPaiChaKanViewLang {
 public:
  static std::string LoadAssets();
  // $<1>: the name of the soul the cell takes.
  static std::string CartTip();
  static std::string SelectDlgTitle();
  static std::string ItemNotEnough();
  static std::string HunLiNotEnough() { return "魂力不足"; }
  // $<1>: the soul power needed.
  static std::string UpLevelMingHunConfirm();
  static std::string Yes() { return "确定"; }
  static std::string No() { return "取消"; }
  static std::string AutoBack();
  static constexpr const char* BagFull = "背包空间不足!";
  static constexpr const char* SoulBagFull = "命牌背包空间不足";
  static constexpr const char* GroupBonus = "加成：";
  static constexpr const char* HandBonus = "胡牌加成：";
};

}  // namespace fatecard
