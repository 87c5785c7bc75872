#pragma once

#include <string>

namespace fatecard {

// Texts of the pick-list dialog.
class SelectDialogViewLang {
 public:
  // The loading text while the dialog's movie loads.
  static std::string Loading();
};

}  // namespace fatecard
