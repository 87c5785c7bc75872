#include "hud/functionlink/FunctionLinkWin.h"

namespace hud {

FunctionLinkWin::FunctionLinkWin() { setSpriteInstance("Win", "FunctionLink"); }

void FunctionLinkWin::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // A copy: the callback releases this layout.
  if (const auto callback = m_onClose) callback();
}

}  // namespace hud
