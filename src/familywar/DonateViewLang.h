#pragma once

#include <string>

namespace familywar {

// Texts of the donation window.
class DonateViewLang {
 public:
  // The loading panel's text for the window's movie.
  static std::string Loading();
  // The tip for a donation of nothing.
  static std::string DonateInvaild();
  // The question before a donation, "$<1>" = the earth spirit beads given.
  static std::string DonateConfirm();
};

}  // namespace familywar
