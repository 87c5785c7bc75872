/*
 * Draws the inspected player's pets, read only, from the data that PetData and the controllers
 * already hold. render() builds the layout on first use, hands it the icons and hole lists, then
 * selects the first pet through showRoleInfo(), the same method the layout's own selection
 * callback runs. Both work on one figure sprite, which render() takes off the body canvas when
 * there are no pets and puts back when there are some.
 */
#include "role/OtherPlayerInfoView.h"

#include <vector>

#include "character/OtherPlayerController.h"
#include "character/PetData.h"
#include "character/PlayerRoleInfo.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "crafting/PetStoneController.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "role/EquipSlots.h"
#include "role/IRoleInfo.h"
#include "role/RoleInfo.h"
#include "scene/IFrameSprite.h"
#include "scene/IMapInstance.h"
#include "scene/MapStatic.h"
#include "shell/tip/TipView.h"

namespace role {

namespace {

using character::PetData;

}  // namespace

void OtherPlayerInfoView::render() {
  if (!m_layout) build();
  m_layout->setGrowPointDistributeVisible(false);
  m_layout->updateOpenGridSize(PetData::otherPetListSize());
  std::vector<IRoleInfo::IconEntry> pets;
  for (const PetData::PetIcon& icon : PetData::getPetIconList(false)) pets.push_back({icon});
  m_layout->updateRoleIconList(pets);
  // The hole lists go in before showRoleInfo() below, which asks the layout for the holes of one
  // pet.
  m_layout->updateLingShiList(_ctrl->petStoneCtrl()->getMosaicHoleList(false));
  if (pets.empty()) {
    m_layout->updateRoleInfo(nullptr);
    if (m_figure && m_figure->content()->parent()) {
      m_figure->content()->parent()->removeChild(m_figure->content());
    }
    _view->removeFromFrameProcessList(sign());
  } else {
    // An earlier render without pets may have detached the figure; the parent test keeps an
    // attached one from being added again.
    if (m_figure && !m_figure->content()->parent()) {
      m_layout->bodyCanvas()->addChild(m_figure->content());
    }
    showRoleInfo(pets.front().id, 0);
  }
  // render() can run again while the window is open, so the window joins the popup layer only when
  // it is off stage.
  if (!inStage()) {
    _popupLayer->addView(self(), m_layout->content());
    _view->addToFrameProcessList(sign(),
                                 [this] { EquipSlots::stepFigure(*this, *_view, m_figure.get()); });
  }
}

void OtherPlayerInfoView::build() {
  const auto layout = core::Layout::getInstance().createLayoutObject<RoleInfo>(false);
  m_layout = layout;
  _ui = std::shared_ptr<core::BaseSpritePane>(layout);
  m_layout->setTip(&_view->tipV()->tip());
  m_layout->setReadMode(true);
  m_layout->setOnClose([this] { close(); });
  m_layout->setOnShowRoleInfo([this](const std::string& guid) { showRoleInfo(guid); });
  // Without a current map there is no figure; m_figure then stays null, which is why the other
  // methods test it first.
  if (const auto maps = scene::MapStatic::mapInstance()) {
    m_figure = maps->frame();
    m_layout->bodyCanvas()->addChild(m_figure->content());
  }
  const auto* record = _ctrl->otherPlayerCtrl()->roleInfo();
  m_layout->updatGrowPoint(record ? static_cast<std::int32_t>(record->growRate) : 0);
}

void OtherPlayerInfoView::showRoleInfo(const std::string& guid, int index) {
  const auto pet = PetData::GetOtherPetByGUID(guid);
  // An unknown GUID leaves the page and m_pet on the previous pet.
  if (!m_layout || !pet) return;
  m_pet = pet->guid;
  m_layout->updateRoleInfo(&pet->info, index == 0);
  m_layout->renderCurrPetLingShi(pet->guid);
  if (m_figure) {
    m_figure->initUrl(pet->avatarInfo.sign, scene::MapStatic::STAND);
    m_figure->setDirection(1);
  }
}

}  // namespace role

namespace core {

std::shared_ptr<role::OtherPlayerInfoView> View::otherPlayerInfo() {
  return createObject<role::OtherPlayerInfoView>();
}

}  // namespace core
