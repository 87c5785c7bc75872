#pragma once

#include <functional>
#include <vector>

#include "activity/ActiveData.h"
#include "activity/IActivities.h"
#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"

namespace activity {

// A daily row: the strip's entry of a key that has no button of its own, and the info text
// the window gives it.
struct DailyActivity {
  ActivityEntry entry;
  std::string info;
};

// The activities window as its controller reaches it.
class IActivitiesWin : public core::IContent {
 public:
  using JoinCallback = std::function<void(int actId, int actParam)>;

  virtual void setOnClose(std::function<void()> callback) = 0;
  virtual void setOnJoinTimeAct(JoinCallback callback) = 0;
  // Shows or hides the timed tab.
  virtual void visibleTimeAct(bool on) = 0;
  // Selects that tab: 0 daily, 1 family, 2 timed.
  virtual void showWitchType(int tab) = 0;
  virtual void renderDailyAct(const std::vector<DailyActivity>& rows) = 0;
  // Puts the family activity panel into the family layer in place of the one before.
  virtual void renderFamilyAct(const platform::DisplayObjectPtr& panel) = 0;
  virtual void renderTimeAct(const std::vector<TimeActivity>& list) = 0;
  virtual void clear() = 0;
};

}  // namespace activity
