/*
 * Builds the mission panel from its symbol and passes a click on its cancel button to whatever
 * onCancel holds at that moment.
 */
#include "mission/MissionMapMSG.h"

#include "platform/display/MouseEvent.h"

namespace mission {

MissionMapMSG::MissionMapMSG() { setSpriteInstance("MCMissionMapMSG", "Map"); }

MissionMapMSG::~MissionMapMSG() { baseClear(); }

void MissionMapMSG::configBaseUI() {
  const platform::DisplayObjectPtr cancel = getChild("BtnCancel");
  if (!cancel) return;
  m_listeners.listen(*cancel, platform::MouseEvent::CLICK, [this](platform::Event&) {
    if (onCancel) onCancel();
  });
}

}  // namespace mission
