/*
 * Splits the duel window from its controller: setters take the callbacks for the player's
 * gestures, and update calls push in what is to be drawn. DanTiaoView sets the tip service and the
 * callbacks on a new layout before it puts the window on the popup layer, then fills it from the
 * duel model. No method declared here returns a value, so the round and the grow point are kept by
 * the controller.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "formation/DanTiaoData.h"
#include "formation/dantiao/WaveList.h"
#include "platform/display/Point.h"

namespace shell {
class ITip;
}  // namespace shell

namespace formation::dantiao {

// The pet duel window as its controller drives it. The window raises only onClose, onWar
// and onChangePosition; the other callbacks and several updates are kept without effect.
class IDanTiao : public core::IContent {
 public:
  // (source pet GUID, source slot, target pet GUID, target slot, kind)
  using ChangePosition =
      std::function<void(const std::string&, int, const std::string&, int, int)>;

  virtual void setTip(shell::ITip* tip) = 0;
  virtual void setOnClose(std::function<void()> callback) = 0;
  virtual void setOnConfig(std::function<void()> callback) = 0;
  virtual void setOnOpenTimer(std::function<void()> callback) = 0;
  virtual void setOnCloseTimer(std::function<void()> callback) = 0;
  virtual void setOnAddWarTimes(std::function<void()> callback) = 0;
  // The int is the panel; the controller turns it, with the event and the player's level, into a
  // wave id.
  virtual void setOnWar(std::function<void(int)> callback) = 0;
  virtual void setOnChangePosition(ChangePosition callback) = 0;
  virtual void setOnBefore(std::function<void()> callback) = 0;
  virtual void setOnNext(std::function<void()> callback) = 0;
  virtual void tick() = 0;
  virtual void reposition(int minWidth, int minHeight, int maxWidth, int maxHeight,
                          platform::Point clip) = 0;
  virtual void updateWarTimes(int times) = 0;
  virtual void updateLeftBuyTimes(int times) = 0;
  virtual void updateCdTime(unsigned time) = 0;
  // DanTiaoView passes 0 as the round in both of its calls.
  virtual void updateMonsterIndex(int round, int groupIndex) = 0;
  virtual void updatePetGroup(const DanTiaoData::LineUp& list, std::int64_t strength) = 0;
  virtual void updatePetIndex(int index) = 0;
  // DanTiaoView fills current from wave type 0 and next from type 1.
  virtual void updateMonsterGroup(int round, bool canNextWar, const WaveList& current,
                                  const WaveList& next, bool canBefore, bool canNext) = 0;
  virtual void setOpenGridIndex(int index) = 0;
  virtual void updateWarReport(const std::vector<std::string>& lines, bool finished,
                               const std::string& result) = 0;
  virtual void setGrowPoint(int value) = 0;
  // The int is an index into the run's reports, or -1 for all of them.
  virtual void setOnViewReport(std::function<void(int)> callback) = 0;
  // DanTiaoView calls this last and lets go of the layout right after.
  virtual void clear() = 0;
  virtual void setTitle(const std::string& title) = 0;
};

}  // namespace formation::dantiao
