#pragma once

#include <string>

namespace town {

// Texts of the NPC dialog.
class NPCDialogViewLang {
 public:
  static std::string LoadInfo();
  // The chat lines of a quest accepted and a quest handed in: $<1> the quest's name.
  static std::string QuestAccepted();
  static std::string QuestCompleted();
};

}  // namespace town
