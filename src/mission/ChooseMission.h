/*
 * Declares the window that draws one town's missions as boxes and hands the player's clicks back
 * through stored callbacks. The inline setters just move or copy their argument into a field, so
 * the opener supplies lists, records and callbacks first and then names the kind to show with
 * setOpenMissionType. Normal and hero missions have separate lists, open records and box vectors,
 * so replacing one kind's data leaves the other's alone. The two box vectors own the boxes, while
 * the open list and Cell hold bare pointers to them.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "mission/Arrow.h"
#include "mission/HeroMissionBox.h"
#include "mission/IMission.h"
#include "mission/MainMissionBox.h"
#include "platform/core/ListenerScope.h"

namespace shell {
class PageContainer;
}

namespace mission {

// The mission chooser's window, the symbol `ChooseMission` of the "ChooseMission" movie: title
// `_TitleName`, background `_Black` (frame 1 normal, 2 hero), action points `_mcBuyPower`
// (`_txt`, `_btn`), the hero bar `_Bar` (`_TxtName`, `_BtnPerv`, `_BtnNext`, `_BtnSaodang`,
// `_BtnReset`) over `_bg`, and the missions of one town and kind as boxes on a paged grid.
class ChooseMission : public core::TitleWindow, public IMission {
 public:
  static constexpr const char* ASSET = "ChooseMission";
  // Two rows of five make ten cells to a page. With the gaps between cells, a row is 5 * 100 + 4 *
  // 50 = 700 wide and both rows are 2 * 150 + 20 = 320 high.
  static constexpr int ROWS = 2;
  static constexpr int COLUMNS = 5;
  static constexpr int CELL_WIDTH = 100;
  static constexpr int CELL_HEIGHT = 150;
  static constexpr int GAP_X = 50;
  static constexpr int GAP_Y = 20;
  static constexpr double GRID_X = 30;
  static constexpr double GRID_Y = 40;
  // Where the arrow stands on its box.
  static constexpr double ARROW_X = 50;
  static constexpr double ARROW_Y = 65;
  // The buy button shows below these action points.
  static constexpr int FULL_POWER = 100;

  ChooseMission();
  ~ChooseMission() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setTip(shell::ITip* tip) override;
  void setDrag(ui::IDrag* drag) override { m_drag = drag; }
  void clear() override;
  void setOnFcousList(std::function<void(const Boxes&)> callback) override {
    m_onFocusList = std::move(callback);
  }
  void autoMissionId(int missionId, const std::string& label, int type, int kind) override;
  void setOpenMissionType(int kind) override;
  void setOnStartMission(StartCallback callback) override { m_onStart = std::move(callback); }
  // Stores the list without drawing it, so the view hands in the list and the open records before
  // it calls setOpenMissionType.
  void setMainMissionList(TownMissions list) override { m_mainList = std::move(list); }
  void setOpenMainMission(std::vector<MissionController::MissionRecord> list) override {
    m_openMain = std::move(list);
  }
  void setOnStartPractice(
      std::function<void(const MissionController::MissionRecord&)> callback) override {
    m_onPractice = std::move(callback);
  }
  void setIsOpenPractice(bool on) override { m_isOpenPractice = on; }
  void setOnRefreshHeroMission(HeroCallback callback) override { m_onRefresh = std::move(callback); }
  void setTownHeroMission(TownMissions list) override { m_heroList = std::move(list); }
  void setOpenHeroMission(MissionController::HeroMissionList list) override {
    m_openHero = std::move(list);
  }
  // The four bar actions share one array by fixed slot: as the view wires them, 0 steps back a
  // town, 1 steps forward, 2 sweeps and 3 resets. Code that runs these callbacks must keep to the
  // same slots, or a button does another's work.
  void setOnBtnPerv(Callback callback) override { m_barCallbacks[0] = std::move(callback); }
  void setOnBtnNext(Callback callback) override { m_barCallbacks[1] = std::move(callback); }
  void setOnBtnSaodang(Callback callback) override { m_barCallbacks[2] = std::move(callback); }
  void setOnBtnReset(Callback callback) override { m_barCallbacks[3] = std::move(callback); }
  void updateCurrHeroTownId(int townId) override;
  // Replaces the whole vector, so a pointer to one of its records must not be kept across this
  // call.
  void updateHeroTownList(std::vector<core::CustomObject::Record> towns) override {
    m_towns = std::move(towns);
  }
  void setCanUseReset(bool on) override;
  void updateResetBtnTip(const std::string& text) override;
  void clearArror() override;
  void setCanUseHeroSaoDang(bool on) override;
  void updatePower(int points, int limit) override;
  void setOnBuyPower(Callback callback) override { m_onBuyPower = std::move(callback); }

  // These accessors return references to the window's own members, so a caller must keep the
  // window alive for as long as it uses one.
  const std::shared_ptr<shell::PageContainer>& grid() const { return _teamMc; }
  const std::unique_ptr<Arrow>& arrow() const { return _arrow; }
  const std::vector<std::unique_ptr<MainMissionBox>>& missionBoxes() const { return _missionArray; }
  const std::vector<std::unique_ptr<HeroMissionBox>>& heroBoxes() const { return _heroMissionList; }
  int openMissionType() const { return _openMissionType; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  // A box of either kind as the arrow and the open list see it.
  struct Cell {
    // Does not own the box, so a Cell must not outlive the vectors that hold the boxes.
    MissionBox* box;
    bool open;
  };
  void clearBoxes();
  // Makes a box for each town mission (fill gives it its switch, hit area, record and
  // callbacks), then hands each box its open record and reports the open boxes.
  template <class Box, class Record>
  void drawBoxes(const TownMissions& towns, const std::vector<Record>& records,
                 std::vector<std::unique_ptr<Box>>& boxes,
                 const std::function<void(Box&, const MissionType::TownMission&)>& fill);
  void drawMain();
  void drawHero();
  void bindHeroBar();
  void placeArrow(MissionBox& box, const std::string& label);
  std::vector<Cell> cells(int kind) const;
  const core::CustomObject::Record* town(int id) const;
  platform::DisplayObjectPtr barPart(const std::string& name) const;

  std::shared_ptr<shell::PageContainer> _teamMc;
  platform::DisplayObjectContainerPtr m_bar;
  std::vector<std::unique_ptr<MainMissionBox>> _missionArray;
  std::vector<std::unique_ptr<HeroMissionBox>> _heroMissionList;
  // Bare pointers to boxes owned by the two vectors above; they dangle once those vectors are
  // emptied, so the list has to be emptied along with them.
  std::vector<MissionBox*> _openList;
  std::vector<core::CustomObject::Record> m_towns;
  int _currTownId = 0;
  int _autoMissionId = 0;
  std::unique_ptr<Arrow> _arrow;
  // Starts at 0, which is neither of the view's kinds (1 normal, 2 hero), so no kind counts as
  // shown until one is set.
  int _openMissionType = 0;
  bool m_isOpenPractice = false;
  bool m_barBound = false;
  TownMissions m_mainList;
  TownMissions m_heroList;
  std::vector<MissionController::MissionRecord> m_openMain;
  MissionController::HeroMissionList m_openHero;
  std::array<Callback, 4> m_barCallbacks;
  Callback m_onClose;
  Callback m_onBuyPower;
  StartCallback m_onStart;
  std::function<void(const MissionController::MissionRecord&)> m_onPractice;
  HeroCallback m_onRefresh;
  std::function<void(const Boxes&)> m_onFocusList;
  // The tip and drag helpers are borrowed from the view and never owned here; they must outlive
  // their use by the window.
  shell::ITip* m_tip = nullptr;
  ui::IDrag* m_drag = nullptr;
  // Mutable so that the const content() can still set it.
  mutable platform::DisplayObjectContainerPtr m_content;
  // The two listener scopes are declared last, so they are destroyed first, while the callbacks
  // and boxes above still exist.
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_barListeners;
};

}  // namespace mission
