/*
 * Assembles the game screen and hands the player to the first town. show() attaches the container,
 * prepares the HUD, then the static scene set-up and the scene views, and last asks the town map
 * for the player's town. currentMap() later swaps the layer beneath the HUD, and stopPlayerRun()
 * forwards to the view stored there.
 */
#include "town/screen/ScreenView.h"

#include "character/PlayerController.h"
#include "core/Structure.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "familywar/FamilyWarMapView.h"
#include "hud/toolbar/ToolBar.h"
#include "hud/toolbar/ToolbarView.h"
#include "mission/MissionMapView.h"
#include "platform/display/Sprite.h"
#include "scene/FramePool.h"
#include "scene/Map.h"
#include "scene/MapSprite.h"
#include "timedevent/WorldBossMapView.h"
#include "town/map/TownMapView.h"
#include "town/map/MapViewBase.h"

namespace town {

ScreenView::ScreenView() : m_container(std::make_shared<platform::Sprite>()) {}

ScreenView::~ScreenView() = default;

void ScreenView::currentMap(const std::shared_ptr<MapViewBase>& view) {
  if (m_currentMap) m_currentMap->clear();
  m_currentMap = view;
  // Index 0 keeps the scene beneath the HUD, which sits in the same container. With null no layer
  // is added, and stopPlayerRun() has nothing to act on.
  if (view) m_container->addChildAt(view->content(), 0);
}

void ScreenView::stopPlayerRun() {
  if (m_currentMap) m_currentMap->stopPlayerRun();
}

void ScreenView::show() {
  _structure->content()->addChild(m_container);
  const auto hud = _view->toolbar();
  // Only init() depends on the toolbar's asset; the HUD's content is added and positioned either
  // way.
  if (_view->hasResource(hud::ToolBar::ASSET)) hud->init();
  m_container->addChild(hud->content());
  hud->reposition();
  // The HUD shows what the player's data already holds; later details refresh it.
  hud->updatePlayerData();
  scene::Map::install();
  scene::MapSprite::initStatic();
  const std::shared_ptr<MapViewBase> views[] = {_view->townMap(), _view->missionMap(),
                                                _view->bossMap(), _view->familyWarMap()};
  for (const auto& view : views) view->init();
  scene::FramePool::startupGC();
  const auto player = _ctrl->playerCtrl();
  player->setNewMapId(player->townId());
  _view->townMap()->gotoTownAtId(player->townId(), false);
}

}  // namespace town

namespace core {

std::shared_ptr<town::ScreenView> View::screen() { return createObject<town::ScreenView>(); }

}  // namespace core
