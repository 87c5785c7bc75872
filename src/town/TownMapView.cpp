#include "town/TownMapView.h"

namespace town {

void TownMapView::otherVisible(bool visible) { m_otherVisible = visible; }

void TownMapView::moveToNPCAtId(int npcId) {
  if (inStage()) m_npcTarget = npcId;
}

}  // namespace town
