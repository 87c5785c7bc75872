/*
 * Feeds the pane with holes, pets and stones from the controllers and sends a request for each
 * set, removal or confirmed upgrade. A request does not touch the pane; pushes arrive through the
 * patched listeners and redraw it. A figure follows the selection and is advanced by a frame
 * callback for as long as the pane is on stage. clear() takes back what render() set up, so that
 * show() can start over.
 */
#include "crafting/petstone/MosaicView.h"

#include "character/Mod_Player.h"
#include "character/PetData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "crafting/PetStoneController.h"
#include "crafting/petstone/Mosaic.h"
#include "crafting/petstone/MosaicViewLang.h"
#include "crafting/petstone/PetStoneView.h"
#include "formation/DeployController.h"
#include "formation/DeployData.h"
#include "items/ItemType.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Sprite.h"
#include "scene/IFrameSprite.h"
#include "scene/IMapInstance.h"
#include "scene/MapStatic.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/TipView.h"

namespace crafting {

namespace {

using character::Mod_Player;

// The upgrade in place of MergeLingshi.
constexpr int kUpgradeInPlace = 0;

}  // namespace

MosaicView::MosaicView() = default;
MosaicView::~MosaicView() = default;

void MosaicView::show() {
  if (_view->hasResource(ASSET)) {
    render();
  } else {
    loadAssets(
        ASSET, [this] { render(); }, MosaicViewLang::Loading());
  }
}

void MosaicView::render() {
  _view->hideLoading();
  if (!m_layout) {
    m_layout = core::Layout::getInstance().createLayoutObject<Mosaic>();
    m_layout->setOnUpLevel(
        [this](const std::string& pet, int hole, int tableId) { onUpLevel(pet, hole, tableId); });
    m_layout->setOnMosaic([this](const std::string& pet, int tableId, int hole) {
      // The pane reports stone before hole, while the request takes hole before stone.
      _data->call(Mod_Player::EmbedLingShi, {}, {pet, hole, tableId});
    });
    m_layout->setOnRemove([this](const std::string& pet, int hole) {
      _data->call(Mod_Player::UnLoadLingShi, {}, {pet, hole});
    });
    m_layout->setOnSelectRole([this](const Mosaic::Pet* pet) {
      onSelectRole(pet ? &pet->id : nullptr);
    });
    m_layout->setTip(&_view->tipV()->tip());
    // The figure has to exist before update() below, which selects a pet and so calls
    // onSelectRole(). Without a map instance m_body stays null and the tab works without a figure.
    if (const auto maps = scene::MapStatic::mapInstance()) {
      m_body = maps->frame();
      m_layout->bodyCanvas()->addChild(m_body->content());
    }
    m_onUpdate = core::DataListener(platform::whileAlive(this, [](MosaicView& self) { self.update(); }));
    // Item pushes refresh the stone list alone; the pet pushes go through the whole update().
    m_onItems =
        core::DataListener(platform::whileAlive(this, [](MosaicView& self) { self.updateItems(); }));
    _data->patch(Mod_Player::UpdataPetLingshi, m_onUpdate);
    _data->patch(Mod_Player::Update_Pet_Data, m_onUpdate);
    _data->patch(Mod_Player::NewItem, m_onItems);
    _data->patch(Mod_Player::UseItem, m_onItems);
  }
  _ui = std::static_pointer_cast<core::BaseSpritePane>(m_layout);
  _view->petStone()->setContent(m_layout->content());
  update();
  // Added on each show, since framePass() takes itself off the list once the pane has left the
  // stage.
  _view->addToFrameProcessList(sign(), [this] { framePass(); });
}

void MosaicView::framePass() {
  if (!m_layout || !inStage() || !m_body) {
    _view->removeFromFrameProcessList(sign());
    return;
  }
  m_body->pass(static_cast<int>(_view->time2));
}

bool MosaicView::inStage() const {
  return m_layout && m_layout->content()->parent() != nullptr;
}

void MosaicView::update() {
  if (!m_layout) return;
  // Holes go first: upateRoleList() reselects a pet at once and draws its holes from the map
  // stored here.
  m_layout->updateHoleList(_ctrl->petStoneCtrl()->getMosaicHoleList());
  std::vector<Mosaic::Pet> pets;
  const auto deploy = _ctrl->deployCtrl();
  if (deploy->ownData) {
    const auto& team = deploy->ownData->getCurrentPlayerList();
    // The first team entry is left out: a team of 4 gives the 3 entries at 1 to 3, and a team of 1
    // or 0 gives none.
    if (team.size() > 1) pets.assign(team.begin() + 1, team.end());
  }
  m_layout->upateRoleList(pets);
  updateItems();
}

void MosaicView::updateItems() {
  if (m_layout) m_layout->updateItemList(_ctrl->petStoneCtrl()->getLingShiList());
}

// petGuid points into the pane's selection, so it is used only during this call. With no pet found
// the figure leaves the canvas, and the next valid selection puts it back.
void MosaicView::onSelectRole(const std::string* petGuid) {
  if (!m_body) return;
  const auto body = m_body->content();
  const auto pet = petGuid ? character::PetData::GetPetByGUID(*petGuid) : nullptr;
  if (!pet) {
    if (body->parent()) body->parent()->removeChild(body);
    return;
  }
  m_layout->bodyCanvas()->addChild(body);
  m_body->initUrl(pet->avatarInfo.sign, scene::MapStatic::STAND);
  m_body->setDirection(1);
}

void MosaicView::onUpLevel(const std::string& petGuid, int hole, int tableId) {
  const auto& stone = items::ItemType::getItemInfoById(tableId);
  // The guid is captured by value, so the answer does not depend on the caller's string still
  // being there.
  _view->alert()->confirmYesOrNo(
      MosaicViewLang::UpLevelConfirm(items::ItemType::field(stone, "color"),
                                     items::ItemType::field(stone, "name")),
      "", "", [this, petGuid, hole, tableId](int button) {
        if (button != shell::AlertButtonType::Yes) return;
        _data->call(Mod_Player::MergeLingshi, {}, {kUpgradeInPlace, petGuid, hole, tableId});
      });
}

void MosaicView::clear() {
  core::Layout::getInstance().delLayoutObject<Mosaic>();
  _ui = std::monostate{};
  if (m_layout) {
    m_layout->clear();
    m_layout.reset();
  }
  // render() sets both listeners together, so testing one covers both.
  if (m_onUpdate) {
    _data->cancelPatch(Mod_Player::UpdataPetLingshi, m_onUpdate);
    _data->cancelPatch(Mod_Player::Update_Pet_Data, m_onUpdate);
    _data->cancelPatch(Mod_Player::NewItem, m_onItems);
    _data->cancelPatch(Mod_Player::UseItem, m_onItems);
    m_onUpdate = {};
    m_onItems = {};
  }
  // The frame callback uses m_body, so it is removed before the figure is disposed of.
  _view->removeFromFrameProcessList(sign());
  if (m_body) {
    m_body->dispose();
    m_body.reset();
  }
}

}  // namespace crafting

namespace core {

std::shared_ptr<crafting::MosaicView> View::mosaic() { return createObject<crafting::MosaicView>(); }

}  // namespace core
