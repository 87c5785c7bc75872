/*
 * Binds the card's texts and buttons once in the constructor and routes each click to the callback
 * stored for it. Parts are looked up by name and may be absent, so the setters and onTap check for
 * null first.
 */
#include "role/OtherHead.h"

#include <string>

#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace role {

OtherHead::OtherHead() {
  setSpriteInstance("MCHead", ASSET);
  m_name = std::dynamic_pointer_cast<platform::TextField>(getChild("TFName"));
  m_level = std::dynamic_pointer_cast<platform::TextField>(getChild("TFLevel"));
  for (const auto& text : {m_name, m_level}) {
    if (text) text->setMouseEnabled(false);
  }
  m_btnMsg = getChild("BtnMsg");
  m_btnTalk = getChild("BtnTalk");
  m_btnMail = getChild("BtnMail");
  m_btnFocus = getChild("BtnFocus");
  // The address of the member is passed, not its present value: the callbacks are still empty now,
  // and one set later is found at click time.
  onTap(m_btnMsg, &m_onViewInfo);
  onTap(m_btnTalk, &m_onSendMsg);
  onTap(m_btnMail, &m_onSendMail);
  onTap(m_btnFocus, &m_onFocus);
  // Both buttons stay hidden until the controller shows them.
  setSendMsgVisible(false);
  setAddFocusVisible(false);
}

void OtherHead::onTap(const platform::DisplayObjectPtr& button, const Callback* callback) {
  if (!button) return;
  m_listeners.listen(*button, platform::MouseEvent::CLICK, [callback](platform::Event&) {
    if (*callback) (*callback)();
  });
}

void OtherHead::setName(const std::string& name) {
  if (m_name) m_name->setText(name);
}

void OtherHead::setLevel(std::int64_t level) {
  if (m_level) m_level->setText(std::to_string(level));
}

void OtherHead::setSendMsgVisible(bool on) {
  if (m_btnTalk) m_btnTalk->setVisible(on);
}

void OtherHead::setAddFocusVisible(bool on) {
  if (m_btnFocus) m_btnFocus->setVisible(on);
}

}  // namespace role
