#pragma once

#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace challenge::tower {

class Tower;

// The simple tower window's controller, an ordinary window over the same climb as the tower
// window. Its layout is kept for the run with its countdown; every tower request goes
// without the repeat guard.
class TowerView : public core::SubView {
 public:
  TowerView();
  ~TowerView() override;

  void show() override;
  void close() override;
  // The stopped state.
  void clear() override;

  const std::shared_ptr<Tower>& layout() const { return _layout; }

 private:
  void render();
  void update();
  void onWar();
  void onFight();
  void onAuto();
  void onSpeed();
  void onStop();
  void onReset();
  void onBuyTimes();
  void send(int kind, int layer, bool listen = true);
  int currentLayer() const;

  std::shared_ptr<Tower> _layout;
  bool m_awaitingWar = false;
  core::DataListener m_update;
  core::DataListener m_war;
};

}  // namespace challenge::tower
