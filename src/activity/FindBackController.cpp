/*
 * Defines the Controller accessor that obtains the find-back controller through createObject.
 */
#include "activity/FindBackController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<activity::FindBackController> Controller::findBackCtrl() {
  return createObject<activity::FindBackController>();
}

}  // namespace core
