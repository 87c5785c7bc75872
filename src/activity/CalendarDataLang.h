#pragma once

#include <string>

namespace activity {

// Texts of the active-value model.
class CalendarDataLang {
 public:
  // The VIP login event's name; "$<1>" is the VIP level.
  static std::string VIPLOGIN();
};

}  // namespace activity
