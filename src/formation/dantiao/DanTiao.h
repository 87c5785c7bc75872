#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "formation/dantiao/IDanTiao.h"
#include "platform/core/ListenerScope.h"

namespace ui {
class DialogBox;
class Label;
}  // namespace ui

namespace formation::dantiao {

class MonsterIcon;
class WarGrid;

// The pet duel window (symbol "DanTiao"): the two wave panels, the line-up strip of ten slot
// icons where "_p0" to "_p9" stand, on which a pet is dragged onto another slot, and the
// line-up's strength. It draws what its controller hands it and decides nothing.
class DanTiao : public core::TitleWindow, public IDanTiao {
 public:
  // One strip slot.
  struct PetGrid {
    std::shared_ptr<MonsterIcon> mc;
    int index = 0;
    std::string id;  // the shown pet's GUID, GUID_INVALID when none
  };

  DanTiao();
  ~DanTiao() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setTip(shell::ITip* tip) override;
  void setOnClose(std::function<void()> callback) override { _onClose = std::move(callback); }
  void setOnConfig(std::function<void()> callback) override { _onConfig = std::move(callback); }
  void setOnOpenTimer(std::function<void()> callback) override {
    _onOpenTimer = std::move(callback);
  }
  void setOnCloseTimer(std::function<void()> callback) override {
    _onCloseTimer = std::move(callback);
  }
  void setOnAddWarTimes(std::function<void()> callback) override {
    _onAddWarTimes = std::move(callback);
  }
  void setOnWar(std::function<void(int)> callback) override;
  void setOnChangePosition(ChangePosition callback) override {
    _onChangePosition = std::move(callback);
  }
  void setOnBefore(std::function<void()> callback) override { _onBefore = std::move(callback); }
  void setOnNext(std::function<void()> callback) override { _onNext = std::move(callback); }
  void tick() override {}
  // Centres the window in the stage, as far as the max sizes reach.
  void reposition(int minWidth, int minHeight, int maxWidth, int maxHeight,
                  platform::Point clip) override;
  void updateWarTimes(int) override {}
  void updateLeftBuyTimes(int) override {}
  void updateCdTime(unsigned) override {}
  void updateMonsterIndex(int, int) override {}
  // Reads at most ten records.
  void updatePetGroup(const DanTiaoData::LineUp& list, std::int64_t strength) override;
  void updatePetIndex(int) override {}
  void updateMonsterGroup(int round, bool canNextWar, const WaveList& current,
                          const WaveList& next, bool canBefore, bool canNext) override;
  // Shows the strip slot open and empty; numbers outside the strip are ignored.
  void setOpenGridIndex(int index) override;
  void updateWarReport(const std::vector<std::string>& lines, bool finished,
                       const std::string& result) override;
  void setGrowPoint(int) override {}
  void setOnViewReport(std::function<void(int)> callback) override {
    _onViewReport = std::move(callback);
  }
  void clear() override;
  void setTitle(const std::string& title) override;

  const std::array<PetGrid, DanTiaoData::PET_SIZE>& petGridList() const { return _petGridList; }
  WarGrid& current() const { return *_current; }
  WarGrid& next() const { return *_next; }
  const std::string& warReport() const { return _warReport; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void onSlotDown(int slot);
  void onDragMove();
  void onDragUp(const platform::Point& at);
  void stopDragging();

  mutable platform::DisplayObjectContainerPtr m_content;  // the wrapper, made on first use
  std::shared_ptr<WarGrid> _current;
  std::shared_ptr<WarGrid> _next;
  std::shared_ptr<ui::Label> _petAllStrength;
  std::shared_ptr<ui::DialogBox> _win;
  std::array<PetGrid, DanTiaoData::PET_SIZE> _petGridList;
  std::shared_ptr<MonsterIcon> _dragGrid;
  int m_dragSlot = -1;
  bool _mouseDown = false;
  bool _moving = false;
  shell::ITip* _tip = nullptr;  // the hover-tip service, lives for the run
  std::string _warReport;
  std::function<void()> _onClose;
  std::function<void()> _onConfig;
  std::function<void()> _onAddWarTimes;
  std::function<void()> _onOpenTimer;
  std::function<void()> _onCloseTimer;
  std::function<void(int)> _onViewReport;
  std::function<void(int)> _onWar;
  ChangePosition _onChangePosition;
  std::function<void()> _onBefore;
  std::function<void()> _onNext;
  platform::ListenerScope m_slotListeners;
  platform::ListenerScope m_dragListeners;
};

}  // namespace formation::dantiao
