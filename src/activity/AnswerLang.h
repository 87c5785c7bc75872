#pragma once

#include <string>

namespace activity {

// Texts of the quiz window.
class AnswerLang {
 public:
  // The loading bar's text for the window's movie.
  static std::string Loading();
  // The refusal while a sweep window is open.
  static std::string CloseSaoDang();
  // The refusal while the quiz queue cools down.
  static std::string Cooling();
  // The start of the reward text.
  static std::string YouGet();
};

}  // namespace activity
