#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "formation/DanTiaoData.h"
#include "formation/dantiao/WaveList.h"

namespace formation::dantiao {

class IDanTiao;

// The pet duel window's controller: opens the window from the duel model and the waves,
// turns its gestures into module 13 requests, follows the state pushes (reopening the window
// while the duel runs) and hands a run's reports to the duel battle launcher.
class DanTiaoView : public core::SubView {
 public:
  DanTiaoView();
  ~DanTiaoView() override;

  void show() override;
  void close() override;
  // Drops the layout; the state-push listener stays.
  void clear() override;

  // The callback of every line-up request: redraws the strip.
  void setDanTiaoCallback();
  void updatePetGroupInfo(const DanTiaoData::LineUp& list, std::int64_t strength);
  // Closes the gap that a removed pet leaves at fromIndex; sends and redraws nothing.
  void sortPets(int fromIndex);
  void openGridIndex(int index);
  void updateGrowPoint(int value);
  // With true the toolbar lays every window out and calls back with false.
  void reposition(bool all = true);

  const std::shared_ptr<IDanTiao>& layout() const { return _dantiao; }
  int currentRound() const { return _currentRound; }

 private:
  void render();
  void wire();
  void fullRefresh();
  void refreshWaves(bool canNextWar, bool canBefore, bool canNext);
  WaveList waveList(int type) const;
  void pageRefresh();
  void update();
  void onWar(int panel);
  // After each report of a run: the first starts the replay of the whole list.
  void getWarDataCallback();
  // -1 replays the whole list from its first report, another index only that report.
  void onViewReport(int id);
  void play(int index, bool continuous);
  void changePosition(int from, int to, int flag);
  void addWarTimes();

  std::shared_ptr<IDanTiao> _dantiao;
  int _growPoint = 0;
  int _currentRound = 0;
  int _roundLimit = 1;
  bool m_listenerInstalled = false;
  core::DataListener m_updateListener;
  core::DataListener m_lineUpListener;
  core::DataListener m_warListener;
};

}  // namespace formation::dantiao
