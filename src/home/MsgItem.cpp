/*
 * Shows one message line in two text fields, which `configBaseUI()` must have found before
 * `setLine()` fills them.
 */
#include "home/MsgItem.h"

#include "home/MsgWin.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace home {

MsgItem::MsgItem() { setSpriteInstance("MsgItem", MsgWin::ASSET); }

MsgItem::~MsgItem() = default;

void MsgItem::configBaseUI() {
  m_time = ui::requirePart<platform::TextField>(*this, "_TxtTime");
  m_msg = ui::requirePart<platform::TextField>(*this, "_TxtMsg");
}

void MsgItem::setLine(const std::string& line) {
  m_line = line;
  // "12:30|a|b" gives "12:30" and "a|b"; without a bar the whole line becomes the time and the
  // message is empty.
  const std::size_t bar = line.find('|');
  m_time->setHtmlText(line.substr(0, bar));
  m_msg->setHtmlText(bar == std::string::npos ? std::string() : line.substr(bar + 1));
}

}  // namespace home
