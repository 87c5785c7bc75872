#pragma once

#include <string>

namespace family {

// Texts of the applicants window.
class FamilyRecruitViewLang {
 public:
  // The loading panel's text for the applicants window's movie.
  static std::string LoadAssets();
};

}  // namespace family
