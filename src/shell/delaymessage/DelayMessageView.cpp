/*
 * Builds the corner message stack on the first show, loading its asset beforehand if needed, and
 * connects it to the shared message box and the hover tips. Messages go through addDelayMessage to
 * the layout, which hands each new button back to specialDelayMessage, where friend requests and
 * mails get their own tap action. The layout is kept once built, so later shows only attach it to
 * the toolbar again.
 */
#include "shell/delaymessage/DelayMessageView.h"

#include "core/Structure.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Sprite.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "shell/delaymessage/DelayMessage.h"
#include "shell/delaymessage/DelayNotifyType.h"
#include "shell/tip/TipView.h"

namespace shell {

void DelayMessageView::show() {
  if (_view->hasResource(ASSET)) {
    build();
    return;
  }
  // Further shows during the load are covered by the build that follows it.
  if (m_loading) return;
  m_loading = true;
  _view->loadResources({ASSET}, std::make_shared<core::LoadResponder>(
                                    platform::whileAlive(this, [](DelayMessageView& self) {
                                      self.m_loading = false;
                                      self.build();
                                    })));
}

void DelayMessageView::build() {
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<DelayMessage>(true, *_view->stage());
    m_layout->setDialog(_view->alert()->alert().get());
    m_layout->setTip(&_view->tipV()->tip());
    m_layout->setSpecialDelayMessage(
        [this](PlayerMessageBtn& button) { specialDelayMessage(button); });
    m_layout->init();
    _view->addToPositionList(sign(), [this] { reposition(); });
    reposition();
    // Comes after the layout is stored and initialised, because addDelayMessage drops messages
    // while m_layout is null.
    requestMail();
  }
  attachToToolbar();
}

void DelayMessageView::addDelayMessage(int id, const std::string& message, int flags,
                                       PlayerMessageBtn::Callback clickCallBack, int index) {
  if (!m_layout) return;
  m_layout->addMessage({id, message, flags, std::move(clickCallBack), index});
}

void DelayMessageView::reposition(bool all) {
  if (all) {
    repositionToolbar();
    return;
  }
  if (m_layout) m_layout->reposition(core::Structure::stageWidth(), core::Structure::stageHeight());
}

void DelayMessageView::specialDelayMessage(PlayerMessageBtn& button) {
  switch (button.id) {
    case DelayNotifyType::AddFriend:
      // Replaces whatever flags and callback the caller passed, so a tap acts at once without a
      // message box.
      button.flags = PlayerMessageBtn::NO_BOX;
      button.clickCallBack = [this](unsigned) { confirmFriendRequests(); };
      break;
    case DelayNotifyType::Mail:
      button.flags = PlayerMessageBtn::NO_BOX;
      // The index is copied into the closure, so the callback does not depend on the button still
      // existing.
      button.clickCallBack = [this, index = button.index](unsigned) { readMail(index); };
      break;
    default:
      break;
  }
}

}  // namespace shell

namespace core {

std::shared_ptr<shell::DelayMessageView> View::delayMessage() {
  return createObject<shell::DelayMessageView>();
}

}  // namespace core
