#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"
#include "platform/display/Point.h"

namespace shell {
class ITip;
}  // namespace shell

namespace challenge {

// What both sweep layouts offer their views.
class ISweepWindow : public virtual core::IContent {
 public:
  // What the player chose when pressing Start; the elite window sets only autoSell.
  struct Choice {
    int mode = -1;
    bool autoSell = false;
    int times = 0;
  };

  virtual void setOnClose(std::function<void()> callback) = 0;
  virtual void setOnStart(std::function<void(const Choice&)> callback) = 0;
  virtual void setOnStop(std::function<void()> callback) = 0;
  virtual void setOnGotoEquip(std::function<void()> callback) = 0;
  virtual void setTip(shell::ITip* tip) = 0;
  // Rebuilds the award log from the model, when the window's sweep runs.
  virtual void updateMsg() = 0;
  // Takes every row off the log.
  virtual void clearMsg() = 0;
  // Centres the window on the stage, its sides capped at the maximum sizes.
  virtual void reposition(int minWidth, int minHeight, int maxWidth, int maxHeight,
                          platform::Point clip) = 0;
};

}  // namespace challenge
