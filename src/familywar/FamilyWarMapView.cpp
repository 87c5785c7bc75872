#include "familywar/FamilyWarMapView.h"

#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "familywar/FamilyWarMap.h"
#include "scene/Map.h"

namespace familywar {

void FamilyWarMapView::init() {
  setMap(core::Layout::getInstance().createLayoutObject<scene::Map>()->familyWar());
}

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::FamilyWarMapView> View::familyWarMap() {
  return createObject<familywar::FamilyWarMapView>();
}

}  // namespace core
