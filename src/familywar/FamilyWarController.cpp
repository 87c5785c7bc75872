#include "familywar/FamilyWarController.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "familywar/FamilyWarActivityEnum.h"
#include "familywar/FamilyWarBettingView.h"
#include "familywar/Mod_FamilyWar.h"

namespace familywar {

bool FamilyWarController::operate(int flag) {
  if (flag == FamilyWarActivityEnum::BETTING) _data->view()->familyWarBetting()->hookBracket();
  return _data->call(Mod_FamilyWar::FAMILY_WAR_OPERATE, {}, {flag}) == core::CallResult::Sent;
}

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::FamilyWarController> Controller::familyWarCtrl() {
  return createObject<familywar::FamilyWarController>();
}

}  // namespace core
