#include "town/TownMapView.h"

#include "core/mvc/window/View.h"

namespace town {

void TownMapView::otherVisible(bool visible) { m_otherVisible = visible; }

void TownMapView::moveToNPCAtId(int npcId) {
  if (inStage()) m_npcTarget = npcId;
}

}  // namespace town

namespace core {

std::shared_ptr<town::TownMapView> View::townMap() { return createObject<town::TownMapView>(); }

}  // namespace core
