/*
 * Builds one tappable friend row from its movie symbol. configBaseUI() fills in the name and puts
 * the hover and click listeners on the row's sprite; a click runs whatever callback setOnTap()
 * stored last. The click listener holds `this`, so both clear() and the destructor drop the
 * listeners.
 */
#include "chat/mail/FriendBox.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace chat {

FriendBox::FriendBox(std::string guid, const std::string& name)
    : m_guid(std::move(guid)), m_name(name) {
  setSpriteInstance("FriendBox", "MailSendRead");
}

FriendBox::~FriendBox() { m_listeners.clear(); }

void FriendBox::configBaseUI() {
  if (const auto text = std::dynamic_pointer_cast<platform::TextField>(getChild("_Name"))) {
    text->setText(m_name);
    text->setMouseEnabled(false);
  }
  const auto light = getChild("_Light");
  if (light) {
    light->setVisible(false);
    const std::pair<const char*, bool> hover[] = {{platform::MouseEvent::ROLL_OVER, true},
                                                  {platform::MouseEvent::ROLL_OUT, false}};
    for (const auto& [type, on] : hover) {
      m_listeners.listen(*_spriteInstance, type,
                         [light, on = on](platform::Event&) { light->setVisible(on); });
    }
  }
  m_listeners.listen(*_spriteInstance, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // A copy keeps the function alive for the whole call, even if the tap leads to clear(), which
    // empties m_onTap.
    if (const auto callback = m_onTap) callback();
  });
}

void FriendBox::clear() {
  m_listeners.clear();
  m_onTap = nullptr;
  baseClear();
}

}  // namespace chat
