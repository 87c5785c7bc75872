#pragma once

#include <memory>

#include "activity/IActivitiesWin.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/text/declarations.h"
#include "shell/paging/IPageGridItem.h"

namespace activity {

// A daily row of the activities window, the symbol "ActivitiesItem": the key's clip in `_icon`,
// its hover text in `_name`, its info in `_times`, and `_btn`, which clicks the key's clip so
// that the strip starts the activity as from its own button.
class ActivitiesItem : public core::BaseSpritePane, public shell::IPageGridItem {
 public:
  static constexpr double ICON_X = 16;
  static constexpr double ICON_Y = -30;

  ActivitiesItem();
  ~ActivitiesItem() override;

  // --- IPageGridItem; a datum is a DailyActivity.
  platform::DisplayObjectPtr content() const override { return _spriteInstance; }
  Datum data() const override { return m_data; }
  void setData(Datum datum) override;
  void clear() override;

  const DailyActivity* activity() const;

 protected:
  void configBaseUI() override;

 private:
  Datum m_data;
  platform::DisplayObjectContainerPtr m_icon;
  platform::TextFieldPtr m_name;
  platform::TextFieldPtr m_times;
  platform::ListenerScope m_listeners;
};

}  // namespace activity
