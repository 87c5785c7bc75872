#pragma once

#include <string>

namespace items {

// Texts of the warehouse window.
class WarehouseViewLang {
 public:
  // Confirmation of opening slots: $<1> ingots, $<2> slots.
  static std::string AskOpenBox();
  static std::string IngotLack();
  static std::string LaodingWareHouseTip();
  static std::string WarehouseAllOpened();
  static std::string Confirm();
  static std::string Cancel();
};

}  // namespace items
