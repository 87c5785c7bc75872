#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"

namespace shell {
class ITip;
}

namespace crafting {

// The forge window's layout as its view sees it.
class IEquip : public core::IContent {
 public:
  virtual void setOnClose(std::function<void()> callback) = 0;
  // Called with the tab at every tab change, also for the tab shown.
  virtual void setOnStateChange(std::function<void(int)> callback) = 0;
  // Replaces the pane of the content layer.
  virtual void setContent(const platform::DisplayObjectPtr& pane) = 0;
  virtual void setState(int tab) = 0;
  virtual void setTip(shell::ITip* tip) = 0;
  virtual void clear() = 0;
  virtual int state() const = 0;
  virtual void visibleUpLevelBtn(bool on) = 0;
  virtual void showBtnUplevelEff(bool on) = 0;
  virtual void visibleLingPoBtn(bool on) = 0;
};

}  // namespace crafting
