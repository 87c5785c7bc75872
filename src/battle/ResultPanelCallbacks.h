#pragma once

#include <functional>

#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace battle {

// The four callbacks of a result panel's buttons; a callback that is not set is skipped.
class ResultPanelCallbacks {
 public:
  std::function<void()> onQuit;
  std::function<void()> onReplay;
  std::function<void()> onCopy;
  std::function<void()> onSendChat;

 protected:
  using Member = std::function<void()> ResultPanelCallbacks::*;

  // Calls the callback `member` at each click on the button (none for a missing button).
  void callOnClick(platform::ListenerScope& scope, const platform::DisplayObjectPtr& button,
                   Member member);
  void clearCallbacks();
};

}  // namespace battle
