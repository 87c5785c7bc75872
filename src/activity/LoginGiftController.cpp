/*
 * Defines the core controller's accessor for the login gift controller, obtained through
 * createObject.
 */
#include "activity/LoginGiftController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<activity::LoginGiftController> Controller::loginGiftCtrl() {
  return createObject<activity::LoginGiftController>();
}

}  // namespace core
