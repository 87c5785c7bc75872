#pragma once

#include <cstdint>
#include <string>

namespace familywar {

// Texts of the incense offering window.
class FamilyIncenseLang {
 public:
  static std::string TIMES_USE_OUT();
  static std::string TIMES_NOT_USE();
  // One value: the price of an extra offering.
  static std::string TIMES_RESET();
  static std::string TIMES_REST_OUT();
  // One value: the VIP level that may buy extra offerings.
  static std::string VIP_RESET();
  // One value: the ingots a mode costs.
  static std::string COST_GOLD();
  static std::string BTN_BUY();

  // A whole number shortened: "1万" from ten thousand, "9千" from one thousand, else written
  // out; the remainder is dropped.
  static std::string hundredFormat(std::int64_t value);
};

}  // namespace familywar
