/*
 * Gets the gold tree's controller through the registry's createObject.
 */
#include "home/tree/TreeController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<home::TreeController> Controller::treeCtrl() {
  return createObject<home::TreeController>();
}

}  // namespace core
