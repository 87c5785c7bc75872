/*
 * Turns clicks on the panel's four buttons into calls of the four public callbacks, which the
 * owning window assigns after construction. The button listeners capture this, so both clear() and
 * the destructor remove them.
 */
#include "family/LeaderChannel.h"

#include "family/MyFamily.h"
#include "platform/display/MouseEvent.h"
#include "ui/SymbolParts.h"

namespace family {

LeaderChannel::LeaderChannel() { setSpriteInstance("LeaderChannel", MyFamily::ASSET); }

LeaderChannel::~LeaderChannel() { m_listeners.clear(); }

void LeaderChannel::configBaseUI() {
  const std::pair<const char*, Callback LeaderChannel::*> buttons[] = {
      {"_BtnUplevel", &LeaderChannel::onUplevel},
      {"_BtnDissolve", &LeaderChannel::onDissolve},
      {"_BtnChangeName", &LeaderChannel::onChangeName},
      {"_BtnChangeLogo", &LeaderChannel::onChangeLogo}};
  // The member pointer is read at click time, so a callback set or replaced later takes effect and
  // an empty one is skipped.
  for (const auto& [name, callback] : buttons) {
    m_listeners.listen(*ui::requirePart(*this, name), platform::MouseEvent::CLICK,
                       [this, callback = callback](platform::Event&) {
                         // A copy: the callback may drop this panel.
                         if (const Callback call = this->*callback) call();
                       });
  }
}

void LeaderChannel::clear() {
  m_listeners.clear();
  onUplevel = nullptr;
  onDissolve = nullptr;
  onChangeName = nullptr;
  onChangeLogo = nullptr;
  baseClear();
}

}  // namespace family
