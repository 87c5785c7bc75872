#include "chat/MailView.h"

#include "character/PlayerController.h"
#include "chat/MailData.h"
#include "chat/Mod_Mail.h"
#include "core/GameEvent.h"
#include "core/mvc/Controller.h"
#include "core/mvc/Data.h"
#include "core/mvc/View.h"
#include "shell/DelayMessageView.h"

namespace chat {

void MailView::show() { request(); }

void MailView::request() {
  std::weak_ptr<core::SuperSubBase> weak = shared_from_this();
  const auto later = [weak] {
    if (const auto self = std::dynamic_pointer_cast<MailView>(weak.lock())) self->onOpenMail();
  };
  if (!m_onOpenMail) m_onOpenMail = core::DataListener(later);
  _data->call(Mod_Mail::OPEN_MAIL, m_onOpenMail, {core::Value(_ctrl->playerCtrl()->playerId())},
              false);
  if (m_watchingStatus) return;
  m_watchingStatus = true;
  _data->createObject<MailData>()->addEventListener(core::GameEvent::Mail_Status_Change,
                                                    [later](platform::Event&) { later(); });
}

void MailView::onOpenMail() { _view->delayMessage()->onMailUpdate(); }

}  // namespace chat

namespace core {

std::shared_ptr<chat::MailView> View::mail() { return createObject<chat::MailView>(); }

}  // namespace core
