#pragma once

#include <string>

namespace activity {

// Texts of the calendar window.
class CalendarLang {
 public:
  // The list headers; "$<1>" is the count.
  static std::string DonedItem();
  static std::string UnDonedItem();
  // A login tab's label; "$<1>" is the login days it needs.
  static std::string Check();
  static std::string FunctionUnopen();
  static std::string FunctionUnJoinFamily();
  static std::string ActiveValue();
  static std::string HasReceive();
  static std::string CanReceive();
};

}  // namespace activity
