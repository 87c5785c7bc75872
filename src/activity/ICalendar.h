#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "activity/ActiveData.h"
#include "core/mvc/window/IContent.h"

namespace shell {
class ITip;
}

namespace activity {

// The calendar window as its controller reaches it.
class ICalendar : public core::IContent {
 public:
  virtual void setOnClose(std::function<void()> callback) = 0;
  virtual void setOnShopClick(std::function<void()> callback) = 0;
  // The receive button, with the selected login tab.
  virtual void setOnReceiveClick(std::function<void(int tab)> callback) = 0;
  // A chest of the day's active value, by index.
  virtual void setOnCickBox(std::function<void(int index)> callback) = 0;
  // The model whose claimed bits and login days the chests and tabs show.
  virtual void setActiveData(std::shared_ptr<const ActiveData> model) = 0;
  // The hover-tip service; the chests get their reward tips the first time.
  virtual void tip(shell::ITip* service) = 0;
  virtual void setEventData(const std::vector<EventInfo>& list) = 0;
  virtual void activAvalue(int today, int month) = 0;
  // The claimed mark and the receive button of the selected tab, then the chests.
  virtual void ReceiveAwardInfo() = 0;
  virtual void updateActivityBoxStatus() = 0;
};

}  // namespace activity
