#pragma once

#include <functional>

#include "core/mvc/window/TitleWindow.h"
#include "hud/functionlink/IFunctionLinkWin.h"

namespace hud {

// The queue window: the symbol `Win` of the "FunctionLink" movie, whose dialog box `_Win`
// closes it.
class FunctionLinkWin : public core::TitleWindow, public IFunctionLinkWin {
 public:
  FunctionLinkWin();

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void clear() override {}

 protected:
  void onCloseHandler(platform::Event& event) override;

 private:
  std::function<void()> m_onClose;
};

}  // namespace hud
