#pragma once

#include <memory>

#include "core/OperatorResult.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace challenge::tower {

class ITower;

// The tower window's controller: builds the window at each opening, sends the tower requests
// (every kind without the repeat guard, so none drops another), applies each update the model
// marks, hands the awaited battle report to the tower battle launcher and reopens after it,
// and dims the screen with the mask while the server climbs.
class TowerExtView : public core::SubView {
 public:
  // The tower's refusals of a fight; each hooks the update again while the window is open.
  static constexpr std::int32_t REFUSALS[] = {-756, -757, -758, -759, -1014};

  TowerExtView();
  ~TowerExtView() override;

  void show() override;
  // Asks first during the automatic climb.
  void close() override;
  void clear() override;

  bool autoState() const;
  // The bag is full: the climb's look ends and the mask goes.
  void resetAutoState();

  const std::shared_ptr<ITower>& layout() const { return _layout; }
  bool firstRefresh() const { return _firstRefresh; }
  bool masked() const { return m_masked; }

 private:
  void build();
  void update();
  void onFight();
  void onWar();
  void onAuto();
  void onReset();
  void onGetTop();
  void onTopList();
  void closeNow();
  void removeMask();
  int currentLayer() const;

  std::shared_ptr<ITower> _layout;
  bool _firstRefresh = false;
  bool m_masked = false;
  bool m_awaitingWar = false;  // a fight was asked for and its report has not come
  bool m_listenersMade = false;
  core::DataListener m_update;
  core::DataListener m_war;
  core::DataListener m_rank;
  core::OperatorResult::Callback m_refused;
};

}  // namespace challenge::tower
