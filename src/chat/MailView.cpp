/*
 * Requests the mail list and lets both the replies and local mail changes refresh the corner
 * messages through onOpenMail().
 */
#include "chat/MailView.h"

#include "character/PlayerController.h"
#include "chat/MailData.h"
#include "chat/Mod_Mail.h"
#include "core/GameEvent.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "platform/core/WhileAlive.h"
#include "shell/delaymessage/DelayMessageView.h"

namespace chat {

void MailView::show() { request(); }

void MailView::request() {
  // Made once and passed again with each later request.
  if (!m_onOpenMail) {
    m_onOpenMail =
        core::DataListener(platform::whileAlive(this, [](MailView& self) { self.onOpenMail(); }));
  }
  _data->call(Mod_Mail::OPEN_MAIL, m_onOpenMail, {core::Value(_ctrl->playerCtrl()->playerId())},
              false);
  // request() runs at every show(); without this check each run would add a listener, and one
  // change would update the messages several times.
  if (!m_statusListener.empty()) return;
  m_statusListener.listen(*_data->createObject<MailData>(), core::GameEvent::Mail_Status_Change,
                          [this](platform::Event&) { onOpenMail(); });
}

void MailView::onOpenMail() { _view->delayMessage()->onMailUpdate(); }

}  // namespace chat

namespace core {

std::shared_ptr<chat::MailView> View::mail() { return createObject<chat::MailView>(); }

}  // namespace core
