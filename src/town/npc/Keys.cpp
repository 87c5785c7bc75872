/*
 * Gives the gift-code window its field and buttons and hands clicks to callbacks set by its owner.
 * It does not act on the code or close its popup itself; the owner reads the code, closes the
 * window and calls clear.
 */
#include "town/npc/Keys.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace town {

Keys::Keys() { setSpriteInstance("keyDlg", "Keys"); }

Keys::~Keys() = default;

platform::DisplayObjectContainerPtr Keys::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void Keys::configBaseUI() {
  TitleWindow::configBaseUI();
  // Null when the child is missing or is no text field; code() then returns an empty string.
  m_key = std::dynamic_pointer_cast<platform::TextField>(getChild("_key"));
  if (m_key) {
    m_key->setText("");
    m_key->setSelectable(true);
  }
  // Copies of the callbacks: each may release this layout.
  if (const auto ok = getChild("_ok")) {
    m_listeners.listen(*ok, platform::MouseEvent::CLICK, [this](platform::Event&) {
      if (const auto callback = m_onAccept) callback();
    });
  }
  if (const auto cancel = getChild("_cancel")) {
    m_listeners.listen(*cancel, platform::MouseEvent::CLICK, [this](platform::Event&) {
      if (const auto callback = m_onClose) callback();
    });
  }
}

void Keys::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // Runs last because the callback may release this layout.
  if (const auto callback = m_onClose) callback();
}

std::string Keys::code() const { return m_key ? m_key->text() : std::string(); }

void Keys::clear() {
  // Listeners go first, so no click reaches the fields being emptied.
  m_listeners.clear();
  m_onAccept = nullptr;
  m_onClose = nullptr;
  m_key.reset();
  baseClear();
}

}  // namespace town
