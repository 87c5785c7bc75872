/*
 * Gives the core controller its access to the daily guide's controller.
 */
#include "progress/guide/MiJiController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<progress::MiJiController> Controller::miJiCtrl() {
  return createObject<progress::MiJiController>();
}

}  // namespace core
