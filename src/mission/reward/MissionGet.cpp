/*
 * Builds the panel's cells over their placeholders and passes a click on the pick-up button to the
 * callback set by the owner.
 */
#include "mission/reward/MissionGet.h"

#include <string>

#include "mission/reward/MCBox.h"
#include "mission/reward/PlaceholderSlot.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

namespace mission {

MissionGet::MissionGet() {
  setSpriteInstance("MissionGet", ASSET);
  for (int i = 0; i < BOX_COUNT; ++i) {
    auto box = std::make_shared<MCBox>();
    // Box i takes `_box` i, so list order matches the layout; without its placeholder a box is
    // still listed, but unplaced.
    fillPlaceholder(*this, "_box" + std::to_string(i), *box);
    m_boxList.push_back(std::move(box));
  }
  if (const auto ok = getChild("_ok")) {
    // The callback closes the panel; it runs from a copy.
    m_listeners.listen(*ok, platform::MouseEvent::CLICK, [this](platform::Event&) {
      if (const auto callback = m_onPickup) callback();
    });
  }
}

MissionGet::~MissionGet() = default;

platform::DisplayObjectContainerPtr MissionGet::content() const { return _spriteInstance; }

}  // namespace mission
