/*
 * Keeps the mail box window in step with the mail model. show sends the list request and starts
 * loading the movie together; the reply and the loaded movie both end in update, which does
 * nothing until the window exists, so they may finish in either order. Reading and deleting change
 * the local model right after their request, without waiting for an answer, and then redraw. The
 * listeners made by the first request are not touched by clear.
 */
#include "chat/mail/MailView.h"

#include "character/PlayerController.h"
#include "chat/mail/Mail.h"
#include "chat/mail/MailData.h"
#include "chat/mail/MailReadView.h"
#include "chat/mail/MailSendView.h"
#include "chat/mail/MailViewLang.h"
#include "chat/mail/Mod_Mail.h"
#include "core/GameEvent.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "core/utils/Lang.h"
#include "platform/core/WhileAlive.h"
#include "shell/alert/AlertView.h"
#include "shell/delaymessage/DelayMessageView.h"

namespace chat {

MailView::MailView() = default;
MailView::~MailView() = default;

std::shared_ptr<MailData> MailView::mails() const { return _data->mail(); }

void MailView::show() {
  if (inStage()) {
    update();
    return;
  }
  request();
  loadAssets(
      Mail::ASSET, [this] { open(); }, MailViewLang::LoadAssets());
}

void MailView::open() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<Mail>();
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnDelete([this](const std::vector<MailInfoPtr>& list) { onDelete(list); });
    m_layout->setOnDeleteAll([this] { onDeleteAll(); });
    m_layout->setOnRead([this](const MailInfoPtr& mail) { onRead(mail); });
    m_layout->setOnWrite([this] { onWrite(); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  update();
}

void MailView::request() {
  if (!m_onOpenMail) {
    m_onOpenMail =
        core::DataListener(platform::whileAlive(this, [](MailView& self) { self.onOpenMail(); }));
  }
  _data->call(Mod_Mail::OPEN_MAIL, m_onOpenMail, {core::Value(_ctrl->playerCtrl()->playerId())},
              false);
  // Without this check each further request would add another listener, and one state change would
  // rebuild the corner messages several times.
  if (!m_statusListener.empty()) return;
  m_statusListener.listen(*mails(), core::GameEvent::Mail_Status_Change,
                          [this](platform::Event&) { onMailStatusChange(); });
}

void MailView::onOpenMail() {
  update();
  _view->delayMessage()->onMailUpdate();
}

void MailView::onMailStatusChange() { _view->delayMessage()->onMailUpdate(); }

void MailView::update() {
  if (!m_layout) return;
  // The field is emptied before the mail is opened. Left set, it would be found again by the
  // update that follows the reply to this request, which would open the mail and ask once more,
  // without end.
  if (const MailInfoPtr mail = std::exchange(defaultReadMail, nullptr)) {
    onRead(mail);
    request();
  }
  // Tested again because onRead shows another window, and this layout may be gone afterwards.
  if (m_layout) m_layout->updateMailList(mails()->mailList());
}

void MailView::onRead(const MailInfoPtr& mail) {
  // The state has to be looked at before readMail marks the mail, or the server would not be told.
  if (mail->state == MailData::STATE_NOT_READ) {
    _data->call(Mod_Mail::READ_MAIL, {}, {core::Value(mail->sour), core::Value(mail->index)},
                false);
  }
  mails()->readMail(*mail);
  const auto reader = _view->mailRead();
  reader->mailInfo = mail;
  reader->show();
  if (m_layout) m_layout->updateMailList(mails()->mailList());
}

void MailView::onDelete(const std::vector<MailInfoPtr>& list) {
  if (list.empty()) {
    _view->showTip(MailViewLang::NoSelect(), MailViewLang::AutoBack());
    return;
  }
  // The list is captured by value, so the answer deletes the mails that were ticked when the
  // question was put, whatever the box shows by then.
  _view->alert()->ask(
      core::Lang::sprintf(MailViewLang::DeleteConfirm(), list.size()),
      platform::whileAlive(this, [list](MailView& self) { self.requestDelete(list); }));
}

void MailView::requestDelete(const std::vector<MailInfoPtr>& list) {
  const auto reader = _view->mailRead();
  for (auto mail = list.rbegin(); mail != list.rend(); ++mail) {
    _data->call(Mod_Mail::DELETE_MAIL, {},
                {core::Value((*mail)->sour), core::Value((*mail)->index)}, false);
    mails()->deleteMail(*mail);
    // Compares pointers: the read window closes only when it holds this very object, not another
    // one with equal fields.
    if (reader->mailInfo == *mail) reader->close();
  }
  update();
}

void MailView::onDeleteAll() {
  _view->alert()->ask(MailViewLang::DeleteAllConfirm(),
                      platform::whileAlive(this, [](MailView& self) { self.deleteAll(); }));
}

void MailView::deleteAll() {
  // The list is checked after the player has confirmed, not before asking, so the test sees the
  // mails present at that moment.
  if (mails()->mailList().empty()) {
    _view->showTip(MailViewLang::NotMail(), MailViewLang::AutoBack());
    return;
  }
  _data->call(Mod_Mail::DELETE_MAIL, {},
              {core::Value(core::DataUtils::GUID_INVALID), core::Value(-1)}, false);
  _view->mailRead()->close();
  mails()->deleteAll();
  update();
}

void MailView::onWrite() { _view->mailSend()->show(); }

void MailView::close() {
  leaveWindowLayer();
  clear();
}

void MailView::clear() {
  dropLayout(m_layout);
}

}  // namespace chat

namespace core {

std::shared_ptr<chat::MailView> View::mail() { return createObject<chat::MailView>(); }

}  // namespace core
