#pragma once

#include <memory>
#include <vector>

#include "chat/mail/MailInfo.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "platform/core/ListenerScope.h"

namespace chat {

class Mail;
class MailData;

// The mail box window, and the mail list requests of the whole client: every list reply and
// every local change of a mail also rebuilds the corner messages of unread mail.
class MailView : public core::SubView {
 public:
  MailView();
  ~MailView() override;

  // Redraws the open box; otherwise asks for the list and opens the box.
  void show() override;
  // Takes the box off the window layer and drops it.
  void close() override;
  // Drops the window and its rows.
  void clear() override;

  // Sends OPEN_MAIL with the own GUID (repeat guard off); each reply updates the box and the
  // corner messages. The first call also has every change of a mail's state update them.
  void request();
  // Hands the list to the open box, opening defaultReadMail first when there is one.
  void update();
  // Opens the mail in the read window, marking it read (and telling the server) when unread.
  void onRead(const MailInfoPtr& mail);
  // Asks before deleting the ticked mails; a tip when none is ticked.
  void onDelete(const std::vector<MailInfoPtr>& mails);
  // Deletes the mails at once, the last first, closing the read window on one of them.
  void requestDelete(const std::vector<MailInfoPtr>& mails);
  // Asks before deleting every mail; a tip, sending nothing, when the box is empty.
  void onDeleteAll();
  void onWrite();

  const std::shared_ptr<Mail>& layoutObject() const { return m_layout; }

  // A mail to open for reading as soon as the box has its list; null for none.
  MailInfoPtr defaultReadMail;

 private:
  void open();
  void onOpenMail();
  void onMailStatusChange();
  void deleteAll();
  std::shared_ptr<MailData> mails() const;

  std::shared_ptr<Mail> m_layout;
  core::DataListener m_onOpenMail;
  platform::ListenerScope m_statusListener;
};

}  // namespace chat
