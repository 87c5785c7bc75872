#include "timedevent/WorldBossMapController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<timedevent::WorldBossMapController> Controller::worldBossMapCtrl() {
  return createObject<timedevent::WorldBossMapController>();
}

}  // namespace core
