#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/CustomObject.h"
#include "core/mvc/window/IContent.h"
#include "mission/MissionController.h"
#include "mission/MissionType.h"

namespace shell {
class ITip;
}
namespace ui {
class IDrag;
}

namespace mission {

// The mission chooser's window as its view drives it. The view sets the lists and switches
// first and the kind after them; the hero bar's callbacks come before the first hero drawing.
class IMission : public core::IContent {
 public:
  using Callback = std::function<void()>;
  using StartCallback = std::function<void(int missionId)>;
  using HeroCallback = std::function<void(const MissionController::HeroMissionRecord&)>;
  using TownMissions = std::vector<MissionType::TownMission>;
  using Boxes = std::vector<platform::DisplayObjectPtr>;

  virtual void setOnClose(Callback callback) = 0;
  virtual void setTip(shell::ITip* tip) = 0;
  // Stored only: the window does not drag.
  virtual void setDrag(ui::IDrag* drag) = 0;
  virtual void clear() = 0;
  virtual void setOnFcousList(std::function<void(const Boxes&)> callback) = 0;
  // Places the guide arrow on the mission (0: none), then remembers it. Type 0 is a quest's
  // preselection, which leads to the furthest open mission.
  virtual void autoMissionId(int missionId, const std::string& label, int type, int kind) = 0;
  virtual void setOpenMissionType(int kind) = 0;
  virtual void setOnStartMission(StartCallback callback) = 0;
  virtual void setMainMissionList(TownMissions list) = 0;
  virtual void setOpenMainMission(std::vector<MissionController::MissionRecord> list) = 0;
  virtual void setOnStartPractice(std::function<void(const MissionController::MissionRecord&)>) = 0;
  virtual void setIsOpenPractice(bool on) = 0;
  virtual void setOnRefreshHeroMission(HeroCallback callback) = 0;
  virtual void setTownHeroMission(TownMissions list) = 0;
  virtual void setOpenHeroMission(MissionController::HeroMissionList list) = 0;
  virtual void setOnBtnPerv(Callback callback) = 0;
  virtual void setOnBtnNext(Callback callback) = 0;
  virtual void setOnBtnSaodang(Callback callback) = 0;
  virtual void setOnBtnReset(Callback callback) = 0;
  virtual void updateCurrHeroTownId(int townId) = 0;
  virtual void updateHeroTownList(std::vector<core::CustomObject::Record> towns) = 0;
  virtual void setCanUseReset(bool on) = 0;
  virtual void updateResetBtnTip(const std::string& text) = 0;
  virtual void clearArror() = 0;
  virtual void setCanUseHeroSaoDang(bool on) = 0;
  virtual void updatePower(int points, int limit) = 0;
  virtual void setOnBuyPower(Callback callback) = 0;
};

}  // namespace mission
