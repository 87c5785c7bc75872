#pragma once

#include <map>
#include <string>

namespace commerce {

// The currency kinds of prices and prizes. The open-shop reply tags a whole list with one
// kind; the item texts name each kind (items::ItemBasicLang::shopSaleName).
class ShopEnum {
 public:
  static constexpr int EM_SHOP_MONEY_TYPE_INVALID = -1;  // no currency
  static constexpr int EM_SHOP_MONEY_COMMON = 0;         // silver coins
  static constexpr int EM_SHOP_MONEY_GOLD = 1;           // ingots
  static constexpr int EM_SHOP_MONEY_SHENGWANG = 2;      // reputation
  static constexpr int EM_SHOP_MONEY_HUNLI = 3;          // soul power
  static constexpr int EM_SHOP_MONEY_YUELI = 4;          // knowledge points
  static constexpr int EM_SHOP_MONEY_MINGHUN_BREAK = 5;  // soul chips
  static constexpr int EM_SHOP_MONEY_MINGHUN = 6;        // a soul item: the amount is its table id
  static constexpr int EM_SHOP_MONEY_ITEM = 7;           // an item: the amount is its table id
  static constexpr int EM_SHOP_MONEY_ACTIVENUM = 8;      // monthly active value
  static constexpr int EM_SHOP_MONEY_FAMILY_VALUE = 9;   // family contribution
  static constexpr int EM_SHOP_MONEY_TYPE_NUMBER = 10;   // the number of kinds

  // Fixed names of the three kinds that costs name directly; no other kind has one here.
  static inline const std::map<int, std::string> NAMES{{EM_SHOP_MONEY_COMMON, "银币"},
                                                       {EM_SHOP_MONEY_GOLD, "元宝"},
                                                       {EM_SHOP_MONEY_SHENGWANG, "声望"}};
};

}  // namespace commerce
