#pragma once

#include <string>

namespace items {

// Texts of the bag window and its slots.
class PackViewLang {
 public:
  // Hover text of a locked slot.
  static std::string OpendTip();
  // Hover text of a locked slot of the soul-item bag.
  static std::string OpendMingHunTip();
  // Confirmation of opening slots: $<1> ingots, $<2> slots.
  static std::string AskOpenBox();
  static std::string IngotLack();
  static std::string OpenWareHouse();
  // Hover text of the disabled warehouse button: $<1> VIP level.
  static std::string OpenWareHouseNeedVip();
  static std::string SellError();
  static std::string AskDelete();
  static std::string Yes();
  static std::string No();
  static std::string LaodingPageTip();
};

}  // namespace items
