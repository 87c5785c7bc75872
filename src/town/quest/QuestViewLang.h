#pragma once

#include <string>

namespace town {

// Texts of the quest log and its way finding.
class QuestViewLang {
 public:
  // While the log's movie loads.
  static std::string LoadInfo();
  // The arrow text handed to the mission chooser.
  static std::string CurrentMissionQuest();
  // A mission link that names mission 0.
  static std::string MissionNotFind();
};

}  // namespace town
