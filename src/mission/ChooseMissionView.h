#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CustomObject.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "mission/MissionController.h"

namespace mission {

class ChooseMission;

// The mission chooser (`chooseMission` of the view root): asks the server for the state of a
// town's missions of one kind, shows them in its window and carries out what the player picks
// there (start, sweep, hero refresh and reset, hero town paging, buying action points).
class ChooseMissionView : public core::SubView {
 public:
  static constexpr int NORMAL = 1;
  static constexpr int HERO = 2;
  // Preselection kinds: a quest's, and a material hint's.
  static constexpr int QUEST_PRESELECTION = 0;
  static constexpr int ITEM_PRESELECTION = 1;

  ChooseMissionView();
  ~ChooseMissionView() override;
  // Makes the reply listeners, which hold the view weakly.
  void settle(const std::string& className, core::View* view, core::Controller* ctrl,
              core::Data* data, core::SuperBase* base) override;

  // The missions listed; set before opening and never reset, so during a mission's battles it
  // tells that mission's kind.
  int missionType = NORMAL;
  // A list reply has been handled since the last town change; hero paging waits for it.
  bool hadUpdatedMissionList = false;

  // --- Opening
  // Closes an open chooser, then asks the list of the player's town (normal) or of the
  // remembered hero town, the highest open one at first.
  void show() override;
  // Opens on the town with the mission preselected for a quest; the town becomes the
  // remembered hero town.
  void showWithTownId(int townId, int missionId = 0);
  // Opens on the town with the mission preselected for a material hint.
  void directshow(int townId, int missionId);
  // Keeps a preselection for the next opening; the quest text as label makes it a quest one.
  void autoMissionId(int missionId, const std::string& info);
  // Takes the window off and drops it with the preselection and the reply listeners.
  void close() override;
  void clear() override {}

  int currTownId() const { return _currTownId; }
  int markedMission() const { return _autoMissionId; }
  const std::string& markedText() const { return _autoMissionInfo; }
  int markedType() const { return _autoType; }
  const std::vector<core::CustomObject::Record>& heroTownList() const { return _heroTownList; }
  const std::shared_ptr<ChooseMission>& window() const { return _chooseMission; }

 private:
  void open(int townId);
  void preselect(int missionId, const std::string& label, int type);
  void fetchHeroTownList();
  void checkCampAndLoad();
  void getMissionListCallback();
  void render();
  void build();
  void updateHeroMission();
  void updatePower();
  // --- What the window's controls ask
  // Closes the chooser as the mission starts.
  void startMission(int missionId);
  void practice(const MissionController::MissionRecord& record);
  void refreshHeroMission(const MissionController::HeroMissionRecord& record);
  void resetHeroMissions();
  void heroSweep();
  // Moves by `step` places in the hero town list.
  void changeTown(int step);
  // Sends the refresh of one hero mission (-1: all of the town); a send that the repeat guard
  // drops tips.
  void sendRefresh(int missionId);

  int _currTownId = 0;
  int _tempCurrTownId = -1;  // the remembered hero town; -1 none yet
  std::vector<core::CustomObject::Record> _heroTownList;
  int _autoMissionId = 0;
  std::string _autoMissionInfo;
  int _autoType = QUEST_PRESELECTION;
  int _missionId = 0;  // the hero mission whose refresh is being asked
  std::shared_ptr<ChooseMission> _chooseMission;
  core::DataListener m_listListener;
  core::DataListener m_detailListener;
};

}  // namespace mission
