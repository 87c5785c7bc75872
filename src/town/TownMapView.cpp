/*
 * A town entered from war completes at once with the player record at hand; otherwise the entry is
 * requested and completes when a record batch brings the own player into the show list.
 */
#include "town/TownMapView.h"

#include "character/PlayerController.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "scene/Map.h"
#include "town/MapController.h"
#include "town/map/TownMap.h"
#include "town/screen/ScreenView.h"

namespace town {

void TownMapView::init() {
  setMap(core::Layout::getInstance().createLayoutObject<scene::Map>()->town());
}

void TownMapView::gotoTownAtId(int townId, bool fromWar) {
  _view->screen()->currentMap(std::dynamic_pointer_cast<MapViewBase>(shared_from_this()));
  _id = townId;
  prepareEnterTown(townId, fromWar);
}

void TownMapView::prepareEnterTownCallback() { answerEnterState(); }

void TownMapView::RequestBaseAttrCallback(bool fromWar) {
  // getPlayers sets _inMap, so later record batches do not complete the same entry again.
  if (_inMap) return;
  const std::string own = ctrlPlayer()->playerId();
  // Without the own id the batch is not the awaited one, and the entry stays open for the next.
  if (!fromWar && ctrlMap()->showList().count(own) == 0) return;
  _playerInfo = ctrlPlayer()->playerInfo();
  enterMapComplete();
}

void TownMapView::enterMapComplete() {
  MapViewBase::enterMapComplete();
  getPlayers();
  _view->mapSwitched(TOWN);
}

void TownMapView::otherVisible(bool visible) { m_otherVisible = visible; }

void TownMapView::moveToNPCAtId(int npcId) {
  if (inStage()) m_npcTarget = npcId;
}

}  // namespace town

namespace core {

std::shared_ptr<town::TownMapView> View::townMap() { return createObject<town::TownMapView>(); }

}  // namespace core
