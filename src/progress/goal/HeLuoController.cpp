/*
 * Defines the accessor that obtains the goal controller through createObject().
 */
#include "progress/goal/HeLuoController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<progress::HeLuoController> Controller::heLuoCtrl() {
  return createObject<progress::HeLuoController>();
}

}  // namespace core
