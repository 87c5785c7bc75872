/*
 * Defines the core::Controller accessor that hands out the sweep's query object through
 * createObject.
 */
#include "challenge/SaoDangController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<challenge::SaoDangController> Controller::saoDangCtrl() {
  return createObject<challenge::SaoDangController>();
}

}  // namespace core
