#pragma once

#include <string>

#include "core/mvc/window/PlaceholderView.h"

namespace town {

// The NPC dialog as the town view opens it: the NPC it talks for, set before it is shown.
class NPCDialogView : public core::PlaceholderView {
 public:
  int npcId = 0;
  std::string npcName;
  std::string npcSign;
};

}  // namespace town
