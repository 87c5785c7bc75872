// What the corner messages ask of the mail and friend windows, the mail model and the toolbar.
#include "chat/friend/FriendListView.h"
#include "chat/mail/MailData.h"
#include "chat/mail/MailView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/Sprite.h"
#include "platform/text/HtmlEscape.h"
#include "shell/delaymessage/DelayMessage.h"
#include "shell/delaymessage/DelayMessageView.h"
#include "shell/delaymessage/DelayNotifyType.h"

namespace shell {

namespace {

// Sender names and titles are written by players: they go into the HTML text escaped.
std::string mailText(const chat::MailInfo& mail) {
  return "<font color='#ffff00'>" + platform::escapeHtml(mail.sourName()) + "</font>" +
         "给你发来邮件：" + "\n" + platform::escapeHtml(mail.title);
}

}  // namespace

void DelayMessageView::onMailUpdate() {
  if (!m_layout) return;
  m_layout->clearMailMsg();
  const auto mails = _data->createObject<chat::MailData>();
  for (const chat::MailInfoPtr& mail : mails->mailList()) {
    if (mail->state != chat::MailData::STATE_NOT_READ) continue;
    addDelayMessage(DelayNotifyType::Mail, mailText(*mail), 1, {}, mail->index);
  }
}

void DelayMessageView::requestMail() { _view->mail()->request(); }

void DelayMessageView::readMail(int index) {
  const auto mailView = _view->mail();
  mailView->defaultReadMail = _data->createObject<chat::MailData>()->getMailById(index);
  mailView->show();
}

void DelayMessageView::confirmFriendRequests() { _view->friendList()->confirmWhichAddMe(); }

void DelayMessageView::attachToToolbar() {
  _view->toolbar()->content()->addChild(m_layout->content());
}

void DelayMessageView::repositionToolbar() { _view->toolbar()->reposition(); }

}  // namespace shell
