/*
 * Builds the help page from its movie symbol and passes a tap on the close button to the owner's
 * callback.
 */
#include "loot/dragon/DragonHelp.h"

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/SymbolParts.h"

namespace loot {

DragonHelp::DragonHelp() {
  setSpriteInstance("Win", ASSET);
  m_listeners.listen(*ui::requirePart(*this, "_btnClose"), platform::MouseEvent::CLICK,
                     [this](platform::Event&) {
                       // A copy: the callback releases this layout.
                       if (const auto fn = m_onClose) fn();
                     });
}

DragonHelp::~DragonHelp() { clear(); }

platform::DisplayObjectContainerPtr DragonHelp::content() const {
  // The wrapper is made on first request and then reused, so repeated calls return the same
  // object.
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void DragonHelp::clear() {
  // The listener captures this, so it is removed before the rest is torn down.
  m_listeners.clear();
  m_onClose = nullptr;
  baseClear();
}

}  // namespace loot
