#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/display/declarations.h"

namespace activity {

class ActivitiesWin;

// The activities window: the strip's entries without a button of their own (daily tab), the
// family activity list's panel (family tab) and today's timed activities with a join button
// (timed tab, once its function has opened). A free window of the window layer; its layout is
// built at each opening and dropped at closing.
class ActivitiesWinView : public core::SubView {
 public:
  // The info line of a daily row, by key.
  static const std::map<std::string, std::string, std::less<>>& infos();

  ActivitiesWinView();
  ~ActivitiesWinView() override;

  // Opens the window, or refreshes both lists while it is open.
  void show() override;
  // Re-draws the daily tab; nothing while the window is not shown.
  void update();
  // Re-draws the timed tab while the window is shown.
  void checkUpdate();
  // Puts the family activity panel into the family tab.
  void renderFamilyAct(const platform::DisplayObjectPtr& panel);
  void close() override;
  void clear() override;
  // The join of a timed row, by activity id.
  void joinTimeAct(int actId, int actParam);

  // Whether the timed tab is allowed; set when its function opens.
  bool visibleTimeAct = false;

  const std::shared_ptr<ActivitiesWin>& layoutObject() const { return m_layout; }

 private:
  void open();
  void renderTimeAct();

  std::shared_ptr<ActivitiesWin> m_layout;
  core::DataListener m_onTimeList;
  core::DataListener m_onTimeChange;
};

}  // namespace activity
