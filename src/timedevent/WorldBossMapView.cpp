#include "timedevent/WorldBossMapView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "scene/Map.h"
#include "timedevent/WorldBossMap.h"
#include "town/screen/ScreenView.h"

namespace timedevent {

void WorldBossMapView::init() {
  setMap(core::Layout::getInstance().createLayoutObject<scene::Map>()->boss());
}

void WorldBossMapView::gotoBossTown(int townId) {
  _view->screen()->currentMap(std::dynamic_pointer_cast<MapViewBase>(shared_from_this()));
  _id = townId;
  prepareEnterTown(townId, false);
}

}  // namespace timedevent

namespace core {

std::shared_ptr<timedevent::WorldBossMapView> View::bossMap() {
  return createObject<timedevent::WorldBossMapView>();
}

}  // namespace core
