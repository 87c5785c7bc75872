/*
 * Takes a written mail from opening the window to sending it. show loads the movie, open builds
 * the window once and puts it on the popup layer, and the window's callbacks lead back into onSend
 * and close. The caller sets mailInfo and isReplay before show, because open reads them. A sent
 * mail and the player's own close both end by showing the mail box.
 */
#include "chat/mail/MailSendView.h"

#include "character/PlayerController.h"
#include "chat/mail/MailData.h"
#include "chat/mail/MailSendRead.h"
#include "chat/mail/MailView.h"
#include "chat/mail/MailViewLang.h"
#include "chat/mail/Mod_Mail.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "platform/core/Loop.h"

namespace chat {

using core::DataUtils;

MailSendView::MailSendView() = default;
MailSendView::~MailSendView() = default;

void MailSendView::show() {
  if (inStage()) {
    open();
    return;
  }
  loadAssets(
      MailSendRead::ASSET, [this] { open(); }, MailViewLang::LoadAssets());
}

void MailSendView::open() {
  if (!m_layout) {
    // A window of its own: the read window has another.
    m_layout = core::Layout::getInstance().createLayoutObject<MailSendRead>(false);
    m_layout->setOnClose([this] { close(); });
    m_layout->setOnSend([this](const IMailSendRead::SendRecord& record) { onSend(record); });
    _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  }
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  m_layout->setMode(MailSendRead::MODE_SEND, _data->loop().wallClock().nowMs() / 1000);
  // The exchange empties mailInfo as it reads it, so a later opening that sets none skips
  // setReplayMail. isReplay is not reset and counts only together with a mailInfo.
  if (const MailInfoPtr receiver = std::exchange(mailInfo, nullptr)) {
    m_layout->setReplayMail(*receiver, isReplay);
  }
}

void MailSendView::onSend(const IMailSendRead::SendRecord& record) {
  // Each row pairs a text with the function for its tip, so only the tip of the first empty field
  // is looked up. With title and content both empty, the title's tip shows alone.
  const std::pair<const std::string*, std::string (*)()> checks[] = {
      {&record.name, &MailViewLang::NameNull},
      {&record.title, &MailViewLang::TitleNull},
      {&record.content, &MailViewLang::ContentNull}};
  for (const auto& [text, tip] : checks) {
    if (!text->empty()) continue;
    _view->showTip(tip(), MailViewLang::AutoBack());
    return;
  }
  const auto player = _ctrl->playerCtrl();
  const auto sent = _data->call(
      Mod_Mail::SEED_MAIL, {},
      {core::Value(player->playerId()), core::Value(record.guid),
       core::Value(DataUtils::transStrToByteArray(player->name(), DataUtils::SIZE32)),
       core::Value(DataUtils::transStrToByteArray(record.name, DataUtils::SIZE32)),
       core::Value(DataUtils::transStrToByteArray(record.title, MailData::MAX_MAIL_TITLE)),
       core::Value(DataUtils::transStrToByteArray(record.content, MailData::MAX_MAIL_CONTEX))});
  // A mail that did not leave keeps the window and its texts.
  if (sent != core::CallResult::Sent) return;
  _view->mail()->show();
}

void MailSendView::close() {
  if (!m_layout) return;
  // Only the player's own close (the window still up) goes back to the mail box; a window
  // that the window layer took down for another one leaves that one alone.
  const bool ownClose = inStage();
  // ownClose was read before this call, so the next line does not depend on what closeView does to
  // the stage state.
  if (_popupLayer != nullptr && ownClose) _popupLayer->closeView(*this);
  if (ownClose) _view->mail()->show();
  clear();
}

void MailSendView::clear() {
  _ui = std::monostate{};
  if (!m_layout) return;
  // Moving the pointer out leaves m_layout null before the window is cleared, so a callback that
  // reaches close or clear again returns early, while the local keeps the window alive to the end.
  const auto layout = std::move(m_layout);
  layout->clear();
}

}  // namespace chat

namespace core {

std::shared_ptr<chat::MailSendView> View::mailSend() { return createObject<chat::MailSendView>(); }

}  // namespace core
