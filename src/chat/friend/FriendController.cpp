/*
 * Defines the accessor through which core::Controller hands out the friend controller.
 */
#include "chat/friend/FriendController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<chat::FriendController> Controller::friendCtrl() {
  return createObject<chat::FriendController>();
}

}  // namespace core
