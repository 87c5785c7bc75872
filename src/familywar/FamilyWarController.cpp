#include "familywar/FamilyWarController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<familywar::FamilyWarController> Controller::familyWarCtrl() {
  return createObject<familywar::FamilyWarController>();
}

}  // namespace core
