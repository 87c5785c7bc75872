/*
 * Defines the core Controller's accessor for the guide controller through createObject.
 */
#include "hud/GuideController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<hud::GuideController> Controller::guideCtrl() {
  return createObject<hud::GuideController>();
}

}  // namespace core
