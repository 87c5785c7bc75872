/*
 * Gives the controller registry its accessor for the tower's query object, through createObject.
 */
#include "challenge/tower/TowerController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<challenge::tower::TowerController> Controller::towerCtrl() {
  return createObject<challenge::tower::TowerController>();
}

}  // namespace core
