#include "timedevent/WorldBossMapView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "scene/Map.h"
#include "timedevent/WorldBossMap.h"

namespace timedevent {

void WorldBossMapView::init() {
  setMap(core::Layout::getInstance().createLayoutObject<scene::Map>()->boss());
}

}  // namespace timedevent

namespace core {

std::shared_ptr<timedevent::WorldBossMapView> View::bossMap() {
  return createObject<timedevent::WorldBossMapView>();
}

}  // namespace core
