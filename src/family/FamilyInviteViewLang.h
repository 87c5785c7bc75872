#pragma once

#include <string>

namespace family {

// Texts of the invite window and the invitation dialog.
class FamilyInviteViewLang {
 public:
  // The loading panel's texts for the invite window's and the invitation dialog's movies.
  static std::string Loading();
  static std::string Join_Loading();
  // The tip once an invitation has gone out.
  static std::string sended();
};

}  // namespace family
