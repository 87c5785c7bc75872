/*
 * Opens the world map window, fills it for the player and turns an arrival into a scene change.
 * show() builds at once or after the asset has loaded; build() makes a fresh World, which calls
 * back into arrived() or close(). The figure is kept between openings, while the route is emptied
 * on arrival.
 */
#include "town/world/WorldView.h"

#include <algorithm>

#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "scene/IMapInstance.h"
#include "scene/IWorldFrame.h"
#include "scene/MapStatic.h"
#include "timedevent/WorldBossMapView.h"
#include "town/map/TownMapView.h"
#include "town/TownType.h"
#include "town/screen/ScreenView.h"
#include "town/world/World.h"
#include "town/world/WorldViewLang.h"

namespace town {

void WorldView::show() {
  if (inStage()) return;
  // Paired with openEvent() in close(); the stage check above keeps a repeated show() from calling
  // it twice.
  _view->closeEvent();
  _view->screen()->stopPlayerRun();
  if (_view->hasResource(World::ASSET)) {
    build();
  } else {
    loadAssets(
        World::ASSET, [this] { build(); }, WorldViewLang::LoadAssets());
  }
}

void WorldView::build() {
  m_layout = core::Layout::getInstance().createLayoutObject<World>(false);
  _popupLayer->addView(self(), m_layout->content());
  const auto player = core::Controller::getInstance().playerCtrl();
  int current = player->townId();
  if (current == player->familyCityId()) current = player->lastTownId();
  const std::string currentSign = TownType::getSign(current);
  m_layout->defaultTown(currentSign);
  std::vector<std::string> open;
  for (const auto* town : TownType::getOpenTownList(static_cast<int>(player->level())))
    open.push_back(town->at("url"));
  // The current town may be missing from the list for the player's level; adding it keeps a
  // visible button under the marker.
  if (std::find(open.begin(), open.end(), currentSign) == open.end()) open.push_back(currentSign);
  m_layout->townOpen(open);
  m_layout->townAllowed(open);
  m_layout->onArrived([this](const std::string& sign) { arrived(sign); });
  m_layout->onClose([this] { close(); });
  // The player's record is handed over only when the figure is created; later openings reuse the
  // figure as it is.
  if (!m_figure) {
    m_figure = scene::MapStatic::mapInstance()->worldFrame();
    m_figure->playerInfo(player->playerInfo());
  }
  m_layout->updatePlayerPosition(m_figure);
  // Comes after defaultTown(), because autoTown() ignores a route whose start differs from the
  // sign set there.
  if (m_route.size() >= 2) m_layout->autoTown(m_route);
}

void WorldView::close() {
  if (m_layout) m_layout->close();
  leaveWindowLayer();
  _view->openEvent();
}

void WorldView::arrived(const std::string& sign) {
  close();
  m_route.clear();
  const int id = TownType::getIdBySign(sign);
  const auto* town = TownType::getTown(id);
  // Tested before the current-town check below, so a world-boss town goes to the boss scene
  // whatever town the player is in.
  if (town && TownType::number(*town, "type") == TownType::TYPE_WORLD_BOSS) {
    _view->bossMap()->gotoBossTown(id);
    return;
  }
  const auto player = core::Controller::getInstance().playerCtrl();
  // For the town the player is already in, closing the map is enough. From the family city the
  // marker stands on the last town, whose id differs, so a tap on it does enter that town.
  if (id == player->townId()) return;
  _view->townMap()->gotoTownAtId(id, false);
}

void WorldView::autoEnterTown(int startTownId, int targetTownId) {
  const auto player = core::Controller::getInstance().playerCtrl();
  // build() replaces the family city in the same way; without this the route's start would not
  // match the marker's town.
  if (startTownId == player->familyCityId()) startTownId = player->lastTownId();
  if (targetTownId == player->familyCityId()) {
    _view->townMap()->gotoTownAtId(targetTownId, false);
    return;
  }
  m_route.push_back(TownType::getSign(startTownId));
  m_route.push_back(TownType::getSign(targetTownId));
  show();
}

}  // namespace town

namespace core {

std::shared_ptr<town::WorldView> View::world() { return createObject<town::WorldView>(); }

}  // namespace core
