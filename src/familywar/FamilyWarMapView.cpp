/*
 * Takes the player into the family war, keeps the scene and its panel in step with the server's
 * pushes, and brings the player back to town. Entry is a chain of answers: enter-scene, town
 * entry, family list, mission data, map info and files, ending in enterMapComplete. During the war
 * the scene reports an engagement to onWar, fightCallback opens the battle and warClose ends it.
 * The steps share a few flags: m_entering bars a second entry, _visit tells a late load from a
 * current one, and _warDataRequested, _inWar and _warOver hold the reward text back while a battle
 * is pending or showing.
 */
#include "familywar/FamilyWarMapView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/MonsterType.h"
#include "battle/view/FamilyWarView.h"
#include "battle/view/WarView.h"
#include "battle/view/WorldBossWarView.h"
#include "character/PlayerController.h"
#include "character/PlayerInfo.h"
#include "character/PlayerRoleInfo.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/protocols/ActionRecord.h"
#include "core/utils/HtmlText.h"
#include "familywar/FamilyWarController.h"
#include "familywar/FamilyWarMap.h"
#include "familywar/FamilyWarMapViewLang.h"
#include "familywar/FamilyWarMsg.h"
#include "familywar/Mod_FamilyWar.h"
#include "launcher/File.h"
#include "launcher/InitLoadingView.h"
#include "launcher/ListProgress.h"
#include "launcher/SoundManager.h"
#include "mission/MissionController.h"
#include "mission/MissionTemplate.h"
#include "mission/MissionType.h"
#include "mission/Mod_Mission.h"
#include "platform/core/Loop.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Sprite.h"
#include "platform/text/HtmlEscape.h"
#include "scene/Map.h"
#include "scene/MapInfo.h"
#include "scene/MapInfoManager.h"
#include "scene/MapStatic.h"
#include "scene/MonsterInfo.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/TipType.h"
#include "timedevent/Mod_Boss.h"
#include "timedevent/WorldBossData.h"
#include "timedevent/WorldBossMapController.h"
#include "timedevent/WorldBossMapViewLang.h"
#include "town/MapController.h"
#include "town/Mod_Town.h"
#include "town/map/TownMapView.h"
#include "town/screen/ScreenView.h"
#include "ui/CustomMouseCursor.h"

namespace familywar {

namespace {

constexpr std::uint32_t kPriceColour = 0xFFF200;
// The sides as FamilyWarMap's WarSide::position has them; getFamilyBossInfo is asked with the same
// values.
constexpr int kLeft = -1;
constexpr int kRight = 1;

// A template coordinate (design units) in scene pixels, cut to a whole number.
int scenePixels(int designUnits) {
  // The cut goes toward zero, not down: at a scale of 0.75, 650 units make 487.5 and give 487, and
  // -650 units give -487.
  return static_cast<int>(std::trunc(designUnits * scene::MapStatic::Scale));
}

}  // namespace

FamilyWarMapView::FamilyWarMapView() = default;

FamilyWarMapView::~FamilyWarMapView() = default;

// The same scene object goes to the base through setMap and stays in _familyWarMap for the calls
// that only this scene has.
void FamilyWarMapView::init() {
  _familyWarMap = core::Layout::getInstance().createLayoutObject<scene::Map>()->familyWar();
  setMap(_familyWarMap);
  _monsterList.clear();
}

// --- Entry

void FamilyWarMapView::create() {
  // The flag stays up from here until enterMapComplete or a failed entry's exit, so repeated calls
  // during a slow load do nothing.
  if (m_entering) return;
  const int town = ctrlPlayer()->townId();
  m_prepareListener =
      platform::whileAlive(this, [](FamilyWarMapView& self) { self.prepareEnterSceneCallback(); });
  if (!_ctrl->familyWarCtrl()->prepareEnterScene(town, m_prepareListener)) return;
  m_entering = true;
  // Remembered before anything switches: a refused town entry goes back to the town that was on
  // show at this point.
  m_townLeft = _view->townMap()->id();
}

void FamilyWarMapView::prepareEnterSceneCallback() {
  _data->cancelPatch(Mod_FamilyWar::PREPARE_ENTER_SCENE, m_prepareListener);
  const auto war = _ctrl->familyWarCtrl();
  if (war->result() != mission::Mod_Mission::SUCCESS) {
    m_entering = false;
    _view->showTip(FamilyWarMapViewLang::IntoFails());
    return;
  }
  const int sceneId = war->familyWarSceneId();
  _id = ctrlPlayer()->townId();
  _view->screen()->currentMap(std::dynamic_pointer_cast<MapViewBase>(shared_from_this()));
  // From here on, answers to the mission data and map info loads of an earlier visit no longer
  // match and are dropped.
  ++_visit;
  _inWar = false;
  _warOver = false;
  _warDataRequested = false;
  _familyInited = false;
  _onLoadMapResource = false;
  _requested = false;
  _inStageTipTitle = FamilyWarMapViewLang::inFactionWar();
  _inStageTipContent.clear();
  const auto loading = _view->getView<launcher::InitLoadingView>();
  loading->setTip(loadTip(_data->loop().getTimer()));
  loading->show();
  loading->loadingWithOutDetail(ENTERING);

  // The old handles must be cancelled before the members below are overwritten, as cancelPatch
  // needs the very listener that was patched.
  removeSceneListeners();
  m_bossListener =
      platform::whileAlive(this, [](FamilyWarMapView& self) { self.updateBossInfo(); });
  m_warTimeListener =
      platform::whileAlive(this, [](FamilyWarMapView& self) { self.updateWarTime(); });
  m_rebirthListener =
      platform::whileAlive(this, [](FamilyWarMapView& self) { self.updateRebirth(); });
  m_fightListener =
      platform::whileAlive(this, [](FamilyWarMapView& self) { self.fightCallback(); });
  m_rewardListener = platform::whileAlive(this, [](FamilyWarMapView& self) { self.rewardStep(); });
  // Patched before the town entry, so pushes that come during loading are heard. Until the panel
  // exists, updateBossInfo and updateWarTime return at once; filesLoaded calls both again when it
  // has made the panel.
  _data->patch(Mod_FamilyWar::BOSS_INFO, m_bossListener);
  _data->patch(Mod_FamilyWar::WAR_TIME, m_warTimeListener);
  _data->patch(timedevent::Mod_Boss::PLAYER_DEATH_REBIRTH, m_rebirthListener);
  _data->patch(mission::Mod_Mission::Fight_Monster, m_fightListener);
  _data->patch(Mod_FamilyWar::FAMILY_WAR_REWARD, m_rewardListener);
  prepareEnterTown(sceneId, false);
  town::MapController::maxCount(SHOWN_PLAYERS);
}

void FamilyWarMapView::retryEnter() {
  prepareEnterTown(_ctrl->familyWarCtrl()->familyWarSceneId(), false);
}

void FamilyWarMapView::prepareEnterTownCallback() {
  answerEnterState(platform::whileAlive(this, [](FamilyWarMapView& self) {
    self.m_entering = false;
    self._view->getView<launcher::InitLoadingView>()->close();
    self.removeSceneListeners();
    self._view->townMap()->gotoTownAtId(self.m_townLeft, false);
  }));
}

void FamilyWarMapView::enterTown() {
  MapViewBase::enterTown();
  // Kept for filesLoaded, which puts the own player into the scene itself, once the two sides are
  // known.
  _playerInfo = ctrlPlayer()->playerInfo();
}

// Before the entry is complete, the first call asks for the family list and further calls wait for
// it through _requested. Once _familyInited is set, each call goes straight to playerStep.
void FamilyWarMapView::RequestBaseAttrCallback(bool) {
  if (_familyInited) {
    playerStep();
    return;
  }
  if (_requested) return;
  _requested = true;
  m_familyListListener =
      platform::whileAlive(this, [](FamilyWarMapView& self) { self.familyListCallback(); });
  _data->call(Mod_FamilyWar::FAMILY_LIST, m_familyListListener,
              {_ctrl->familyWarCtrl()->familyWarSceneId()});
}

void FamilyWarMapView::familyListCallback() {
  _data->cancelPatch(Mod_FamilyWar::FAMILY_LIST, m_familyListListener);
  playerStep();
}

// Works through the store's arrivals in two roles. During entry, finding the own player starts the
// mission data load; once in the map, the others are added to the scene. While that load runs,
// _onLoadMapResource turns further calls away, and enterMapComplete lowers it.
void FamilyWarMapView::playerStep() {
  if (_onLoadMapResource) return;
  const auto store = ctrlMap();
  const std::string own = ctrlPlayer()->playerId();
  std::vector<std::string> arrivals;
  // The GUIDs are copied first, so the loop does not walk the store's own list while the calls
  // inside it run.
  for (const auto& [guid, unused] : store->entownList()) arrivals.push_back(guid);
  for (const std::string& guid : arrivals) {
    if (guid == own) {
      ctrlPlayer()->setNewMapId(_id);
      _onLoadMapResource = true;
      _view->war()->missionId = _id;
      // Both answers carry this visit's number. If visit 3 is given up and visit 4 begins, a late
      // answer for 3 finds _visit at 4 and does nothing.
      const std::int64_t visit = _visit;
      mission::MissionType::loadMissionData(
          _id,
          platform::whileAlive(this,
                               [visit](FamilyWarMapView& self) {
                                 if (self._visit == visit) self.parseMissionData();
                               }),
          platform::whileAlive(this, [visit](FamilyWarMapView& self) {
            if (self._visit == visit) self.stopEntry(FamilyWarMapViewLang::IntoFails());
          }));
    } else if (_inMap) {
      if (const auto shown = store->showList().find(guid); shown != store->showList().end()) {
        _familyWarMap->addPlayer(shown->second);
      }
    }
  }
  // Changed records go through addPlayer too, provided they are still in the show list. Both lists
  // are then emptied so that nobody is handled twice; outside the map they are left as they are,
  // and arrivals wait for a later call.
  if (_inMap) {
    for (const std::string& guid : store->updateList()) {
      if (const auto shown = store->showList().find(guid); shown != store->showList().end()) {
        _familyWarMap->addPlayer(shown->second);
      }
    }
    store->entownList({});
    store->data()->updateList.clear();
  }
  updateMemberCounts();
}

// Builds the guardians from the template's placements and the server's boss records, then asks for
// the map info. A mission without scenes leaves the list empty, and the entry goes on without
// guardians.
void FamilyWarMapView::parseMissionData() {
  const auto war = _ctrl->familyWarCtrl();
  _monsterList.clear();
  const auto& scenes = mission::MissionType::getSences(_id);
  if (!scenes.empty()) {
    // The first placement takes the left boss record and each later one the right: three
    // placements would get -1, 1, 1.
    int position = kLeft;
    for (const mission::MissionTemplate::MonsterPlacement& placed : scenes.front().monsters) {
      auto guardian = std::make_shared<scene::MonsterInfo>();
      guardian->x = scenePixels(placed.position_x);
      guardian->y = scenePixels(placed.position_y);
      guardian->position = position;
      guardian->isBoss = true;
      // A side without its boss record keeps no id: its guardian is not placed.
      if (const BossRecord* boss = war->getFamilyBossInfo(position)) {
        const std::string table = std::to_string(boss->tableId);
        guardian->id = boss->guid;
        guardian->sign = battle::MonsterType::getMonsterSign(table);
        guardian->name = placed.monster_name + GUARDIAN_LEVEL +
                         std::to_string(battle::MonsterType::getMonsterLevelById(table));
      }
      _monsterList.push_back(std::move(guardian));
      position = kRight;
    }
  }
  // filesLoaded reads entry 0 as the left guardian and entry 1 as the right, so the list must run
  // from small x to large. Equal x values keep the template's order.
  std::stable_sort(_monsterList.begin(), _monsterList.end(),
                   [](const auto& a, const auto& b) { return a->x < b->x; });
  const std::int64_t visit = _visit;
  scene::MapInfoManager::getMissionMapInfo(
      _id, 0,
      platform::whileAlive(
          this,
          [visit](FamilyWarMapView& self, const std::shared_ptr<scene::MapInfo>& info) {
            if (self._visit == visit) self.loadResources(info);
          }),
      platform::whileAlive(this, [visit](FamilyWarMapView& self, const std::string&) {
        if (self._visit == visit) self.stopEntry(FamilyWarMapViewLang::IntoFails());
      }));
}

void FamilyWarMapView::loadResources(const std::shared_ptr<scene::MapInfo>& info) {
  _mapInfo = info;
  // The order is a contract with filesLoaded, which takes files off the back: battle resources
  // first, then the mini map, then the panel's asset if there is no panel yet. With 5 battle
  // files, a first load asks for 7 and a load with the panel in place for 6.
  std::vector<std::string> urls = _view->war()->getResourcesUrl();
  urls.push_back(info->urlMini);
  if (!_familyMapMsg) urls.push_back(_view->getAssetsUrl(FamilyWarMsg::ASSET));
  loadSceneFiles(
      urls, ENTERING,
      platform::whileAlive(this,
                           [](FamilyWarMapView& self, std::vector<launcher::FilePtr> files) {
                             self.filesLoaded(std::move(files));
                           }),
      platform::whileAlive(this, [](FamilyWarMapView& self, int) {
        self.stopEntry(FamilyWarMapViewLang::IntoFails());
      }));
}

void FamilyWarMapView::filesLoaded(std::vector<launcher::FilePtr> files) {
  // True under the same condition that made loadResources append the panel's asset, so the last
  // file is the panel's. Without this test the mini map would be taken for it.
  const bool hudMade = !_familyMapMsg && !files.empty();
  if (hudMade) {
    _view->addResource(FamilyWarMsg::ASSET, files.back());
    files.pop_back();
    _familyMapMsg = std::make_shared<FamilyWarMsg>();
    updateBossInfo();
  }
  launcher::FilePtr mini;
  if (!files.empty()) {
    mini = files.back();
    files.pop_back();
  }
  // The scene goes in before the panel, which therefore lies above it.
  _content->addChild(_familyWarMap);
  if (_familyMapMsg) {
    if (const auto hud = _familyMapMsg->content()) _content->addChild(hud);
    _familyMapMsg->onCancel(
        platform::whileAlive(this, [](FamilyWarMapView& self) { self.onCancel(); }));
  }
  _view->war()->resourcesLoaded(files);
  if (mini && mini->bitmap()) _familyWarMap->backMini(mini->bitmap());
  _familyWarMap->onWar(platform::whileAlive(
      this,
      [](FamilyWarMapView& self, const std::string& guid, int kind) { self.onWar(guid, kind); }));
  _familyWarMap->onFuHuo(
      platform::whileAlive(this, [](FamilyWarMapView& self) { self.onFuHuo(); }));
  // The order matters: the scene has no sides until initFamilyList, so the own player and the
  // guardians, who belong to a side, come after it.
  _familyWarMap->initMapinfo(*_mapInfo);
  _familyWarMap->initFamilyList(_ctrl->familyWarCtrl()->familyList());
  if (_playerInfo) _familyWarMap->addPlayer(_playerInfo);
  // An empty id marks a guardian whose boss record was not there; it is not placed.
  if (!_monsterList.empty() && !_monsterList[0]->id.empty()) {
    _familyWarMap->addLeftBoss(_monsterList[0]);
  }
  if (_monsterList.size() > 1 && !_monsterList[1]->id.empty()) {
    _familyWarMap->addRightBoss(_monsterList[1]);
  }
  loadBackground(_mapInfo->url);
  launcher::SoundManager::playBgSound(_mapInfo->urlSound);
  enterMapComplete();
  // A new panel has missed the earlier time pushes and counts. They are applied here, after the
  // scene is set up, because updateWarTime may start the war in it and the counts are read from
  // it.
  if (hudMade) {
    updateWarTime();
    updateMemberCounts();
  }
}

void FamilyWarMapView::enterMapComplete() {
  MapViewBase::enterMapComplete();
  getPlayers();
  _view->mapSwitched(FACTION_WAR);
  _inWar = false;
  _onLoadMapResource = false;
  // Opens the gate for onWar, which ignores engagements until now, and lets
  // RequestBaseAttrCallback skip the family list.
  _familyInited = true;
  _requested = false;
  m_entering = false;
}

// Ends a failed load. The entry flag falls only when the player has answered the message, so
// create stays barred while it shows; leave then also tells the server.
void FamilyWarMapView::stopEntry(const std::string& message) {
  _view->getView<launcher::InitLoadingView>()->close();
  _view->alert()->confirm(message, platform::whileAlive(this, [](FamilyWarMapView& self, unsigned) {
                            self.m_entering = false;
                            self.leave();
                          }));
}

// The numbers come from the scene's own side lists, so this has to run after players were added.
void FamilyWarMapView::updateMemberCounts() {
  if (!_familyMapMsg) return;
  _familyMapMsg->leftNum(_familyWarMap->leftNum());
  _familyMapMsg->rightNum(_familyWarMap->rightNum());
}

// --- Pushes and engagements

void FamilyWarMapView::updateBossInfo() {
  if (!_familyMapMsg) return;
  const auto war = _ctrl->familyWarCtrl();
  if (const BossRecord* left = war->getFamilyBossInfo(kLeft)) {
    _familyMapMsg->leftName(left->name);
    _familyMapMsg->leftLevel(left->level);
    _familyMapMsg->updateLeftGuard(left->hp, left->maxHp);
    // A guardian without hit points falls in the scene at once. If the own player is in a battle,
    // _warOver makes warClose look for the reward; otherwise the reward's own push starts
    // rewardStep.
    if (left->hp <= 0) {
      _familyWarMap->leftBossKill();
      if (_inWar) _warOver = true;
    }
  }
  if (const BossRecord* right = war->getFamilyBossInfo(kRight)) {
    _familyMapMsg->rightName(right->name);
    _familyMapMsg->rightLevel(std::to_string(right->level));
    _familyMapMsg->updateRightGuard(right->hp, right->maxHp);
    if (right->hp <= 0) {
      _familyWarMap->rightBossKill();
      if (_inWar) _warOver = true;
    }
  }
}

void FamilyWarMapView::updateWarTime() {
  if (!_familyMapMsg) return;
  const auto& war = _ctrl->familyWarCtrl()->ownData;
  const int prepare = war->warPrepareTime();
  const int left = war->warLeftTime();
  // A preparation time of 30 shows a wait of 30. At 0 the war starts and the panel shows the time
  // left; with 0 left as well, the scene is started and then stopped. A negative preparation time
  // changes nothing.
  if (prepare == 0) {
    _familyWarMap->startFamilyWar();
    _familyMapMsg->toWar(left);
    if (left == 0) _familyWarMap->stop();
  } else if (prepare > 0) {
    _familyMapMsg->toWait(prepare);
  }
}

// Serves both the death countdown and the revive, told apart by the time left. The record is
// changed first, because updatePlayerState gets just the id.
void FamilyWarMapView::updateRebirth() {
  const auto own = ctrlPlayer()->playerInfo();
  if (!own) return;
  const std::int64_t left = _ctrl->worldBossMapCtrl()->worldboss()->rebithTime();
  if (left <= 0) {
    _view->worldBossWar()->opened(false);
    _view->showTip(timedevent::WorldBossMapViewLang::ResetSuccess(), std::nullopt,
                   shell::TipType::SUCCESS);
    own->warState = 0;
    own->deadState = 0;
  } else {
    // Stored as a moment on the loop's timer, not as a duration: with the timer at 100000 and
    // 15000 left, it becomes 115000.
    own->fuhuoCdTime = _data->loop().getTimer() + left;
  }
  _familyWarMap->updatePlayerState(own->id);
}

void FamilyWarMapView::onWar(const std::string& guid, int kind) {
  if (!_familyInited) return;
  // The request knows two kinds: 0 stays 0, and any other value goes out as 1.
  const int objectKind = kind == 0 ? 0 : 1;
  // A request that did not go out waits for no report.
  if (_data->call(mission::Mod_Mission::Fight_Monster, m_fightListener,
                  {core::Value(objectKind), core::Value(guid)}) == core::CallResult::Sent) {
    _warDataRequested = true;
  }
}

void FamilyWarMapView::fightCallback() {
  // Another feature's fight, or a report that comes while a battle shows, opens nothing.
  if (!_warDataRequested) return;
  // Lowered before the battle test, so one request opens at most one battle, and a report that
  // comes during a battle still uses it up.
  _warDataRequested = false;
  if (_inWar) return;
  _inWar = true;
  const auto launcher = _view->familyWar();
  launcher->warData = _ctrl->missionCtrl()->warData();
  launcher->onClose =
      platform::whileAlive(this, [](FamilyWarMapView& self, bool) { self.warClose(); });
  launcher->show();
  closePractice(true);
  _familyWarMap->stop();
  ui::CustomMouseCursor::hideMouseCursor(ui::CustomMouseCursor::Map2Cursor);
  ui::CustomMouseCursor::show();
}

void FamilyWarMapView::warClose() {
  _inWar = false;
  // A war that ended during the battle could not show its reward then; it is tried again here.
  if (_warOver) rewardStep();
}

void FamilyWarMapView::rewardStep() {
  _warOver = true;
  // With a request out or a battle on screen, just _warOver is kept, and warClose comes back here.
  // An absent or empty reward shows nothing, and the player stays in the scene.
  if (_warDataRequested || _inWar) return;
  const auto& reward = _ctrl->familyWarCtrl()->ownData->reward();
  if (!reward || reward->empty()) return;
  _view->alert()->confirm(
      platform::escapeHtml(*reward),
      platform::whileAlive(this, [](FamilyWarMapView& self, unsigned) { self.leave(); }));
}

void FamilyWarMapView::onFuHuo() {
  const std::string price = core::HtmlText::format(
      std::to_string(REVIVE_COST) + timedevent::WorldBossMapViewLang::Ingot(), 12, kPriceColour);
  // The key carries the player's name, so players with different names do not share it.
  checkBoxSelect(REVIVE_KEY + ctrlPlayer()->name(),
                 timedevent::WorldBossMapViewLang::ReviveAsk(price),
                 platform::whileAlive(this, [](FamilyWarMapView& self) { self.revive(); }));
}

void FamilyWarMapView::revive() {
  const character::PlayerRoleInfo* role = ctrlPlayer()->roleInfo();
  // A missing role counts as too little gold; exactly REVIVE_COST is enough.
  if (role == nullptr || role->gold < REVIVE_COST) {
    _view->showTip(timedevent::WorldBossMapViewLang::IngotLess());
    return;
  }
  // No listener goes along: updateRebirth, patched on this record at entry, takes up the result.
  _data->call(timedevent::Mod_Boss::PLAYER_DEATH_REBIRTH, {}, {});
}

// --- Leaving

void FamilyWarMapView::onCancel() {
  // Any answer but Yes leaves the player in the war.
  _view->alert()->confirmYesOrNo(
      FamilyWarMapViewLang::LEAVE_WAR_CONFIRM(), "", "",
      platform::whileAlive(this, [](FamilyWarMapView& self, unsigned button) {
        if (button == shell::AlertButtonType::Yes) self.leave();
      }));
}

void FamilyWarMapView::leave() {
  // Pushes are cut off before the server is told, so none of them acts on a scene that is being
  // left.
  removeSceneListeners();
  // Given no listener, this cancels every listener of the record.
  _data->cancelPatch(town::Mod_Town::LeaveFamilyCity);
  m_leaveListener =
      platform::whileAlive(this, [](FamilyWarMapView& self) { self.leaveCallback(); });
  _data->call(mission::Mod_Mission::Leave_Mission, m_leaveListener, {});
}

void FamilyWarMapView::leaveCallback() {
  _data->cancelPatch(mission::Mod_Mission::Leave_Mission, m_leaveListener);
  // With these flags down, onWar and fightCallback do nothing, and the next entry asks for the
  // family list again.
  _familyInited = false;
  _requested = false;
  _warDataRequested = false;
  _ctrl->familyWarCtrl()->clear();
  _view->townMap()->gotoTownAtId(ctrlPlayer()->townId(), false);
}

void FamilyWarMapView::removeSceneListeners() {
  // Pairs each record with a pointer to the member, so the handle cancelled is the one held at the
  // time of the call. A listener newly patched at entry needs its row here, or it outlives the
  // visit.
  const std::pair<const core::ActionRecord*, const core::DataListener*> own[] = {
      {&Mod_FamilyWar::BOSS_INFO, &m_bossListener},
      {&Mod_FamilyWar::WAR_TIME, &m_warTimeListener},
      {&timedevent::Mod_Boss::PLAYER_DEATH_REBIRTH, &m_rebirthListener},
      {&mission::Mod_Mission::Fight_Monster, &m_fightListener},
      {&Mod_FamilyWar::FAMILY_WAR_REWARD, &m_rewardListener}};
  // An empty listener would cancel every listener of its record.
  for (const auto& [record, listener] : own) {
    if (*listener) _data->cancelPatch(*record, *listener);
  }
}

void FamilyWarMapView::clear() {
  removeSceneListeners();
  // The member is null before the panel is reset, so the update methods return early from here on.
  // It also makes the next loadResources ask for the panel's asset again.
  if (const auto hud = std::exchange(_familyMapMsg, nullptr)) {
    hud->reset();
    if (const auto content = hud->content(); content && content->parent()) {
      content->parent()->removeChild(content);
    }
  }
  MapViewBase::clear();
}

}  // namespace familywar

namespace core {

std::shared_ptr<familywar::FamilyWarMapView> View::familyWarMap() {
  return createObject<familywar::FamilyWarMapView>();
}

}  // namespace core
