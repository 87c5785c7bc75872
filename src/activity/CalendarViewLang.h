#pragma once

#include <string>

namespace activity {

// Texts of the calendar's view.
class CalendarViewLang {
 public:
  // The loading panel's text for the calendar's movie.
  static std::string LoadAssets();
};

}  // namespace activity
