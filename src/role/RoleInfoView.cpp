/*
 * Drives the pet window between the game data and its layout. The first render builds the layout
 * and each render refreshes the slot count and the icons, which in turn show the first pet.
 * Gestures come in through the layout's callbacks and go on to PetOperations or to another view,
 * while data pushes come in through the listeners patched in build. m_petId names the pet last
 * shown: showRoleInfo writes it, and the stone upgrade and the redraw after a pet update read it.
 */
#include "role/RoleInfoView.h"

#include <vector>

#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "crafting/petstone/MosaicView.h"
#include "crafting/petstone/PetStoneView.h"
#include "core/structure/PopUp.h"
#include "crafting/PetStoneController.h"
#include "formation/DeployController.h"
#include "hud/FunctionType.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "role/EquipSlots.h"
#include "role/IRoleInfo.h"
#include "role/RoleInfo.h"
#include "role/RoleView.h"
#include "scene/IFrameSprite.h"
#include "scene/IMapInstance.h"
#include "scene/MapStatic.h"
#include "shell/tip/TipView.h"

namespace role {

namespace {

using character::Mod_Player;
using character::PetData;

// No pet has this GUID, so the holes show locked.
constexpr const char* kNoPet = "2012";

}  // namespace

void RoleInfoView::showMainRole() { _view->role()->show(); }

// Made anew for each call from the window's own services, so no state is carried from one gesture
// to the next.
PetOperations RoleInfoView::operations() const { return {*_view, *_ctrl, *_data}; }

void RoleInfoView::render() {
  if (!_iroleInfo) build();
  _iroleInfo->setGrowPointDistributeVisible(
      hud::FunctionType::enabled(hud::FunctionType::GrowPointDistributeEnabled));
  updateOpenGrids();
  updateIconList();
  // Entered only when the window comes onto the stage; rendering an open window ends with the
  // refresh above and does not add the view or the frame step twice.
  if (!inStage()) {
    _popupLayer->addView(self(), _iroleInfo->content());
    // The figure is read at each step, and the pointer is null if there was no map instance when
    // the layout was built.
    _view->addToFrameProcessList(sign(),
                                 [this] { EquipSlots::stepFigure(*this, *_view, _avatar.get()); });
    checkLingShiCanUse();
  }
}

void RoleInfoView::build() {
  const auto layout = core::Layout::getInstance().createLayoutObject<RoleInfo>();
  // One object is held under two types, with shared ownership: _iroleInfo for the calls made here
  // and _ui for its side as a pane.
  _iroleInfo = layout;
  _ui = std::shared_ptr<core::BaseSpritePane>(layout);
  _iroleInfo->setTip(&_view->tipV()->tip());
  _iroleInfo->setOnClose([this] { hide(); });
  _iroleInfo->setOnShowRoleInfo([this](const std::string& guid) { showRoleInfo(guid); });
  _iroleInfo->setOnShowMainRole([this] { showMainRole(); });
  _iroleInfo->setOnRemove([this](const std::string& guid) { operations().removePet(guid); });
  _iroleInfo->setOnShow([this](const std::string& guid) { addPetLink(guid); });
  _iroleInfo->setOnDistribute([this](const std::string& guid, IRoleInfo::Callback done) {
    operations().distribute(guid, done);
  });
  _iroleInfo->setOnBatchDistribute([this](const std::string& guid, std::int32_t points) {
    operations().batchDistribute(guid, points);
  });
  _iroleInfo->setOnClean([this](const std::string& guid, int option, const std::string& question) {
    operations().clean(guid, option, question);
  });
  _iroleInfo->setOnOpenGrid([this](int index) { openGrid(index); });
  _iroleInfo->setOnGotoMosaic([this] { _view->petStone()->show(); });
  // m_petId is read when the callback runs, so the upgrade goes to the pet shown at that moment.
  _iroleInfo->setOnUpLevelLingShi([this](int hole, int stoneTableId) {
    _view->mosaic()->onUpLevel(m_petId, hole, stoneTableId);
  });
  // Build runs once, so without a map instance _avatar stays null from then on; this is why later
  // code tests it.
  if (const auto maps = scene::MapStatic::mapInstance()) {
    _avatar = maps->frame();
    _iroleInfo->bodyCanvas()->addChild(_avatar->content());
  }
  m_onPetDelete = core::DataListener([this] { updateIconList(); });
  m_onPlayerDetail = core::DataListener([this] { updateGrowPoint(); });
  m_onPetUpdate = core::DataListener([this] { updateCurrentRole(); });
  m_onNewPet = core::DataListener([this] { updateOpenGrids(); });
  m_onStones = core::DataListener([this] { updateLingShiList(); });
  _data->patch(Mod_Player::PET_DELETE, m_onPetDelete);
  _data->patch(Mod_Player::Get_Player_Detail, m_onPlayerDetail);
  _data->patch(Mod_Player::Update_Pet_Data, m_onPetUpdate);
  _data->patch(Mod_Player::NewPet, m_onNewPet);
  // Listeners run last added first: the holes are read again before the record is drawn.
  _data->patch(Mod_Player::Update_Pet_Data, m_onStones);
  // The listener reports only later pushes, so the current pool is drawn once here. The slots and
  // icons need no such call, as render refreshes them right after build.
  updateGrowPoint();
}

// Also runs on a pet deletion, even while the window is closed. Each run ends on the first pet or
// on the blank state, so an earlier selection is not kept.
void RoleInfoView::updateIconList() {
  if (!_iroleInfo) return;
  std::vector<IRoleInfo::IconEntry> pets;
  const auto deploy = _ctrl->deployCtrl();
  if (deploy->hasOpen()) {
    const auto& team = deploy->ownData->getCurrentPlayerList();
    // An open deployment replaces the pet list with its team less the first entry: a team of four
    // gives three icons, a team of one gives none. The empty test is needed because begin() + 1 is
    // not valid on an empty list.
    if (!team.empty()) pets.assign(team.begin() + 1, team.end());
  } else {
    for (const PetData::PetIcon& icon : PetData::getPetIconList()) pets.push_back({icon});
  }
  _iroleInfo->updateRoleIconList(pets);
  // With no pets the record goes blank, the figure leaves its layer and its frame step stops, and
  // the holes are drawn for a GUID that matches no pet.
  if (pets.empty()) {
    _iroleInfo->updateRoleInfo(nullptr);
    if (_avatar && _avatar->content()->parent()) {
      _avatar->content()->parent()->removeChild(_avatar->content());
    }
    _view->removeFromFrameProcessList(sign());
    _iroleInfo->renderCurrPetLingShi(kNoPet);
    return;
  }
  // Puts back the figure that an earlier empty list took off.
  if (_avatar && !_avatar->content()->parent()) {
    _iroleInfo->bodyCanvas()->addChild(_avatar->content());
  }
  // The holes must be handed over before showRoleInfo, which draws the pet's stones from that
  // list.
  updateLingShiList();
  showRoleInfo(pets.front().id, 0);
}

// An unknown GUID changes nothing, m_petId included. The index is only compared with 0: the
// default -1, used by icon gestures and data updates, leaves the selection alone.
void RoleInfoView::showRoleInfo(const std::string& guid, int index) {
  const auto pet = PetData::GetPetByGUID(guid);
  if (!_iroleInfo || !pet) return;
  m_petId = pet->guid;
  _iroleInfo->updateRoleInfo(&pet->info, index == 0);
  _iroleInfo->renderCurrPetLingShi(pet->guid);
  if (_avatar) {
    _avatar->initUrl(pet->avatarInfo.sign, scene::MapStatic::STAND);
    _avatar->setDirection(1);
  }
}

void RoleInfoView::updateCurrentRole() {
  // Only a window on show redraws its pet; a closed one is drawn at its next opening.
  if (_iroleInfo && inStage()) showRoleInfo(m_petId);
}

// Only stores the new holes in the layout; they appear at the next renderCurrPetLingShi.
void RoleInfoView::updateLingShiList() {
  if (_iroleInfo) _iroleInfo->updateLingShiList(_ctrl->petStoneCtrl()->getMosaicHoleList());
}

// Needs the layout, so it may run only after build, as it does in render.
void RoleInfoView::checkLingShiCanUse() {
  _iroleInfo->enabeldHole(hud::FunctionType::isOpened(hud::FunctionType::LingShi));
}

void RoleInfoView::updateGrowPoint() {
  if (_iroleInfo) _iroleInfo->updatGrowPoint(static_cast<std::int32_t>(operations().growPool()));
}

void RoleInfoView::updateOpenGrids() {
  if (_iroleInfo) _iroleInfo->updateOpenGridSize(PetData::petListSize());
}

void RoleInfoView::openGrid(int index) { operations().openGrid(index); }

// Without a showMsg handler no link is built, and an empty link is not sent.
void RoleInfoView::addPetLink(const std::string& guid) {
  if (!showMsg) return;
  if (const auto parts = operations().petLink(guid); !parts.empty()) showMsg(parts);
}

}  // namespace role

namespace core {

std::shared_ptr<role::RoleInfoView> View::roleinfo() { return createObject<role::RoleInfoView>(); }

}  // namespace core
