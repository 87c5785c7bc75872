#pragma once

#include <memory>

#include "chat/mail/MailInfo.h"
#include "core/mvc/window/SubView.h"

namespace chat {

class MailSendRead;

// The read window: one mail with Delete (at once, without a question) and Reply. It may stay
// open beside the mail box.
class MailReadView : public core::SubView {
 public:
  MailReadView();
  ~MailReadView() override;

  // Opens the window on mailInfo, or shows mailInfo in the open one.
  void show() override;
  // Takes the window off the window layer and drops it; nothing without a window.
  void close() override;
  void clear() override;

  const std::shared_ptr<MailSendRead>& layoutObject() const { return m_layout; }

  // The mail to show; it stays after the window closes.
  MailInfoPtr mailInfo;

 private:
  void open();
  void onDelete(const MailInfoPtr& mail);
  void onReply(const MailInfoPtr& mail);

  std::shared_ptr<MailSendRead> m_layout;
};

}  // namespace chat
