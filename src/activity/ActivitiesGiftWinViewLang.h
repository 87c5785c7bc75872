#pragma once

#include <string>

namespace activity {

// Texts of the reward contents window.
class ActivitiesGiftWinViewLang {
 public:
  // The loading panel's text for the window's movie.
  static std::string Loading();
};

}  // namespace activity
