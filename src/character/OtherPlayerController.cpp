/*
 * Supplies the controller registry's accessor for the inspected player, leaving its creation to
 * createObject.
 */
#include "character/OtherPlayerController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<character::OtherPlayerController> Controller::otherPlayerCtrl() {
  return createObject<character::OtherPlayerController>();
}

}  // namespace core
