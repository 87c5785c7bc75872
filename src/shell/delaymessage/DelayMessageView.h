#pragma once

#include <memory>
#include <string>

#include "core/mvc/window/SubView.h"
#include "shell/delaymessage/PlayerMessageBtn.h"

namespace shell {

class DelayMessage;

// The corner messages waiting as buttons in the HUD: friend requests, server messages and
// one message per unread mail. One stack for the run, built by the first show.
class DelayMessageView : public core::SubView {
 public:
  static constexpr const char* ASSET = "DelayMessage";

  // Builds the stack on first use and puts it into the HUD's container.
  void show() override;
  void close() override {}
  void clear() override {}

  // Ignored while the stack does not exist.
  void addDelayMessage(int id, const std::string& message, int flags = 1,
                       PlayerMessageBtn::Callback clickCallBack = {}, int index = -1);
  // Rebuilds the mail messages from the mail data; ignored while the stack does not exist
  // (game/DelayMessageViewFeatures.cpp).
  void onMailUpdate();
  // false places the stack for the usable stage size; true has the HUD lay out the screen.
  void reposition(bool all = false);

  // Null until the first show has built the stack.
  const std::shared_ptr<DelayMessage>& layoutObject() const { return m_layout; }

 private:
  void build();
  void specialDelayMessage(PlayerMessageBtn& button);

  // --- What the stack asks of the mail, the friends and the toolbar
  //     (game/DelayMessageViewFeatures.cpp)
  void requestMail();
  // Opens the mail window on the mail of that index.
  void readMail(int index);
  void confirmFriendRequests();
  // Puts the stack into the toolbar's container.
  void attachToToolbar();
  void repositionToolbar();

  std::shared_ptr<DelayMessage> m_layout;
  bool m_loading = false;
};

}  // namespace shell
