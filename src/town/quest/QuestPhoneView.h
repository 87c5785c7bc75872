#pragma once

#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "town/TaskData.h"

namespace town {

class QuestPhone;

// The compact quest panel that the HUD's quest button opens. Its window exists only while it
// is open, so every opening starts on the accepted tab, page 1. While open it does not follow
// the quest pushes: it refreshes when shown, when a tab is chosen and after a give-up.
class QuestPhoneView : public core::SubView {
 public:
  static constexpr const char* ASSET = "QuestPhone";
  static constexpr const char* LOAD_TEXT = "加载任务资源";

  QuestPhoneView();
  ~QuestPhoneView() override;

  // Opens the panel, or refreshes its list when it is open.
  void show() override;
  // Fills the list of the current tab while the panel is open.
  void update();
  void close() override;
  // Drops the window.
  void clear() override;

  const std::shared_ptr<QuestPhone>& layoutObject() const { return m_phone; }

 private:
  void open();
  // Way finding to the row's target, then the panel closes; a row without one does nothing.
  void findWay(const TaskData::PhoneEntry& row);
  // Gives an accepted quest up; any other row finds its way.
  void operate(const TaskData::PhoneEntry& row);

  std::shared_ptr<QuestPhone> m_phone;
  core::DataListener m_abandoned;
};

}  // namespace town
