/*
 * Defines the registry accessor that obtains the ActiveController through createObject.
 */
#include "activity/ActiveController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<activity::ActiveController> Controller::activeCtrl() {
  return createObject<activity::ActiveController>();
}

}  // namespace core
