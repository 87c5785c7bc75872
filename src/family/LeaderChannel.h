#pragma once

#include <functional>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"

namespace family {

// The leader panel of the own family window, the symbol "LeaderChannel" of the "MyFamily"
// movie: level up, dismiss, rename, change the logo and the group number button `_btnkt`,
// which the window wires itself.
class LeaderChannel : public core::BaseSpritePane, public core::IContent {
 public:
  using Callback = std::function<void()>;

  LeaderChannel();
  ~LeaderChannel() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  // Drops the callbacks and the button listeners.
  void clear();

  Callback onUplevel;
  Callback onDissolve;
  Callback onChangeName;
  Callback onChangeLogo;

 protected:
  void configBaseUI() override;

 private:
  platform::ListenerScope m_listeners;
};

}  // namespace family
