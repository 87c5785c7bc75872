#pragma once

#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "progress/research/QiShuController.h"

namespace progress {

class QiShu;

// The research window's controller. The first opening hooks the model's pushes and enters the
// science museum; the layout lives from its first opening for the whole run and redraws from
// fresh entries. A tap learns, upgrades or speeds up through the home table while a science
// queue is free, and offers the queue's speed-up when it is not.
class QiShuView : public core::SubView {
 public:
  QiShuView();
  ~QiShuView() override;

  void show() override;
  void close() override;
  void clear() override {}
  // The science queue's cool-down while the window is open.
  void updateCoolTime(int seconds);
  void onQueueUpdate();
  void requestOpen();
  void reqeustUpgradeMatrix(const QiShuController::Entry& entry, int operation);

  const std::shared_ptr<QiShu>& layoutObject() const { return m_layout; }

 private:
  void open();
  void redraw();
  void showBeads();
  void onItemClick(const QiShuController::Entry& entry);
  // Asks with the minutes left and their price; Yes runs the speed-up.
  void askSpeedUp(int secondsLeft, std::function<void()> speedUp);

  std::shared_ptr<QiShu> m_layout;
  bool m_entered = false;
  core::DataListener m_onRedraw;
  core::DataListener m_onDetail;
  core::DataListener m_onQueue;
  core::DataListener m_onResult;
};

}  // namespace progress
