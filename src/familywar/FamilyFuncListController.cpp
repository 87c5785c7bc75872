/*
 * Gives Controller its access to the activity list's controller, which carries the model.
 */
#include "familywar/FamilyFuncListController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<familywar::FamilyFuncListController> Controller::familyFuncList() {
  return createObject<familywar::FamilyFuncListController>();
}

}  // namespace core
