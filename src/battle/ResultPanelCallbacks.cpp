/*
 * Wires a panel's buttons to its callbacks: the member pointer is read at each click, so a
 * callback set, replaced or cleared after callOnClick() takes effect without listening again.
 */
#include "battle/ResultPanelCallbacks.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/MouseEvent.h"

namespace battle {

void ResultPanelCallbacks::callOnClick(platform::ListenerScope& scope,
                                       const platform::DisplayObjectPtr& button, Member member) {
  if (!button) return;
  scope.listen(*button, platform::MouseEvent::CLICK, [this, member](platform::Event&) {
    // A copy: the callback may clear the panel.
    if (const auto run = this->*member) run();
  });
}

void ResultPanelCallbacks::clearCallbacks() {
  onQuit = nullptr;
  onReplay = nullptr;
  onCopy = nullptr;
  onSendChat = nullptr;
}

}  // namespace battle
