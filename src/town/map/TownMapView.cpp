/*
 * Takes the player into a town: sends the entry request, loads the map info, fills the scene, then
 * connects the scene's events to dialogs, shops and mission lists. An entry runs from gotoTownAtId
 * through prepareEnterTown to RequestBaseAttrCallback, which starts loadTown; the map info then
 * passes through townInfoComplete to buildTown. The id, the visit number and m_loadStarted are
 * shared by these steps and decide which answers still count. One scene, fetched in init, serves
 * the visits in turn, so init has to run before a town is built.
 */
#include "town/map/TownMapView.h"

#include <cmath>
#include <vector>

#include "activity/ActiveShopView.h"
#include "challenge/SaoDangView.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "commerce/FamilyShopView.h"
#include "commerce/ShopView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/utils/LangManager.h"
#include "family/Family.h"
#include "familywar/FamilyGuardType.h"
#include "hud/guide/GuideView.h"
#include "launcher/InitLoadingView.h"
#include "launcher/SoundManager.h"
#include "mission/ChooseMissionView.h"
#include "mission/Mod_Mission.h"
#include "platform/core/Loop.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Sprite.h"
#include "platform/formats/Xml.h"
#include "scene/Map.h"
#include "scene/MapInfo.h"
#include "scene/MapInfoManager.h"
#include "scene/MapStatic.h"
#include "scene/NPCInfo.h"
#include "scene/PortalInfo.h"
#include "town/MapController.h"
#include "town/Mod_Town.h"
#include "town/NPCType.h"
#include "town/TownType.h"
#include "town/map/TownMap.h"
#include "town/npc/NPCDialogView.h"
#include "town/screen/ScreenView.h"

namespace town {

namespace {

constexpr const char* kRequesting = "正在请求进入城镇";
constexpr const char* kPreparing = "正在准备进入城镇所需资源";

// A design-unit attribute of a configuration row in scene pixels, cut to a whole number.
int scenePixels(const core::CustomObject::Record& row, const std::string& name) {
  const auto found = row.find(name);
  double value = 0;
  // A missing or unreadable attribute gives 0, so the figure is still placed, at that coordinate's
  // origin.
  if (found == row.end() || !platform::Xml::number(found->second, value)) return 0;
  // The cut goes toward zero: a product of 369.75 becomes 369, and -0.5 becomes 0.
  return static_cast<int>(std::trunc(value * scene::MapStatic::Scale));
}

std::string text(const core::CustomObject::Record& row, const std::string& name) {
  const auto found = row.find(name);
  return found == row.end() ? std::string() : found->second;
}

}  // namespace

TownMapView::TownMapView() : m_guideLayer(std::make_shared<platform::Sprite>()) {}

TownMapView::~TownMapView() = default;

void TownMapView::init() {
  m_town = core::Layout::getInstance().createLayoutObject<scene::Map>()->town();
  setMap(m_town);
}

void TownMapView::gotoTownAtId(int townId, bool fromWar) {
  int id = townId != 0 ? townId : ctrlPlayer()->lastTownId();
  if (id == 0) id = 1;
  _view->screen()->currentMap(std::dynamic_pointer_cast<MapViewBase>(shared_from_this()));
  // Counted up before the new request so that map info still on its way for an earlier entry is
  // dropped. If loadTown kept 3 and the player enters again, _visit is 4 and the answer for 3 no
  // longer matches.
  ++_visit;
  const auto loading = _view->getView<launcher::InitLoadingView>();
  loading->setTip(loadTip(_data->loop().getTimer()));
  loading->show();
  loading->loadingWithOutDetail(kRequesting);
  // Stored before the request because loadTown, retryEnter and inFamilyCity all read the town from
  // here.
  _id = id;
  prepareEnterTown(id, fromWar);
}

void TownMapView::prepareEnterTown(int townId, bool fromWar) {
  // Reset for each entry; left true, the own player's next arrival would be skipped in
  // RequestBaseAttrCallback and would not load the town.
  m_loadStarted = false;
  MapViewBase::prepareEnterTown(townId, fromWar);
  // Both conditions must hold for the lower cap: level 9 in the first town gives 70, while level
  // 10 there, or level 9 in another town, gives 500.
  const bool firstTown =
      TownType::getSign(townId) == FIRST_TOWN && ctrlPlayer()->level() < FIRST_TOWN_LEVEL;
  MapController::maxCount(firstTown ? FIRST_TOWN_CAP : TOWN_CAP);
}

void TownMapView::prepareEnterTownCallback() { answerEnterState(); }

void TownMapView::enterTown() {
  MapViewBase::enterTown();
  _playerInfo = ctrlPlayer()->playerInfo();
}

// Coming from a war, the town loads at once and the waiting arrivals are dropped. Otherwise the
// own GUID among the arrivals starts the load, and other players are added only while the map is
// entered.
void TownMapView::RequestBaseAttrCallback(bool fromWar) {
  const auto store = ctrlMap();
  if (fromWar) {
    ctrlPlayer()->setNewMapId(_id);
    store->entownList({});
    loadTown();
    return;
  }
  const std::string own = ctrlPlayer()->playerId();
  // The GUIDs are copied first, so the loop does not depend on the store's list staying unchanged
  // while loadTown and addPlayer run.
  std::vector<std::string> arrivals;
  for (const auto& [guid, unused] : store->entownList()) arrivals.push_back(guid);
  for (const std::string& guid : arrivals) {
    if (guid == own) {
      // The arrivals are not emptied until the map is entered, so the own GUID can turn up here
      // again during a load; it must not start a second one.
      if (m_loadStarted) continue;
      m_loadStarted = true;
      ctrlPlayer()->setNewMapId(_id);
      loadTown();
    } else if (_inMap) {
      if (const auto shown = store->showList().find(guid); shown != store->showList().end()) {
        m_town->addPlayer(shown->second);
      }
    }
  }
  // Returns before the lists are emptied, so players who arrive during loading are kept for a
  // later call.
  if (!_inMap) return;
  for (const std::string& guid : store->updateList()) {
    if (const auto shown = store->showList().find(guid); shown != store->showList().end()) {
      m_town->addPlayer(shown->second);
    }
  }
  store->entownList({});
  store->data()->updateList.clear();
}

void TownMapView::loadTown() {
  // The callback holds its own copy of the visit number, to compare with the view's current one
  // when the map info arrives.
  const std::int64_t visit = _visit;
  scene::MapInfoManager::getTownMapInfo(
      TownType::getSign(_id),
      platform::whileAlive(this,
                           [visit](TownMapView& self, const std::shared_ptr<scene::MapInfo>& info) {
                             if (self._visit == visit) self.townInfoComplete(info);
                           }));
}

void TownMapView::townInfoComplete(const std::shared_ptr<scene::MapInfo>& info) {
  _view->getView<launcher::InitLoadingView>()->loadingWithOutDetail(kPreparing);
  // Has to be set before buildTown, which reads the portals, the sound and the background address
  // from it.
  m_mapInfo = info;
  buildTown();
}

void TownMapView::buildTown() {
  _content->addChild(m_town);
  // Added after the scene so that it is drawn above it.
  _content->addChild(m_guideLayer);

  m_town->onNpcSpeak(platform::whileAlive(
      this,
      [](TownMapView& self, const std::shared_ptr<scene::NPCInfo>& npc) { self.onNpcSpeak(npc); }));
  m_town->onNpcRange(platform::whileAlive(
      this,
      [](TownMapView& self, const std::shared_ptr<scene::NPCInfo>& npc) { self.onNpcRange(npc); }));
  m_town->onPortal(platform::whileAlive(
      this, [](TownMapView& self, const std::shared_ptr<scene::PortalInfo>& portal) {
        self.onPortal(portal);
      }));
  m_town->onMapClick(platform::whileAlive(
      this, [](TownMapView& self, const std::shared_ptr<character::PlayerInfo>& record, double x,
               double y) { self.onMapClick(record, x, y); }));
  // The layer moves against the camera: with the camera at 300, 120 it sits at -300, -120, so an
  // arrow placed on it at 500, 200 appears at 200, 80.
  m_town->onUpdateXY(platform::whileAlive(this, [](TownMapView& self, int x, int y) {
    self.m_guideLayer->setX(-x);
    self.m_guideLayer->setY(-y);
  }));

  m_town->initMapinfo(*m_mapInfo);
  if (_playerInfo) m_town->addPlayer(_playerInfo);
  addNpcs();
  // Each portal is copied into a shared record of its own, so the scene can keep it after
  // m_mapInfo is replaced by the next town's.
  for (const scene::PortalInfo& portal : m_mapInfo->portals) {
    m_town->addPortal(std::make_shared<scene::PortalInfo>(portal));
  }
  checkFamilyGuard();
  enterMapComplete();
  launcher::SoundManager::playBgSound(m_mapInfo->urlSound);
  // Requested last, when the figures are placed and the entry has been reported.
  loadBackground(m_mapInfo->url);
}

void TownMapView::addNpcs() {
  for (const NPCType::Npc& row : NPCType::getNpcList(_id)) {
    auto npc = std::make_shared<scene::NPCInfo>();
    npc->id = row.id;
    npc->x = scenePixels(row.attributes, "x");
    // The scene's vertical position comes from the row's "z" attribute.
    npc->y = scenePixels(row.attributes, "z");
    npc->name = text(row.attributes, "funcName");
    npc->topIcon = text(row.attributes, "topicon");
    npc->sign = text(row.attributes, "visual");
    m_town->addNPC(npc);
  }
}

// A city id of 0 means there is none, and the first test keeps it from matching even while _id is
// 0.
bool TownMapView::inFamilyCity() const {
  const std::int64_t city = ctrlPlayer()->familyCityId();
  return city != 0 && city == _id;
}

void TownMapView::checkFamilyGuard() {
  if (!family::Family::hasFamily() || !inFamilyCity()) return;
  if (family::Family::SelfFamily()) {
    updateFamilyGuard();
    return;
  }
  // Made once and used again on later visits, so the same listener is passed with each request.
  if (!m_guardListener) {
    m_guardListener =
        platform::whileAlive(this, [](TownMapView& self) { self.updateFamilyGuard(); });
  }
  family::Family::Detail(_data->player()->roleInfo.familyid, m_guardListener);
}

void TownMapView::updateFamilyGuard() {
  // Checked again because the family's detail may arrive after the player has gone to another
  // town.
  if (!m_town || !inFamilyCity()) return;
  const auto own = family::Family::SelfFamily();
  if (!own) return;
  const auto* guard = familywar::FamilyGuardType::getFamilyGuardByLevel(own->guardLevel);
  if (guard == nullptr) return;
  auto npc = std::make_shared<scene::NPCInfo>();
  // The fixed id makes a repeated call name the same NPC instead of a further one.
  npc->id = FAMILY_GUARD_ID;
  npc->x = GUARD_X;
  npc->y = GUARD_Y;
  npc->name = guard->name;
  npc->sign = guard->sign;
  npc->topIcon = "-1";
  npc->build = true;
  m_town->addNPC(npc);
}

void TownMapView::enterMapComplete() {
  MapViewBase::enterMapComplete();
  getPlayers();
  _view->mapSwitched(TOWN);
  _view->guide()->showDelayTipWithOutView();
}

void TownMapView::onNpcSpeak(const std::shared_ptr<scene::NPCInfo>& npc) {
  const auto dialog = _view->getView<NPCDialogView>();
  // The id set here is the one onNpcRange compares with to decide whether the dialog may stay
  // open.
  dialog->npcId = npc->id;
  dialog->npcName = npc->name;
  dialog->npcSign = npc->sign;
  dialog->show();
}

// Entering the range of the NPC whose dialog was last opened changes nothing. Another NPC, or null
// for none in range, closes the dialog and the three shops: after talking to NPC 12, both NPC 15
// and null close them.
void TownMapView::onNpcRange(const std::shared_ptr<scene::NPCInfo>& npc) {
  const auto dialog = _view->getView<NPCDialogView>();
  if (npc && npc->id == dialog->npcId) return;
  if (dialog->inStage()) dialog->close();
  const std::vector<std::shared_ptr<core::SubView>> shops = {_view->shop(), _view->activeshop(),
                                                             _view->familyshop()};
  for (const auto& shop : shops) {
    if (shop->inStage()) shop->close();
  }
}

void TownMapView::onPortal(const std::shared_ptr<scene::PortalInfo>& portal) {
  // In the family city a portal leads out whatever its type, so this test comes before the switch.
  if (inFamilyCity()) {
    leaveFamilyCity();
    return;
  }
  const auto chooser = _view->chooseMission();
  switch (portal->type) {
    case scene::PortalInfo::TypeMission:
      // The normal mission list does not open over the sweep window; the player gets a tip
      // instead.
      if (_view->getView<challenge::SaoDangView>()->inStage()) {
        _view->showTip(core::LangManager::Text(SWEEP_OPEN_TEXT));
        return;
      }
      chooser->missionType = mission::ChooseMissionView::NORMAL;
      chooser->show();
      break;
    case scene::PortalInfo::TypeMissionHero:
      chooser->missionType = mission::ChooseMissionView::HERO;
      chooser->show();
      break;
    default:
      break;
  }
}

void TownMapView::leaveFamilyCity() {
  _data->cancelPatch(mission::Mod_Mission::Leave_Mission);
  // The town id is read when the answer arrives, not when the request is sent.
  m_leaveListener = platform::whileAlive(
      this, [](TownMapView& self) { self.gotoTownAtId(self.ctrlPlayer()->townId(), false); });
  _data->call(Mod_Town::LeaveFamilyCity, m_leaveListener, {});
}

void TownMapView::moveToNPCAtId(int npcId) {
  if (!inStage()) return;
  // Recorded only while the town is shown, so a refused call leaves the earlier target in
  // npcTarget.
  m_npcTarget = npcId;
  if (m_town) m_town->moveToNPCAtId(npcId);
}

void TownMapView::moveToPortal(bool hero) {
  if (inStage() && m_town) m_town->moveToPortal(hero);
}

platform::SpritePtr TownMapView::getNPCHeadIcon(int npcId) const {
  return m_town ? m_town->getNPCHeadIcon(npcId) : nullptr;
}

void TownMapView::resetNPCHead(const std::map<int, int>& marks) {
  if (inStage() && m_town) m_town->resetNPCHead(marks);
}

void TownMapView::otherVisible(bool visible) {
  // Unlike the calls around it, this one works off stage too: the choice is kept and passed to the
  // scene at once.
  m_otherVisible = visible;
  if (m_town) m_town->otherVisible(visible);
}

void TownMapView::otherCount(int count) {
  if (inStage() && m_town) m_town->otherCount(count);
}

}  // namespace town

namespace core {

std::shared_ptr<town::TownMapView> View::townMap() { return createObject<town::TownMapView>(); }

}  // namespace core
