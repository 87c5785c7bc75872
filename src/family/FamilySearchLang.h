#pragma once

#include <string>

namespace family {

// Texts of the family list and family information windows.
class FamilySearchLang {
 public:
  // The loading panel's text for the list window's movie.
  static std::string LoadAssets();
  // Tip: a search with an empty name.
  static std::string SearchNameNull();
  // Tip: an application to a family that takes none.
  static std::string NoAcceptApply();
  // Labels of a row's apply button after and before applying.
  static std::string Applyed();
  static std::string Apply();
  static std::string ApplyLevelFailed();
};

}  // namespace family
