#include "character/PlayerController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<character::PlayerController> Controller::playerCtrl() {
  return createObject<character::PlayerController>();
}

}  // namespace core
