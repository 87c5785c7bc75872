/*
 * Defines the accessor through which core code reaches the town's MapController.
 */
#include "town/MapController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<town::MapController> Controller::mapCtrl() {
  return createObject<town::MapController>();
}

}  // namespace core
