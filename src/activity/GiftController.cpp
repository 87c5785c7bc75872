/*
 * Defines the Controller accessor that obtains the gift controller through createObject.
 */
#include "activity/GiftController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<activity::GiftController> Controller::giftCtrl() {
  return createObject<activity::GiftController>();
}

}  // namespace core
