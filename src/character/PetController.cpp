/*
 * Gives the core controller its accessor to the pet feature's controller.
 */
#include "character/PetController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<character::PetController> Controller::petCtrl() {
  return createObject<character::PetController>();
}

}  // namespace core
