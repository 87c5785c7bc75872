#pragma once

#include <string>

namespace items {

// Texts of item kinds: equipment point names, the job and attribute line labels, and the
// currency names of shop prices.
class ItemBasicLang {
 public:
  static std::string FaBao();
  static std::string YiFu();
  static std::string JieZhi();
  static std::string MaoZi();
  static std::string XieZi();
  static std::string GuaShi();
  static std::string PiFeng();
  static std::string HuWan();
  static std::string XiangLian();
  static std::string YaoDai();
  static std::string NotLimited();
  static std::string AddLifeLimited();
  static std::string AddNormalAttack();
  static std::string AddCommonDefense();
  static std::string Money();
  static std::string Gold();
  static std::string ShengWang();
  static std::string HunLi();
  static std::string YueLi();
  static std::string Chip();
  static std::string MingHun();
  static std::string Item();
  static std::string HuoYueDu();
  static std::string Family_Value();

  // The name of equipment point 0 to 9; "" for any other.
  static std::string equipPointName(int point);
  // The currency name of a shop currency kind (ShopEnum); "" for any other.
  static std::string shopSaleName(int kind);
};

}  // namespace items
