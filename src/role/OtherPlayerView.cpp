/*
 * Asks for another player's detail and shows that player's equipment window from the reply.
 * lookup() notes the GUID and sends the request, onDetail() lets through only the reply for that
 * GUID, and show() loads the movies if needed before render() draws. The reply's content is not
 * passed along: render() reads it back from the other-player controller, so it draws whatever is
 * held there at that moment. The reply listener lives from lookup() to the next render().
 */
#include "role/OtherPlayerView.h"

#include "character/Mod_Player.h"
#include "character/OtherPlayerController.h"
#include "character/PlayerController.h"
#include "character/PlayerInfo.h"
#include "character/PlayerRoleInfo.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "items/BoxGrid.h"
#include "launcher/URI.h"
#include "platform/display/Sprite.h"
#include "role/EquipSlots.h"
#include "role/IRole.h"
#include "role/MCRoleBox.h"
#include "role/OtherPlayerInfoView.h"
#include "role/Role.h"
#include "role/RoleView.h"
#include "scene/IFrameSprite.h"
#include "scene/IMapInstance.h"
#include "scene/MapStatic.h"
#include "ui/Image.h"

namespace role {

namespace {

using character::Mod_Player;

}  // namespace

void OtherPlayerView::show() {
  // The slot widgets are symbols of the character panel's movie.
  if (_view->hasResource(MCRoleBox::ASSET) && _view->hasResource(Role::ASSET)) {
    render();
    return;
  }
  // With a movie still to load, drawing waits for the responder, and render() then uses the data
  // held at that later time.
  _view->loadResources({MCRoleBox::ASSET, Role::ASSET},
                       std::make_shared<core::LoadResponder>([this] { render(); }));
}

void OtherPlayerView::lookup(const std::string& guid, int purpose) {
  if (guid == _ctrl->playerCtrl()->playerId()) {
    _view->role()->show();
    return;
  }
  if (!core::DataUtils::isGuid(guid) || !character::PlayerInfoRequestEnum::valid(purpose)) return;
  // Set before the call because onDetail() compares the reply with it. After asking for A and then
  // B, a reply naming A is ignored and one naming B opens the window.
  _playerId = guid;
  // Only this window's listener goes; the other windows' listeners of the reply stay.
  _data->cancelPatch(Mod_Player::Get_OtherPlayer_Detail, m_onDetail);
  _data->call(Mod_Player::Get_OtherPlayer_Detail, m_onDetail, {guid, purpose});
}

void OtherPlayerView::onDetail() {
  // The reply also answers other windows' requests: only the player asked for opens this one.
  const auto data = _ctrl->otherPlayerCtrl()->playerData();
  if (!data || data->detailOwner() != _playerId) return;
  show();
}

void OtherPlayerView::hide() {
  // Before the first render there is no layout, and off stage there is nothing to close; both
  // cases do nothing.
  if (m_layout && _popupLayer != nullptr && inStage()) _popupLayer->closeView(*this);
}

void OtherPlayerView::render() {
  if (!m_layout) build();
  const auto other = _ctrl->otherPlayerCtrl();
  const auto info = other->playerInfo();
  const std::string sign = info ? info->sign : std::string();
  // The picture file is named after the player's sign: a sign of "abc" gives "abc_Large.png" under
  // the icons address.
  m_layout->setRoleHead(ui::Image::create(launcher::URI::iconsUrl() + sign + "_Large.png", true));
  if (!inStage()) {
    _popupLayer->addView(self(), m_layout->content());
    _view->addToFrameProcessList(this->sign(),
                                 [this] { EquipSlots::stepFigure(*this, *_view, m_figure.get()); });
  }
  // Set at every render, so a window still open for the previous player shows the new one.
  if (m_figure) {
    m_figure->initUrl(sign, scene::MapStatic::STAND);
    m_figure->setDirection(1);
  }
  // Once the window is drawn the listener goes, so a detail reply meant for another window does
  // not open this one again.
  _data->cancelPatch(Mod_Player::Get_OtherPlayer_Detail, m_onDetail);
  if (const auto* record = other->roleInfo()) m_layout->updateRoleInfo(*record);
  // Comes after addView(), because updateEquips() does nothing while the window is off stage.
  updateEquips();
}

void OtherPlayerView::build() {
  const auto layout = core::Layout::getInstance().createLayoutObject<Role>(false);
  m_layout = layout;
  _ui = std::shared_ptr<core::BaseSpritePane>(layout);
  m_layout->setOnClose([this] { close(); });
  m_layout->setOnShowPet([this] { ShowRoleAttr(); });
  if (const auto maps = scene::MapStatic::mapInstance()) {
    // The figure is taken from the map once and kept; render() only points it at another player's
    // sign.
    m_figure = maps->frame();
    m_layout->bodyCanvas()->addChild(m_figure->content());
  }
  m_grids = EquipSlots::makeReadOnly(m_layout->boxList());
}

void OtherPlayerView::updateEquips() {
  if (m_layout && inStage()) EquipSlots::showInspected(m_grids);
}

void OtherPlayerView::ShowRoleAttr() { _view->otherPlayerInfo()->show(); }

}  // namespace role

namespace core {

std::shared_ptr<role::OtherPlayerView> View::otherPlayer() {
  return createObject<role::OtherPlayerView>();
}

}  // namespace core
