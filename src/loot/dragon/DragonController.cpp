/*
 * Defines the registry's accessor for the dragon sub-controller, obtained through createObject.
 */
#include "loot/dragon/DragonController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<loot::DragonController> Controller::dragonCtrl() {
  return createObject<loot::DragonController>();
}

}  // namespace core
