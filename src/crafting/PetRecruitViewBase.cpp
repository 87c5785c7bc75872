/*
 * Carries the server traffic and data hooks shared by the recruit windows. follow registers one
 * listener, which runs the subclass's update, for new pets and recruit changes, and unfollow takes
 * it off again. The result tips are hooked on the first follow and stay hooked. requestRecruit
 * only sends; the window changes when data comes back and triggers update.
 */
#include "crafting/PetRecruitViewBase.h"

#include <string>

#include "character/HomeConst.h"
#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "core/OperatorResult.h"
#include "core/OperatorTipLang.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/DelayType.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "hud/guide/GuideView.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/core/WhileAlive.h"
#include "town/map/TownMapView.h"

namespace crafting {

using character::Mod_Home;

void PetRecruitViewBase::enterZoo() {
  _data->call(
      Mod_Home::ENTER_BUILDING, {},
      {character::HomeConst::CAVE_BUILDING_CLASS_TYPE_ZOO, _ctrl->playerCtrl()->playerId()});
}

const std::vector<std::int32_t>& PetRecruitViewBase::PetResults() {
  using R = core::OperatorResult;
  static const std::vector<std::int32_t> codes{R::CAVE_PET_OPER_FAILED, R::PET_SOLT_EMPTY,
                                               R::PET_WRONG_STATUS,     R::CAVE_PET_OPER_SUCCESS,
                                               R::PET_CONTAINER_FULL,   R::PET_STORAGE_FULL,
                                               R::CAVE_MONEY_NOENOUGH,  R::ZOO_LEVEL_FAIL};
  return codes;
}

void PetRecruitViewBase::requestRecruit(const PetRecruitEntry& entry) {
  // The offer is named by its pos and table id together; the GUID field is filled with
  // GUID_INVALID.
  _data->call(Mod_Home::PET_RECRUIT_ACTION, {},
              {core::Value(core::ValueList{ZOO_REQUEST_RECUIT_PET, entry.pos, entry.tableId,
                                           core::DataUtils::GUID_INVALID})});
  if (_view->townMap()->inStage()) {
    _view->toolbar()->triggerOpenFunction();
  } else {
    // The delayed call may run after this window is gone, so it captures the view pointer and not
    // this.
    core::View* view = _view;
    _view->delayExecute(core::DelayType::OpenFunction,
                        [view] { view->toolbar()->triggerOpenFunction(); });
  }
}

void PetRecruitViewBase::follow() {
  // The listener is made once and kept, so unfollow cancels the same one that was patched.
  if (!m_update) {
    m_update = core::DataListener(
        platform::whileAlive(this, [](PetRecruitViewBase& self) { self.update(); }));
  }
  _data->patch(character::Mod_Player::NewPet, m_update);
  _data->patch(Mod_Home::PET_RECRUIT_UPDATE, m_update);
  // unfollow leaves these hooks in place, so hooking them again would show each tip twice after a
  // reopening.
  if (!m_resultTips.empty()) return;
  for (const std::int32_t code : PetResults()) {
    m_resultTips.emplace_back(platform::whileAlive(this, [code](PetRecruitViewBase& self) {
      const std::string* tip = core::OperatorTipLang::tipOf(code);
      // The hooks outlive a closed window, so the stage check keeps them silent then; a code
      // without a text shows nothing.
      if (self.inStage() && tip != nullptr) self._view->showTip(*tip);
    }));
    core::OperatorResult::patchOperation(code, m_resultTips.back());
  }
}

void PetRecruitViewBase::unfollow() {
  if (!m_update) return;
  _data->cancelPatch(character::Mod_Player::NewPet, m_update);
  _data->cancelPatch(Mod_Home::PET_RECRUIT_UPDATE, m_update);
}

std::int64_t PetRecruitViewBase::myFame() const {
  const character::PlayerRoleInfo* role = _ctrl->playerCtrl()->roleInfo();
  // Before the role data is there, the reputation counts as 0.
  return role ? role->currentReputation : 0;
}

void PetRecruitViewBase::showDelayTip() { _view->guide()->showDelayTip(*this); }

}  // namespace crafting
