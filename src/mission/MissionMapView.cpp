#include "mission/MissionMapView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "mission/MissionMap.h"
#include "scene/Map.h"

namespace mission {

void MissionMapView::init() {
  setMap(core::Layout::getInstance().createLayoutObject<scene::Map>()->mission());
}

}  // namespace mission

namespace core {

std::shared_ptr<mission::MissionMapView> View::missionMap() {
  return createObject<mission::MissionMapView>();
}

}  // namespace core
