#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"

namespace loot {

// The dragon caves help window (symbol "Win" of "DragonHelp"): the drawn help page and its close
// button `_btnClose`.
class DragonHelp : public core::TitleWindow, public core::IContent {
 public:
  static constexpr const char* ASSET = "DragonHelp";

  DragonHelp();
  ~DragonHelp() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> fn) { m_onClose = std::move(fn); }
  void clear();

 private:
  mutable platform::DisplayObjectContainerPtr m_content;
  std::function<void()> m_onClose;
  platform::ListenerScope m_listeners;
};

}  // namespace loot
