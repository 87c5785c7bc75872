#pragma once

#include <pugixml.hpp>

namespace town {

// The quests and their dialogs of the game configuration (sections `Quests` and `QuestDialogs`),
// kept for their lookups.
class QuestType {
 public:
  static void init();

  static inline pugi::xml_node Quests_XML;
  static inline pugi::xml_node QuestDialogs_XML;
};

}  // namespace town
