#pragma once

#include <string>

namespace activity {

// Texts of the active-value shop.
class ShopViewLang {
 public:
  // The loading panel's text for the shop's movie (text 3470).
  static std::string ActiveShopLoading();
  // The tip of a buy refused for want of the month's active value (text 722, the text of the
  // server's own refusal of such a buy).
  static std::string MonthActiveLess();
  // The question before a good priced in ingots is bought; $<1> is the price.
  static constexpr const char* ASK_INGOT_PRICE = "确定花费$<1>元宝兑换吗？";
};

}  // namespace activity
