#pragma once

#include <memory>

#include "chat/mail/IMailSendRead.h"
#include "chat/mail/MailInfo.h"
#include "core/mvc/window/SubView.h"

namespace chat {

class MailSendRead;

// The write window. It never stays beside the mail box: opening it closes the box, and
// sending or closing it opens the box again.
class MailSendView : public core::SubView {
 public:
  MailSendView();
  ~MailSendView() override;

  // Opens the window in write mode with empty fields, addressed to mailInfo's sender when
  // mailInfo is set (then cleared); without it the receiver of the last opening stays.
  void show() override;
  // Closes the window; the player's own close opens the mail box again.
  void close() override;
  void clear() override;
  // Checks the record and sends the mail; a refused or unsent mail keeps the window open.
  void onSend(const IMailSendRead::SendRecord& record);

  const std::shared_ptr<MailSendRead>& layoutObject() const { return m_layout; }

  // The receiver (sour, sourName) for the next opening, or null.
  MailInfoPtr mailInfo;
  // Whether that opening is a reply, whose title is filled in.
  bool isReplay = false;

 private:
  void open();

  std::shared_ptr<MailSendRead> m_layout;
};

}  // namespace chat
