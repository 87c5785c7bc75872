#pragma once

#include <functional>

#include "activity/ActiveData.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"

namespace activity {

// An event row of the calendar, the symbol "EventItem": name and progress (the value label is
// hidden) in the colour of the event's status; one click target.
class EventItem : public core::BaseSpritePane {
 public:
  EventItem();
  ~EventItem() override;

  platform::DisplayObjectContainerPtr content() const { return _spriteInstance; }
  void setData(const EventInfo& event);
  const EventInfo& data() const { return m_data; }
  void setOnClick(std::function<void(const EventInfo&)> callback) {
    m_onClick = std::move(callback);
  }
  // The colour of a status: finished, partly done, not started, else as partly done.
  static const char* colorOf(int status);

 protected:
  void configBaseUI() override;

 private:
  EventInfo m_data;
  std::function<void(const EventInfo&)> m_onClick;
  platform::ListenerScope m_listeners;
};

}  // namespace activity
