#pragma once

#include <functional>

#include "activity/ActiveData.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/text/declarations.h"

namespace activity {

// A timed row of the activities window, the symbol "ActTimeItem": name, time, and by the
// activity's state either the join button `_btn` or the state text `_state`.
class ActTimeItem : public core::BaseSpritePane {
 public:
  ActTimeItem();
  ~ActTimeItem() override;

  platform::DisplayObjectContainerPtr content() const { return _spriteInstance; }
  const TimeActivity& data() const { return m_data; }
  void setData(const TimeActivity& activity);
  void setOnJoin(std::function<void(int actId, int actParam)> callback) {
    m_onJoin = std::move(callback);
  }
  void clear();
  double rowHeight() const { return _spriteInstance->height(); }

 protected:
  void configBaseUI() override;

 private:
  TimeActivity m_data;
  platform::DisplayObjectPtr m_btn;
  platform::TextFieldPtr m_name;
  platform::TextFieldPtr m_times;
  platform::TextFieldPtr m_state;
  std::function<void(int, int)> m_onJoin;
  platform::ListenerScope m_listeners;
};

}  // namespace activity
