/*
 * Runs the read window from loading its assets to dropping it. show() either refreshes the open
 * window or loads the assets and continues in open(), which builds the layout once and wires its
 * buttons. Delete and Reply are passed on to the mail box view and the write view. Closing takes
 * the window off its layer before clear() releases the layout.
 */
#include "chat/mail/MailReadView.h"

#include "chat/mail/MailSendRead.h"
#include "chat/mail/MailSendView.h"
#include "chat/mail/MailView.h"
#include "chat/mail/MailViewLang.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"

namespace chat {

MailReadView::MailReadView() = default;
MailReadView::~MailReadView() = default;

void MailReadView::show() {
  if (m_layout && inStage()) {
    m_layout->showMail(mailInfo);
    return;
  }
  loadAssets(
      MailSendRead::ASSET, [this] { open(); }, MailViewLang::LoadAssets());
}

void MailReadView::open() {
  // Checked again because show() may be called twice before the assets arrive, and each call leads
  // here.
  if (!m_layout) {
    // A window of its own: the write window has another.
    m_layout = core::Layout::getInstance().createLayoutObject<MailSendRead>(false);
    m_layout->setMode(MailSendRead::MODE_READ);
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnDelete([this](const MailInfoPtr& mail) { onDelete(mail); });
    m_layout->setOnReply([this](const MailInfoPtr& mail) { onReply(mail); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  // mailInfo is read now, not when loading began, so the mail set last is the one shown.
  m_layout->showMail(mailInfo);
}

void MailReadView::onDelete(const MailInfoPtr& mail) {
  const MailInfoPtr doomed = mail;  // the window and its mail go in the call
  _view->mail()->requestDelete({doomed});
  close();
}

void MailReadView::onReply(const MailInfoPtr& mail) {
  const auto writer = _view->mailSend();
  writer->mailInfo = mail;
  writer->isReplay = true;
  writer->show();
}

void MailReadView::close() {
  if (!m_layout) return;
  leaveWindowLayer();
  clear();
}

void MailReadView::clear() {
  _ui = std::monostate{};
  if (!m_layout) return;
  // Moving the pointer out empties m_layout first, so a nested close() or clear() finds no window,
  // while the local reference keeps the layout alive until its own clear() returns.
  const auto layout = std::move(m_layout);
  layout->clear();
}

}  // namespace chat

namespace core {

std::shared_ptr<chat::MailReadView> View::mailRead() { return createObject<chat::MailReadView>(); }

}  // namespace core
