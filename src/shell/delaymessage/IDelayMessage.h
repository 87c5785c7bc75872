#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"
#include "shell/delaymessage/PlayerMessageBtn.h"

namespace shell {

class IAlert;
class ITip;

// What the corner message view hands to its layout for one new message.
struct DelayMessageRecord {
  int id = 0;
  std::string message;
  int flags = 1;
  PlayerMessageBtn::Callback clickCallBack;
  int index = -1;
};

// The corner message stack's layout as its view drives it.
class IDelayMessage : public core::IContent {
 public:
  using KindHook = std::function<void(PlayerMessageBtn& button)>;

  virtual void setDialog(IAlert* dialog) = 0;
  virtual void setTip(ITip* tip) = 0;
  // Runs for every new message once it is placed.
  virtual void setSpecialDelayMessage(KindHook hook) = 0;
  virtual void init() = 0;
  virtual void addMessage(const DelayMessageRecord& record) = 0;
  // Places the stack for the usable stage size.
  virtual void reposition(double width, double height) = 0;
  virtual void clearMailMsg() = 0;
};

}  // namespace shell
