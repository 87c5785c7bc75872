/*
 * Sends the family war requests and sets up the listeners their replies need. Hooks go in before
 * the request that may set off the push, and a hook that should fire once removes itself.
 */
#include "familywar/FamilyWarController.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "familywar/FamilyWarActivityEnum.h"
#include "familywar/FamilyWarBettingView.h"
#include "familywar/FamilyWarMapView.h"
#include "familywar/Mod_FamilyWar.h"
#include "platform/core/WhileAlive.h"
#include "town/Mod_Npc.h"

namespace familywar {

bool FamilyWarController::operate(int flag) {
  if (flag == FamilyWarActivityEnum::BETTING) _data->view()->familyWarBetting()->hookBracket();
  return _data->call(Mod_FamilyWar::FAMILY_WAR_OPERATE, {}, {flag}) == core::CallResult::Sent;
}

void FamilyWarController::hookWarScene() {
  if (!m_enterWarScene) {
    m_enterWarScene = core::DataListener(platform::whileAlive(this, [](FamilyWarController& self) {
      // Taken off before the map is created, so a further reply does not create it again.
      self._data->cancelPatch(town::Mod_Npc::FamilyOperate, self.m_enterWarScene);
      self._data->view()->familyWarMap()->create();
    }));
  }
  _data->patch(town::Mod_Npc::FamilyOperate, m_enterWarScene);
}

bool FamilyWarController::prepareEnterScene(int townId, const core::DataListener& listener) {
  const bool sent = _data->call(Mod_FamilyWar::PREPARE_ENTER_SCENE, listener, {townId, townId}) ==
                    core::CallResult::Sent;
  // The model drops a preparation reply that it is not waiting for, so the wait is noted only for
  // a request that really went out.
  if (sent) ownData->expectEnter();
  return sent;
}

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::FamilyWarController> Controller::familyWarCtrl() {
  return createObject<familywar::FamilyWarController>();
}

}  // namespace core
