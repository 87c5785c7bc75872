/*
 * Opens the character panel on another player once both the detail and the pets have arrived.
 * lookup() remembers the GUID, follows the pets message and sends one request; onNewPet() checks
 * that both sets of data belong to that GUID before show() and render(). After that the panel
 * works on held data: render() starts on the player page, and clicks on the team list switch
 * between player and pets through ClickTeamRole() and showRoleInfo().
 */
#include "role/OtherRoleDetailInfoView.h"

#include "character/Mod_Player.h"
#include "character/OtherPlayerController.h"
#include "character/PetData.h"
#include "character/PlayerController.h"
#include "character/PlayerInfo.h"
#include "character/PlayerRoleInfo.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "items/BoxGrid.h"
#include "platform/display/Sprite.h"
#include "role/EquipSlots.h"
#include "role/IRoleDetailInfo.h"
#include "role/RoleDetailInfo.h"
#include "role/RoleDetailInfoView.h"
#include "role/RoleViewLang.h"
#include "shell/tip/ITip.h"
#include "shell/tip/TipView.h"
#include "ui/Image.h"

namespace role {

namespace {

using character::Mod_Player;
using character::PetData;
using character::PlayerInfoRequestEnum;

// updateTeam() tags each team entry with one of these, and ClickTeamRole() compares the clicked
// type with them, so both sides must use the same values.
constexpr int kPlayer = 0;
constexpr int kPet = 1;

}  // namespace

void OtherRoleDetailInfoView::lookup(const std::string& guid, int purpose) {
  if (guid == _ctrl->playerCtrl()->playerId()) {
    _view->roleDetailInfo()->show();
    return;
  }
  if (!core::DataUtils::isGuid(guid) || !PlayerInfoRequestEnum::valid(purpose)) return;
  m_asked = guid;
  // Patched before the request goes out, so the listener is in place whenever the pets arrive. The
  // detail reply gets no listener here; onNewPet() looks for its result in the controller.
  _data->patch(Mod_Player::NewPet, m_onNewPet);
  _data->call(Mod_Player::Get_OtherPlayer_Detail, {}, {guid, purpose});
}

void OtherRoleDetailInfoView::onNewPet() {
  // Only the pets of the player asked for, after that player's detail, open the panel.
  const auto* record = _ctrl->otherPlayerCtrl()->roleInfo();
  // Two tests are needed: the pets may belong to a player another window asked for, and the
  // controller may still hold no detail or that of an earlier player.
  if (PetData::newPetOwner() != m_asked || record == nullptr || record->id != m_asked) return;
  show();
}

void OtherRoleDetailInfoView::show() {
  if (_view->hasResource(RoleDetailInfoView::ASSET)) {
    render();
  } else {
    loadAssets(
        RoleDetailInfoView::ASSET, [this] { render(); }, RoleViewLang::LOAD_INFO());
  }
}

void OtherRoleDetailInfoView::close() {
  // The window leaves its layer before the hook runs, so the hook finds it already closed. The
  // clear() at the end drops the pets listener, so a message still on its way does not reopen the
  // panel.
  leaveWindowLayer();
  // A copy runs, so that the hook may remove itself.
  if (const auto onClose = m_onClose) onClose();
  clear();
}

void OtherRoleDetailInfoView::clear() { _data->cancelPatch(Mod_Player::NewPet, m_onNewPet); }

void OtherRoleDetailInfoView::render() {
  if (!m_layout) build();
  m_layout->setGrowPointDistributeVisible(false);
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  const auto* record = _ctrl->otherPlayerCtrl()->roleInfo();
  // The flag is true for the player's own record and false for a pet's, as in showRoleInfo().
  m_layout->updateRoleInfo(record, true);
  if (record != nullptr) m_layout->updatGrowPoint(static_cast<std::int32_t>(record->growRate));
  updateEquips();
  // One more than the pet list size, since the player takes the first place in the team list: a
  // size of 3 opens 4 places.
  m_layout->updateOpenGridSize(PetData::otherPetListSize() + 1);
  // _petId survives from the last pet page. It may name a pet of a player inspected earlier, which
  // the lookup no longer finds, and then no holes are drawn.
  if (PetData::GetOtherPetByGUID(_petId)) m_layout->renderCurrPetLingShi(_petId);
  updateTeam();
  // The panel is drawn, so later pets messages are no longer followed until the next lookup().
  clear();
}

void OtherRoleDetailInfoView::build() {
  const auto layout = core::Layout::getInstance().createLayoutObject<RoleDetailInfo>(false);
  m_layout = layout;
  _ui = std::shared_ptr<core::BaseSpritePane>(layout);
  m_layout->setTip(&_view->tipV()->tip());
  m_layout->setOnClose([this] { close(); });
  m_layout->setOnClickTeamRole(
      [this](int type, const std::string& guid) { ClickTeamRole(type, guid); });
  m_layout->setOnShowRoleInfo(
      [this](int index, const std::string& guid) { showRoleInfo(guid, index); });
  m_layout->setReadMode(true);
  m_grids = EquipSlots::makeReadOnly(m_layout->boxList());
  // The grids are read only; a click on one opens its tip.
  for (const auto& grid : m_grids) EquipSlots::openTipOnClick(*grid, _view->tipV()->tip());
  m_figure = ui::Image::create();
  m_layout->bodyCanvas()->addChild(m_figure);
  const auto* record = _ctrl->otherPlayerCtrl()->roleInfo();
  m_layout->updatGrowPoint(record ? static_cast<std::int32_t>(record->growRate) : 0);
  m_layout->visibleBtnMosaic(false);
}

void OtherRoleDetailInfoView::updateEquips() {
  if (m_layout && inStage()) EquipSlots::showInspected(m_grids);
}

// Pictures and entries are matched by position: 0 is the player and 1 onwards the pets. Pictures
// are kept between calls and only given a new address, and new ones are created when there are
// more pets than before.
void OtherRoleDetailInfoView::updateTeam() {
  const auto other = _ctrl->otherPlayerCtrl();
  const auto* record = other->roleInfo();
  if (record == nullptr) return;
  const auto info = other->playerInfo();
  const std::string playerUrl = EquipSlots::rolePicture(info ? info->sign : std::string());
  if (m_pictures.empty()) {
    m_pictures.push_back(ui::Image::create(playerUrl));
  } else {
    m_pictures.front()->initUrl(playerUrl);
  }
  std::vector<RoleTeamEntry> entries;
  entries.push_back({kPlayer, record->id, record->name, record->level, true});
  for (const PetData::PetIcon& pet : PetData::getPetIconList(false)) {
    // Taken before the push, so it is the index the new entry gets: the first pet finds one entry,
    // the player's, and uses picture 1.
    const std::size_t position = entries.size();
    entries.push_back({kPet, pet.id, pet.name, pet.level, false});
    const std::string url = EquipSlots::rolePicture(pet.sign);
    if (position < m_pictures.size()) {
      m_pictures[position]->initUrl(url);
    } else {
      m_pictures.push_back(ui::Image::create(url));
    }
  }
  m_layout->updateTeams({m_pictures.begin(), m_pictures.end()}, entries);
}

void OtherRoleDetailInfoView::showRoleInfo(const std::string& guid, int index) {
  // The figure is created together with the layout in build(), so this test covers the uses of
  // m_figure below as well.
  if (!m_layout) return;
  if (index == -1) {
    const auto other = _ctrl->otherPlayerCtrl();
    m_layout->updateRoleInfo(other->roleInfo(), true);
    const auto info = other->playerInfo();
    m_figure->initUrl(EquipSlots::rolePicture(info ? info->sign : std::string()));
    return;
  }
  // Stored before the pet is looked up, so even a GUID not found now is tried again by the next
  // render().
  _petId = guid;
  const auto pet = PetData::GetOtherPetByGUID(guid);
  if (!pet) return;
  m_layout->updateRoleInfo(&pet->info, false);
  m_figure->initUrl(EquipSlots::rolePicture(pet->avatarInfo.sign));
  m_layout->renderCurrPetLingShi(pet->guid);
}

void OtherRoleDetailInfoView::ClickTeamRole(int type, const std::string& guid) {
  // The default index -1 selects the player page, where the GUID is not used; 0 stands for any
  // pet. Other types do nothing.
  if (type == kPlayer) showRoleInfo(guid);
  if (type == kPet) showRoleInfo(guid, 0);
}

}  // namespace role

namespace core {

std::shared_ptr<role::OtherRoleDetailInfoView> View::otherRoleDetailInfo() {
  return createObject<role::OtherRoleDetailInfoView>();
}

}  // namespace core
