#pragma once

#include <string>

namespace commerce {

// Texts of the market window.
class MarketNewViewLang {
 public:
  // The loading text while the window's movie loads.
  static std::string Loading();
  // No group left: the information line and the question that offers the VIP window.
  static std::string Zero();
  // The purchase question: "$<1>" the ingots, "$<2>" the groups.
  static std::string Confirm();
  // The information line: "$<1>" the ingots, "$<2>" the resources received.
  static std::string Info();
  // The VIP button's label at VIP level 0, and from level 1.
  static std::string BecomeVip();
  static std::string ChongZhi();
};

}  // namespace commerce
