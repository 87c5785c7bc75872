/*
 * Builds one list row whose text field grows with its HTML text and whose separator moves to stay
 * below it.
 */
#include "shell/customerservice/SendBugItem.h"

#include "platform/text/TextField.h"

namespace shell {

SendBugItem::SendBugItem() { setSpriteInstance("SendBugItem", "SendBug"); }

void SendBugItem::configBaseUI() {
  m_txt = std::dynamic_pointer_cast<platform::TextField>(getChild("_txt"));
  m_line = getChild("_mcLine");
  if (m_txt) {
    m_txt->setAutoSize(platform::TextFieldAutoSize::Left);
    m_txt->setMouseEnabled(false);
  }
}

void SendBugItem::setText(const std::string& html) {
  if (!m_txt) return;
  m_txt->setHtmlText(html);
  // A text at y 2 and 40 high puts the line at 47.
  if (m_line) m_line->setY(m_txt->y() + m_txt->height() + LINE_GAP);
}

}  // namespace shell
