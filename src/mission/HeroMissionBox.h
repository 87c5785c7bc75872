#pragma once

#include <functional>

#include "mission/MissionBox.h"
#include "mission/MissionController.h"

namespace mission {

// A hero mission's cell of the chooser, the symbol `HeroMissionBox`: the inner clip
// `_HeroMissionBox` (back `_MissionBack`, frame 2 open and 3 not open; `_BossIcon`,
// `_MissionName`, `_Rank`, `_Shive`) and the refresh button `_Refresh` of a used-up mission.
class HeroMissionBox : public MissionBox {
 public:
  using Record = MissionController::HeroMissionRecord;
  using Callback = std::function<void(const Record&)>;

  HeroMissionBox();

  void isAddBtn();
  void setHeroMissionData(const MissionType::TownMission& record);
  void setOnStartHeroMission(Callback callback) { m_onStart = std::move(callback); }
  void setOnRefreshHeroMission(Callback callback) { m_onRefresh = std::move(callback); }
  void setOpenData(const Record& record);
  const Record* openData() const { return m_opened ? &m_record : nullptr; }
  void clear();

  // The rich text of a used-up mission's refreshes: what is used, and the price or that none
  // are left.
  static std::string refreshText(const Record& record);

 private:
  void raise(const Callback& callback) const;

  bool m_opened = false;
  Record m_record;
  Callback m_onStart;
  Callback m_onRefresh;
};

}  // namespace mission
