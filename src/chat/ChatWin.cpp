/*
 * Shows the window symbol through one wrapper and passes the frame's close on to the owner, once
 * the base class has handled it.
 */
#include "chat/ChatWin.h"

#include "core/mvc/window/DisplayObjectWrapper.h"

namespace chat {

ChatWin::ChatWin() { setSpriteInstance("Win", ASSET); }

platform::DisplayObjectContainerPtr ChatWin::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void ChatWin::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback releases this layout.
  if (const auto callback = m_onClose) callback();
}

}  // namespace chat
