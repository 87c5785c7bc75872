#pragma once

#include <pugixml.hpp>

namespace activity {

// The quiz questions of the game configuration (section `AnswerQuests`), kept for their lookups.
class AnswerQuestType {
 public:
  static void init();

  static inline pugi::xml_node AnswerQuests_XML;
};

}  // namespace activity
