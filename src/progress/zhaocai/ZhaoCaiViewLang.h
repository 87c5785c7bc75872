#pragma once

#include <cstdint>
#include <string>

namespace progress {

// The texts of the money-drawing window.
class ZhaoCaiViewLang {
 public:
  static std::string Loading();  // 4020
  // 2440: the information line when no draw is left, and the question offering the VIP window.
  static std::string NoneLeft();
  // 4022: the information line with the ingot price and the silver gained.
  static std::string Info(std::int64_t price, std::int64_t silver);
  // 4021: the draw question with the ingot price and the number of draws.
  static std::string Confirm(std::int64_t price, std::int64_t count);
  static std::string Yes();  // 17
  static std::string No();   // 18
  // The VIP button's label at VIP level 0, and from level 1.
  static std::string BecomeVip();
  static std::string ChongZhi();
};

}  // namespace progress
