/*
 * Creates the pane's symbol; clear also empties it of its children, while the destructor only runs
 * baseClear.
 */
#include "mission/MissionCheck.h"

namespace mission {

MissionCheck::MissionCheck() { setSpriteInstance("MissionCheck", "ChooseMission"); }

MissionCheck::~MissionCheck() { baseClear(); }

void MissionCheck::clear() {
  if (_spriteInstance) _spriteInstance->removeChildren();
  baseClear();
}

}  // namespace mission
