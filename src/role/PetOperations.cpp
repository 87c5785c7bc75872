/*
 * Carries out the player's changes to own pets: finds the pet in PetData where its record is
 * needed, asks through the view's yes/no boxes, and sends the request through the data root. An
 * answer can arrive after the method has returned, so the callbacks capture copies of the guid,
 * name or option and the addresses of the view or data root, not `this`. The growth-point methods
 * share the REFRESH_PET_POINT request and differ in its operation code and last value.
 */
#include "role/PetOperations.h"

#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "character/PetDataLang.h"
#include "character/PlayerController.h"
#include "character/PlayerRoleInfo.h"
#include "chat/ChatLink.h"
#include "chat/ChatMsgType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/utils/Lang.h"
#include "crafting/PetRecruitView.h"
#include "role/PetPointOperateEnum.h"
#include "role/RoleDetailInfoLang.h"
#include "role/RoleDetailInfoView.h"
#include "role/RoleInfoViewLang.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"

namespace role {

namespace {

using character::Mod_Player;
using character::PetData;
using core::Lang;

// A button code other than Yes counts as a refusal, so the callbacks send nothing for it.
bool yes(unsigned button) { return button == shell::AlertButtonType::Yes; }

}  // namespace

// Without a role record the pool counts as 0, which stops distribute() and batchDistribute() with
// the tip about missing points.
std::int64_t PetOperations::growPool() const {
  const auto* record = m_ctrl.playerCtrl()->roleInfo();
  return record ? record->growRate : 0;
}

// The second box opens from the first one's Yes, and the request leaves from the second one's Yes.
// The name is copied out up front because the second question still needs it later.
void PetOperations::removePet(const std::string& guid) const {
  const auto pet = PetData::GetPetByGUID(guid);
  if (!pet) return;
  const std::string name = pet->info.name;
  m_view.alert()->showYesNoMsg(Lang::sprintf(character::PetDataLang::ConfirmRemovePet(), name),
                               shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(),
                               [view = &m_view, data = &m_data, guid, name](unsigned button) {
                                 if (!yes(button)) return;
                                 view->alert()->showYesNoMsg(
                                     Lang::sprintf(RoleDetailInfoLang::FreeConfirm(), name),
                                     shell::AlertViewLang::Confirm(),
                                     shell::AlertViewLang::Cancel(), [data, guid](unsigned second) {
                                       if (yes(second)) requestFreePlayerPet(*data, guid);
                                     });
                               });
}

// Looks the pet up again, since the boxes may have stood open for a while and the pet may be gone
// or moved. Its container at this moment picks the drop operation, and its position, table id and
// guid travel with it as one list argument.
void PetOperations::requestFreePlayerPet(core::Data& data, const std::string& guid) {
  const auto pet = PetData::GetPetByGUID(guid);
  if (!pet) return;
  const int operation = pet->_vectorType() == PetData::PET_VECTOR_STORAGE
                            ? crafting::PetRecruitView::ZOO_REQUEST_DROP_STORAGE_PET
                            : crafting::PetRecruitView::ZOO_REQUEST_DROP_BAG_PET;
  data.call(character::Mod_Home::PET_RECRUIT_ACTION, {},
            {core::Value(core::ValueList{operation, pet->_vectorPos(), pet->tableId, pet->guid})});
}

void PetOperations::distribute(const std::string& guid, const std::function<void()>& done) const {
  if (growPool() <= 0) {
    m_view.showTip(RoleInfoViewLang::NOT_ENOUGH_POINT());
    return;
  }
  const auto pet = PetData::GetPetByGUID(guid);
  if (!pet) return;
  const std::string petGuid = pet->guid;
  m_view.alert()->showYesNoMsg(
      Lang::sprintf(character::PetDataLang::ConfirmDistributePoint(), pet->info.name),
      shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(),
      [data = &m_data, petGuid, done](unsigned button) {
        if (!yes(button)) return;
        // The value -1 goes with the add operation. `done` follows as soon as the call returns,
        // and an empty `done` is allowed.
        data->call(Mod_Player::REFRESH_PET_POINT, {},
                   {PetPointOperateEnum::PET_GROW_REQUEST_ADD, petGuid, -1});
        if (done) done();
      });
}

void PetOperations::batchDistribute(const std::string& guid, int points) const {
  if (growPool() <= 0) {
    m_view.showTip(RoleInfoViewLang::NOT_ENOUGH_POINT());
    return;
  }
  // With points left in the pool, a request for 0 or fewer ends here without a tip.
  if (points <= 0) return;
  m_data.call(Mod_Player::REFRESH_PET_POINT, {},
              {PetPointOperateEnum::PET_GROW_REQUEST_DISTRIBUTE, guid, points});
}

void PetOperations::clean(const std::string& guid, int option, const std::string& question) const {
  m_view.alert()->confirmYesOrNo(
      question, shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(),
      [data = &m_data, guid, option](unsigned button) {
        if (!yes(button)) return;
        data->call(Mod_Player::REFRESH_PET_POINT, {},
                   {PetPointOperateEnum::PET_GROW_REQUEST_WASH, guid, option});
      });
}

void PetOperations::openGrid(int slot) const {
  const int owned = PetData::petListSize();
  // `slot` counts from 0, so slot + 1 is the size wanted. With 3 owned, slot 5 gives 5 + 1 - 3 = 3
  // to buy, priced from 6 and 3; slot 2 gives 0 and returns.
  const int bought = slot + 1 - owned;
  if (bought <= 0) return;
  const int price = RoleDetailInfoView::openGridPrice(slot + 1, owned);
  // The ingots are checked before the question, so a Yes is never refused.
  if (!m_view.ingotEnough(price)) return;
  m_view.alert()->showYesNoMsg(
      Lang::sprintf(character::PetDataLang::ConfirmOpenGrid(), price, bought),
      shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(),
      [data = &m_data, slot](unsigned button) {
        if (yes(button)) {
          // The request names the target slot by its index, not the number of slots shown in the
          // question.
          data->call(Mod_Player::OpenBox, {}, {RoleDetailInfoView::PET_BOX_KIND, slot});
        }
      });
}

std::vector<std::string> PetOperations::petLink(const std::string& guid) const {
  const auto pet = character::PetData::GetPetByGUID(guid);
  if (!pet) return {};
  return chat::ChatLink::parts(chat::ChatMsgType::PET, pet->guid, pet->info.name,
                               pet->info.nameColor(), m_ctrl.playerCtrl()->playerId());
}

}  // namespace role
