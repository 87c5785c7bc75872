#pragma once

#include "chat/MailInfo.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"

namespace chat {

class MailData;

// The mail window, as far as the corner messages need it: the mail list request and the mail
// to open once the list is there.
class MailView : public core::SubView {
 public:
  // Asks for the mail list again.
  void show() override;
  void close() override {}
  void clear() override {}

  // Sends OPEN_MAIL with the own GUID (repeat guard off); each reply updates the corner
  // messages. The first call also has every change of a mail's state update them.
  void request();

  // A mail to open for reading as soon as the window has its list; null for none.
  MailInfoPtr defaultReadMail;

 private:
  void onOpenMail();

  core::DataListener m_onOpenMail;
  platform::ListenerScope m_statusListener;
};

}  // namespace chat
