/*
 * Shows the help movie's symbol in a titled frame and passes its closing on through a callback;
 * the display wrapper is made at the first content() call and reused.
 */
#include "timedevent/MengYanHelp.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/Sprite.h"

namespace timedevent {

MengYanHelp::MengYanHelp() { setSpriteInstance("Win", ASSET); }

MengYanHelp::~MengYanHelp() = default;

platform::DisplayObjectContainerPtr MengYanHelp::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

// The base class handles the event first, while this layout surely still exists.
void MengYanHelp::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback releases this layout.
  if (const auto fn = m_onClose) fn();
}

void MengYanHelp::clear() {
  m_onClose = nullptr;
  baseClear();
}

}  // namespace timedevent
