/*
 * Shows one mail as a grid row and reports a click on it. The grid hands a mail over through
 * setData(), which replaces the previous one, so the same row serves many mails over time.
 * Everything else asks mail() for the current one. Child controls missing from the symbol are
 * skipped.
 */
#include "chat/mail/MailBox.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/CheckBox.h"

namespace chat {

MailBox::MailBox() { setSpriteInstance("MailBox", "Mail"); }

MailBox::~MailBox() { m_listeners.clear(); }

void MailBox::configBaseUI() {
  m_checkBox = std::dynamic_pointer_cast<ui::CheckBox>(getChild("_CheckBox"));
  m_shine = getChild("_Shine");
  if (m_shine) m_shine->setVisible(false);
  const std::pair<const char*, bool> hover[] = {{platform::MouseEvent::ROLL_OVER, true},
                                                {platform::MouseEvent::ROLL_OUT, false}};
  for (const auto& [type, on] : hover) {
    m_listeners.listen(*_spriteInstance, type, [this, on = on](platform::Event&) {
      if (m_shine) m_shine->setVisible(on);
    });
  }
  if (const auto button = getChild("_BtnAlpha")) {
    m_listeners.listen(*button, platform::MouseEvent::CLICK, [this](platform::Event&) {
      // Read at the click, not captured when the listener is made, because setData() may have
      // given the row another mail since.
      const MailInfoPtr row = mail();
      if (const ReadCallback callback = m_onRead; row && callback) callback(row);
    });
  }
}

void MailBox::setData(Datum datum) {
  m_data = std::move(datum);
  const MailInfoPtr row = mail();
  setVisible(row != nullptr);
  // A hidden row keeps its old texts; the next mail overwrites them.
  if (!row) return;
  setText("_TxtName", row->sourName());
  setText("_TxtState", row->stateStr());
  setText("_TxtTime", row->date());
  setText("_TxtTitle", row->title);
}

void MailBox::setText(const char* child, const std::string& text) {
  if (const auto field = std::dynamic_pointer_cast<platform::TextField>(getChild(child))) {
    field->setText(text);
  }
}

MailInfoPtr MailBox::mail() const {
  // The datum carries no type that is checked here, so whoever fills the grid must put in MailInfo
  // objects, as Mail::render() does. A null datum stays null through both casts.
  return std::const_pointer_cast<MailInfo>(std::static_pointer_cast<const MailInfo>(m_data));
}

bool MailBox::checked() const { return m_checkBox && m_checkBox->checked(); }

void MailBox::setChecked(bool on) {
  if (m_checkBox) m_checkBox->setChecked(on);
}

void MailBox::clear() {
  m_listeners.clear();
  m_onRead = nullptr;
  baseClear();
}

}  // namespace chat
