#pragma once

#include <string>

namespace town {

// Texts of the NPC dialog.
class NPCDialogViewLang {
 public:
  static std::string LoadInfo();
};

}  // namespace town
