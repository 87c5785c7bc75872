#pragma once

#include <functional>

#include "mission/MissionBox.h"
#include "mission/MissionController.h"

namespace mission {

// A normal mission's cell of the chooser, the symbol `MainMissionBox`: back `_MissionBack`
// (frame 1 open, 2 open with icon, 3 not open), position `_Num` or `_DoublerNum` (`_Num1`,
// `_Num2`), icon holder `_BossIcon`, highlight `_Shive`, grade `_Rank`, name `_MissionName`,
// and the sweep button `_Practice` over its background `_mcPracticeBg`.
class MainMissionBox : public MissionBox {
 public:
  using Record = MissionController::MissionRecord;
  using Callback = std::function<void(const Record&)>;

  // The hit area's height while the sweep button shows under it.
  static constexpr double HIT_HEIGHT_WITH_PRACTICE = 80;

  MainMissionBox();

  void setIsOpenPractice(bool on) { m_isOpenPractice = on; }
  void isAddBtn();
  // The not-open look: only the back (frame 3) and the position, which takes no clicks.
  void setMainMissionData(const MissionType::TownMission& record);
  void setOnStartMainMission(Callback callback) { m_onStart = std::move(callback); }
  void setOnStartPractice(Callback callback) { m_onPractice = std::move(callback); }
  // The open look of the mission.
  void setOpenData(const Record& record);
  const Record* openData() const { return m_opened ? &m_record : nullptr; }
  void clear();

 private:
  void raise(const Callback& callback) const;

  bool m_isOpenPractice = false;
  bool m_opened = false;
  Record m_record;
  Callback m_onStart;
  Callback m_onPractice;
};

}  // namespace mission
