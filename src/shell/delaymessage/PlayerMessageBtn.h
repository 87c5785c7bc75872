#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace shell {

// One corner message: a "PlayerMessageBtn" instance of the "DelayMessage" movie and what a
// tap on it does.
class PlayerMessageBtn {
 public:
  // With flags -1 it runs without a button (0); else it gets the pressed button's code.
  using Callback = std::function<void(unsigned button)>;
  // A flags value that runs the callback without a message box.
  static constexpr int NO_BOX = -1;

  explicit PlayerMessageBtn(platform::DisplayObjectPtr display) : display(std::move(display)) {}

  platform::DisplayObjectPtr display;
  int id = 0;
  std::string message;  // HTML: the hover tip and the message box text
  int flags = 1;        // message box buttons (AlertButtonType) or NO_BOX
  Callback clickCallBack;
  int index = -1;  // the mail's index for mail messages
  std::optional<std::string> yesLabel;
  std::optional<std::string> noLabel;
  double offsetX = 0;  // the target position in the stack's container
  double offsetY = 0;
  platform::ListenerScope clickListener;
};

using PlayerMessageBtnPtr = std::shared_ptr<PlayerMessageBtn>;

}  // namespace shell
