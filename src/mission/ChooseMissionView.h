#pragma once

#include <string>

#include "core/mvc/window/PlaceholderView.h"

namespace mission {

// The mission chooser as the town's portals and the quests' way finding open it
// (`chooseMission` of the view root).
class ChooseMissionView : public core::PlaceholderView {
 public:
  static constexpr int NORMAL = 1;
  static constexpr int HERO = 2;
  // The missions listed when it opens; set before show and never reset, so during a mission's
  // battles it tells that mission's kind.
  int missionType = NORMAL;
  // The town whose missions it lists; 0 for the player's town.
  int townId = 0;

  // The mission the next opening marks with an arrow and that text; mission 0 marks none.
  void autoMissionId(int missionId, const std::string& info) {
    m_markedMission = missionId;
    m_markedText = info;
  }
  int markedMission() const { return m_markedMission; }
  const std::string& markedText() const { return m_markedText; }
  // Closes the chooser; then, unless a mission is on screen, opens it on that town's missions
  // with the mission marked.
  void showWithTownId(int town, int missionId);

 private:
  int m_markedMission = 0;
  std::string m_markedText;
};

}  // namespace mission
