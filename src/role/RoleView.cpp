/*
 * Opens and refreshes the equipment window in stages: show() loads two assets one after the other,
 * render() builds the layout on first use and puts it on the popup layer, and two listeners then
 * keep it current. The player detail reply refreshes the attributes, item moves refresh the slots.
 * A tap on a filled slot opens a shared menu, and m_menuSlot links the later menu choice back to
 * that slot. The layout, grids and menu are built once and kept when the window is hidden or
 * cleared.
 */
#include "role/RoleView.h"

#include <any>

#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/PlayerInfo.h"
#include "character/PlayerRoleInfo.h"
#include "chat/ChatLink.h"
#include "chat/ChatMsgType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "items/BoxGrid.h"
#include "items/IBox.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/MenuEnum.h"
#include "launcher/URI.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "role/EquipSlots.h"
#include "role/IRole.h"
#include "role/MCRoleBox.h"
#include "role/Role.h"
#include "role/RoleInfoView.h"
#include "scene/IFrameSprite.h"
#include "scene/IMapInstance.h"
#include "scene/MapStatic.h"
#include "shell/effects/MovieEffect.h"
#include "shell/tip/ITip.h"
#include "shell/tip/TipView.h"
#include "ui/Image.h"
#include "ui/Menu.h"

namespace role {

namespace {

using character::Mod_Player;

constexpr double kEffectScaleX = 0.8;
constexpr double kEffectScaleY = 0.5;

}  // namespace

bool RoleView::bshowtipEffect = false;

void RoleView::show() {
  // The slot widgets are symbols of the character panel's movie.
  if (!_view->hasResource(MCRoleBox::ASSET)) {
    // Comes back into show() after loading, so that the second asset is still checked before
    // anything is drawn.
    loadAssets(MCRoleBox::ASSET, [this] { show(); }, "", true);
  } else if (!_view->hasResource(Role::ASSET)) {
    loadAssets(Role::ASSET, [this] { render(); }, "", true);
  } else {
    render();
  }
}

// Takes the window off its layer but leaves the reply listener patched; close() drops that as
// well.
void RoleView::hide() {
  leaveWindowLayer();
}

void RoleView::close() {
  hide();
  clear();
}

void RoleView::clear() {
  // An empty listener would remove every window's listener of the reply.
  if (m_onPlayerDetail) _data->cancelPatch(Mod_Player::Get_Player_Detail, m_onPlayerDetail);
}

void RoleView::render() {
  // Must come first: build() creates the listener patched below and the layout added to the popup
  // layer.
  if (!m_layout) build();
  // Patched once however often the window opens before it is cleared.
  clear();
  _data->patch(Mod_Player::Get_Player_Detail, m_onPlayerDetail);
  // A window already on stage skips this block and only has its values and slots refreshed.
  if (!inStage()) {
    _popupLayer->addView(self(), m_layout->content());
    const auto info = _ctrl->playerCtrl()->playerInfo();
    if (m_figure) {
      m_figure->initUrl(info ? info->sign : std::string(), scene::MapStatic::STAND);
      m_figure->setDirection(1);
    }
    _view->addToFrameProcessList(sign(),
                                 [this] { EquipSlots::stepFigure(*this, *_view, m_figure.get()); });
  }
  updateRoleInfo();
  // Has to follow addView, since updateEquips() fills no slot while the window is off stage.
  updateEquips();
}

void RoleView::build() {
  const auto layout = core::Layout::getInstance().createLayoutObject<Role>();
  m_layout = layout;
  _ui = std::shared_ptr<core::BaseSpritePane>(layout);
  m_layout->setOnClose([this] { hide(); });
  m_layout->setOnShowPet([this] { ShowRoleAttr(); });
  m_layout->setTip(&_view->tipV()->tip());
  const auto info = _ctrl->playerCtrl()->playerInfo();
  // A sign "abc" gives "abc_Large.png" under the icon address. The head is chosen once here,
  // whereas render() hands the figure its sign at each opening.
  m_head = ui::Image::create(
      launcher::URI::iconsUrl() + (info ? info->sign : std::string()) + "_Large.png", true);
  m_layout->setRoleHead(m_head);
  // Without a map instance at this moment m_figure stays null for good, as build() runs once;
  // hence the null check in render().
  if (const auto maps = scene::MapStatic::mapInstance()) {
    m_figure = maps->frame();
    m_layout->bodyCanvas()->addChild(m_figure->content());
  }
  m_onPlayerDetail = core::DataListener([this] { updateRoleInfo(); });
  m_equipRefresh = core::DataListener([this] { updateEquips(); });
  // m_equipRefresh must be assigned before it is passed on here. The grids' index values must
  // match their positions in m_grids, because the menu code stores the one and looks up by the
  // other.
  m_grids = EquipSlots::makeGrids(m_layout->boxList(), *_data, *_view, m_equipRefresh);
  for (const auto& grid : m_grids) {
    grid->onClick = [this](items::BoxGrid& tapped) { openMenu(tapped); };
  }
  m_menu = std::make_shared<ui::Menu>();
  m_menu->onTextClick = [this](const std::any& label) {
    // A label that holds no std::string gives a null pointer here and is ignored.
    if (const auto* text = std::any_cast<std::string>(&label)) onMenu(*text);
  };
  // The menu leaves the screen at the next click, whichever: the slot's light goes with it.
  m_menuListeners.listen(*m_menu, platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) {
    // onMenu() needs m_menuSlot, so a text click counts only if it arrives before this removal
    // resets the slot to -1.
    if (m_menuSlot >= 0) m_grids[static_cast<std::size_t>(m_menuSlot)]->setLockLight(false);
    m_menuSlot = -1;
  });
  // Patched once and not cancelled by clear(), so item moves also reach a hidden window;
  // updateEquips() checks the stage for that reason.
  _data->patch(Mod_Player::ItemPostionChange, m_equipRefresh);
}

void RoleView::updateRoleInfo() {
  if (!m_layout) return;
  if (const auto* record = _ctrl->playerCtrl()->roleInfo()) m_layout->updateRoleInfo(*record);
}

void RoleView::updateEquips() {
  if (m_layout && inStage()) {
    for (const auto& grid : m_grids) {
      grid->setItem(items::ItemData::getItem(EquipSlots::EQUIP_CONTAINER, grid->index));
      if (bshowtipEffect) showTipEffect(grid->index);
    }
  }
  // Cleared after the loop, so that one request covers every slot of a pass and the next refresh
  // plays nothing.
  bshowtipEffect = false;
}

void RoleView::showTipEffect(int slot) {
  // The bound comes from m_grids, while m_effects holds EquipSlots::SLOTS entries: there must
  // never be more grids than that.
  if (slot < 0 || slot >= static_cast<int>(m_grids.size())) return;
  const auto& box = m_grids[static_cast<std::size_t>(slot)]->box();
  if (!box || !box->content()) return;
  auto& effect = m_effects[static_cast<std::size_t>(slot)];
  // Created at the slot's first effect, then kept and replayed.
  if (!effect) {
    effect = shell::MovieEffect::create(shell::MovieEffect::EFFECT_UPGRADE);
    effect->setScaleX(kEffectScaleX);
    effect->setScaleY(kEffectScaleY);
  }
  box->content()->addChild(effect);
  effect->play(std::nullopt, std::nullopt, EFFECT_LOOPS);
}

void RoleView::ShowRoleAttr() {
  const auto pets = _view->roleinfo();
  pets->_playerId = _ctrl->playerCtrl()->playerId();
  pets->show();
}

void RoleView::openMenu(items::BoxGrid& grid) {
  if (!grid.item()) return;
  m_menu->initList({items::MenuEnum::XIE_XIA, items::MenuEnum::ZHAN_SHI});
  // Opening takes an open menu off first, which puts out the light of its slot.
  _view->tipV()->tip().clickToOpen(platform::DisplayObjectPtr(m_menu));
  // Recorded only after clickToOpen(): with the menu open on slot 2 and a tap on slot 5, the
  // removal handler darkens 2 and sets -1, then 5 is stored. Stored earlier, the 5 would be lost.
  m_menuSlot = grid.index;
  grid.setLockLight(true);
}

void RoleView::onMenu(const std::string& label) {
  if (m_menuSlot < 0) return;
  const items::BoxGrid& grid = *m_grids[static_cast<std::size_t>(m_menuSlot)];
  if (label == items::MenuEnum::XIE_XIA) {
    EquipSlots::takeOff(*_data, *_view, grid, m_equipRefresh);
  } else if (label == items::MenuEnum::ZHAN_SHI && grid.item() && showMsg) {
    // The item is read from the slot at the click, not at opening, so the check above covers a
    // slot emptied in between.
    const items::ItemBase& item = *grid.item();
    showMsg(chat::ChatLink::parts(chat::ChatMsgType::ITEM, item.guid(), item.name(), item.color(),
                                  _ctrl->playerCtrl()->playerId()));
  }
}

// Null until the slot's first effect has played; a slot outside the array throws
// std::out_of_range.
const std::shared_ptr<shell::MovieEffect>& RoleView::effect(int slot) const {
  return m_effects.at(static_cast<std::size_t>(slot));
}

}  // namespace role

namespace core {

std::shared_ptr<role::RoleView> View::role() { return createObject<role::RoleView>(); }

}  // namespace core
