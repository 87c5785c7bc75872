/*
 * Takes a mission run from the request to the way back to town. The create and enter replies, the
 * mission template, the map info and the battle files are awaited one after another through
 * callbacks. Then the map reports contacts, the war view reports how a battle ended, and warToNext
 * drops the beaten monster until the reward and the chest lead to leaveMission. _visit numbers the
 * runs so that late loads of an older one do nothing. While monsters are left, the front of
 * _monsterList, _monsterInfo and the map's current monster have to be the same one.
 */
#include "mission/MissionMapView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "battle/MonsterType.h"
#include "battle/view/WarView.h"
#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/PlayerInfo.h"
#include "core/OperatorResult.h"
#include "core/OperatorTipLang.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/DelayType.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "launcher/Config.h"
#include "launcher/File.h"
#include "launcher/InitLoadingView.h"
#include "launcher/ListProgress.h"
#include "launcher/SoundManager.h"
#include "mission/DramView.h"
#include "mission/MissionController.h"
#include "mission/MissionMap.h"
#include "mission/MissionType.h"
#include "mission/Mod_Mission.h"
#include "mission/drama/DramaLevelTenView.h"
#include "mission/reward/MCBox.h"
#include "mission/reward/MissionChest.h"
#include "mission/reward/MissionGet.h"
#include "mission/reward/MissionRewardView.h"
#include "mission/reward/MissionRewardViewLang.h"
#include "platform/core/Loop.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/system/Memory.h"
#include "scene/FramePool.h"
#include "scene/Map.h"
#include "scene/MapInfo.h"
#include "scene/MapInfoManager.h"
#include "scene/MapStatic.h"
#include "scene/MonsterInfo.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/Tip.h"
#include "shell/tip/TipType.h"
#include "town/Mod_Town.h"
#include "town/map/TownMapView.h"
#include "town/screen/ScreenView.h"
#include "ui/CustomMouseCursor.h"

namespace mission {

namespace {

// The delayed notices that a battle's end releases.
const std::vector<std::string>& battleNotices() {
  static const std::vector<std::string> keys{
      core::DelayType::LevelUp, core::DelayType::BuildLevelUp, core::DelayType::ScienceLevelUp};
  return keys;
}

// The pending drama of the monster, taken out of the table; 0 for none.
int takeDrama(std::map<std::string, int>& table, const std::string& id) {
  // Taking it sets the entry to 0, so a drama plays once: after a lost fight, the next contact
  // goes straight into battle. The table entry itself stays.
  const auto found = table.find(id);
  if (found == table.end()) return 0;
  return std::exchange(found->second, 0);
}

// A template coordinate (design units) in scene pixels, cut to a whole number.
int scenePixels(int designUnits) {
  // At a Scale of 1.5, 101 becomes 151.5 and is cut to 151.
  return static_cast<int>(std::trunc(designUnits * scene::MapStatic::Scale));
}

}  // namespace

MissionMapView::MissionMapView() = default;

MissionMapView::~MissionMapView() {
  core::OperatorResult::cancelPatchOperation(core::OperatorResult::SCENE_OPERATOR_FAIL_ACTIONPOINT,
                                             m_noPointsCallback);
  core::OperatorResult::cancelPatchOperation(core::OperatorResult::PACK_FULL, m_fallCallback);
  core::OperatorResult::cancelPatchOperation(core::OperatorResult::PACK_NOT_ENOUGH, m_fallCallback);
}

void MissionMapView::init() {
  _missionMap = core::Layout::getInstance().createLayoutObject<scene::Map>()->mission();
  setMap(_missionMap);
}

void MissionMapView::gotoMissionAtId(int missionId, int townId) {
  // Passing 0 repeats the mission chosen last.
  if (missionId != 0) _id = missionId;
  _playerInfo = ctrlPlayer()->playerInfo();
  showLoading();
  core::OperatorResult::cancelPatchOperation(core::OperatorResult::SCENE_OPERATOR_FAIL_ACTIONPOINT,
                                             m_noPointsCallback);
  // Registered for the refusal over action points: it takes itself off again and closes the
  // loading view. The member keeps the callback, since cancelling needs the same one that was
  // registered.
  m_noPointsCallback = platform::whileAlive(this, [](MissionMapView& self) {
    core::OperatorResult::cancelPatchOperation(
        core::OperatorResult::SCENE_OPERATOR_FAIL_ACTIONPOINT, self.m_noPointsCallback);
    self.closeLoading();
  });
  core::OperatorResult::patchOperation(core::OperatorResult::SCENE_OPERATOR_FAIL_ACTIONPOINT,
                                       m_noPointsCallback);
  // Has to be set before anything is sent: enterMissionCallback compares it with _id to recognise
  // its own run.
  _ctrl->missionCtrl()->missionId(_id);
  createMission(townId);
}

void MissionMapView::createMission(int townId) {
  // -1 stands for the player's own town; after that, both ids must be at least 1.
  const int town = townId == -1 ? ctrlPlayer()->townId() : townId;
  if (_id < 1 || town < 1) {
    // Nothing is sent for ids the server cannot know.
    stopRun(BAD_IDS + std::to_string(_id) + ",townId=" + std::to_string(town), false);
    return;
  }
  _data->cancelPatch(Mod_Mission::Create_Mission);
  // The callback is wrapped in whileAlive, since a reply can come after the view is gone.
  m_createCallback =
      platform::whileAlive(this, [](MissionMapView& self) { self.createMissionCallback(); });
  _ctrl->missionCtrl()->createMission(_id, town, m_createCallback);
}

void MissionMapView::createMissionCallback() {
  _data->cancelPatch(Mod_Mission::Create_Mission, m_createCallback);
  const int result = _ctrl->missionCtrl()->result();
  if (result != Mod_Mission::SUCCESS) {
    stopRun(refusal(result, CANNOT_ENTER), false);
    return;
  }
  enterMission();
}

void MissionMapView::enterMission() {
  _data->cancelPatch(character::Mod_Player::Prepare_Enter_TOWN);
  _data->cancelPatch(town::Mod_Town::RequestBaseAttr);
  // No other player is shown in a mission scene.
  _inMap = false;
  _data->cancelPatch(Mod_Mission::Enter_Mission);
  m_enterCallback =
      platform::whileAlive(this, [](MissionMapView& self) { self.enterMissionCallback(); });
  const auto own = ctrlPlayer()->playerInfo();
  const float x = own ? static_cast<float>(own->x()) : 0;
  const float y = own ? static_cast<float>(own->y()) : 0;
  _ctrl->missionCtrl()->enterMission(x, y, m_enterCallback);
}

void MissionMapView::enterMissionCallback() {
  _data->cancelPatch(Mod_Mission::Enter_Mission, m_enterCallback);
  const auto missions = _ctrl->missionCtrl();
  if (missions->result() != Mod_Mission::SUCCESS) {
    closeLoading();
    _view->showTip(refusal(missions->result(), NO_POWER), std::nullopt, shell::TipType::TIP);
    return;
  }
  // The controller has meanwhile been given another mission, so this reply is not for the run in
  // _id.
  if (missions->missionId() != _id) return;
  const int id = _id;
  // Load callbacks carry the number they started with: one from visit 3 that arrives during visit
  // 4 compares 3 with 4 and does nothing.
  const std::int64_t visit = ++_visit;
  MissionType::loadMissionData(id,
                               platform::whileAlive(this,
                                                    [visit](MissionMapView& self) {
                                                      if (self._visit == visit)
                                                        self.parseMissionData();
                                                    }),
                               platform::whileAlive(this, [visit](MissionMapView& self) {
                                 // From here on the mission is entered, so a failure has to send
                                 // the leave request too; hence true.
                                 if (self._visit == visit) self.stopRun(CANNOT_ENTER, true);
                               }));
}

void MissionMapView::parseMissionData() {
  _view->screen()->currentMap(std::dynamic_pointer_cast<MapViewBase>(shared_from_this()));
  showLoading();
  _monsterList.clear();
  _dramaList1.clear();
  _dramaList2.clear();
  // A mission passed before plays no drama.
  const bool dramas = !_ctrl->missionCtrl()->isPass();
  const auto drama = _view->drama();
  const MissionTemplate::MissionInfo opening = MissionType::getMissionInfo(_id);
  _dramaId = 0;
  if (dramas && opening.video_id != 0 && !opening.video_file.empty()) {
    _dramaId = opening.video_id;
    drama->init(_dramaId, opening.video_file);
  }
  const auto& scenes = MissionType::getSences(_id);
  // Monsters come from the first scene of the template; a mission without scenes gets an empty
  // list, and warStart then returns without a battle.
  if (!scenes.empty()) {
    for (const MissionTemplate::MonsterPlacement& placed : scenes.front().monsters) {
      auto monster = std::make_shared<scene::MonsterInfo>();
      monster->x = scenePixels(placed.position_x);
      monster->y = scenePixels(placed.position_y);
      monster->id = std::to_string(placed.id);
      monster->name = placed.monster_name;
      monster->sign = placed.monster_sign;
      monster->sayMsg = battle::MonsterType::words(monster->id);
      // Both tables get an entry of 0 first; it stays 0 when there is no file or the mission was
      // passed before, which takeDrama reports as no drama.
      _dramaList1[monster->id] = 0;
      _dramaList2[monster->id] = 0;
      if (dramas && !placed.start_video_file.empty()) {
        _dramaList1[monster->id] = placed.start_video_id;
        drama->init(placed.start_video_id, placed.start_video_file);
      }
      if (dramas && !placed.end_video_file.empty()) {
        _dramaList2[monster->id] = placed.end_video_id;
        drama->init(placed.end_video_id, placed.end_video_file);
      }
      _monsterList.push_back(std::move(monster));
    }
  }
  // Fight order is from left to right, the way the walking limit opens. Equal x keep the
  // template's order: 900, 400, 900 becomes 400, the first 900, the second 900. addMonsters relies
  // on this order and does not sort.
  std::stable_sort(_monsterList.begin(), _monsterList.end(),
                   [](const auto& a, const auto& b) { return a->x < b->x; });
  _monsterInfo = _monsterList.empty() ? nullptr : _monsterList.front();
  const std::int64_t visit = _visit;
  scene::MapInfoManager::getMissionMapInfo(
      _id, 0,
      platform::whileAlive(
          this,
          [visit](MissionMapView& self, const std::shared_ptr<scene::MapInfo>& info) {
            if (self._visit == visit) self.loadResources(info);
          }),
      platform::whileAlive(this, [visit](MissionMapView& self, const std::string&) {
        if (self._visit == visit) self.stopRun(CANNOT_ENTER, true);
      }));
}

void MissionMapView::loadResources(const std::shared_ptr<scene::MapInfo>& info) {
  _mapInfo = info;
  const auto war = _view->war();
  war->missionId = _id;
  if (_playerInfo) war->mainRoleSuffix = _playerInfo->signSuffix;
  // Shared, because the failure callback can run after this method has returned and still needs
  // the names.
  const auto urls = std::make_shared<std::vector<std::string>>(war->getResourcesUrl());
  const std::int64_t visit = _visit;
  // A non-zero m_listId means a load is under way, which clear() then stops; both end callbacks
  // set it back before they test the visit.
  m_listId = launcher::File::loadList(
      *urls,
      platform::whileAlive(
          this,
          [visit](MissionMapView& self, const std::vector<launcher::FilePtr>& files) {
            self.m_listId = 0;
            if (self._visit != visit) return;
            self._view->war()->resourcesLoaded(files);
            self.miniMapLoaded();
          }),
      launcher::ListProgress(platform::whileAlive(
          this,
          [](MissionMapView& self, int count, int index, int percent, const std::string&) {
            self._view->getView<launcher::InitLoadingView>()->loading(PREPARING, percent, index + 1,
                                                                      count);
          })),
      {}, platform::whileAlive(this, [urls, visit](MissionMapView& self, int index) {
        self.m_listId = 0;
        if (self._visit != visit) return;
        const auto at = static_cast<std::size_t>(index);
        // The last file in the list has its own message; for another the name after the last slash
        // is shown, so index 1 of 5 with a path ending in /hero.png reports hero.png. A path
        // without a slash is shown whole, since npos + 1 is 0.
        if (at + 1 >= urls->size()) {
          self.stopRun(NO_ICON, true);
          return;
        }
        const std::string& url = (*urls)[at];
        self.stopRun(NO_FILE + url.substr(url.rfind('/') + 1), true);
      }));
}

void MissionMapView::miniMapLoaded() {
  _content->addChild(_missionMap);
  _missionMap->onCancel(platform::whileAlive(this, [](MissionMapView& self) { self.onCancel(); }));
  _missionMap->initMapinfo(*_mapInfo);
  _missionMap->onWar(platform::whileAlive(this, [](MissionMapView& self) { self.onWar(); }));
  if (_playerInfo) {
    // Design units rounded up, so that the scene position is the whole pixel itself.
    _playerInfo->setX(std::ceil(START_X / scene::MapStatic::Scale));
    // At a Scale of 1.5 a start at 100 gives 66.67, raised to 67; 67 × 1.5 is 100.5, which cuts to
    // 100, whereas 66 would give 99.
    _playerInfo->setY(std::ceil(START_Y / scene::MapStatic::Scale));
  }
  loadBackground(_mapInfo->url);
  launcher::SoundManager::playBgSound(_mapInfo->urlSound);
  if (_dramaId != 0) {
    // The opening drama starts once, because taking _dramaId clears it. The panel stays in the
    // scene's layer until dramaEnd moves it to the tip layer.
    _missionMap->hideProgressUI();
    _view->drama()->play(
        std::exchange(_dramaId, 0), false,
        DramView::EndAction(platform::whileAlive(
            this, [](MissionMapView& self, bool toWar) { self.dramaEnd(toWar); })));
  }
  enterMapComplete();
  _view->mapSwitched(MISSION);
  // The player goes in before the monsters: addMonsters sets the go arrow's stopping point 100
  // right of the player.
  if (_playerInfo) _missionMap->addPlayer(_playerInfo);
  _missionMap->addMonsters(_monsterList);
}

void MissionMapView::onCancel() {
  if (!_warRequested) leaveMission();
}

void MissionMapView::dramaEnd(bool toWar) {
  if (!toWar) {
    _missionMap->showProgressUI();
    return;
  }
  // The battle the opening drama leads into is held like one of a contact.
  contactSteps();
  warStart();
}

void MissionMapView::contactSteps() {
  // Stays set until warClose or leaveMission; it blocks the panel's button and tells leaveMission
  // that there is a battle to cancel.
  _warRequested = true;
  stopPractice();
  _missionMap->warStart();
  ui::CustomMouseCursor::show();
}

void MissionMapView::onWar() {
  // Comes before the drama, so that clicks in the map are blocked while it plays as well.
  contactSteps();
  const int start = _monsterInfo ? takeDrama(_dramaList1, _monsterInfo->id) : 0;
  if (start == 0) {
    warStart();
    return;
  }
  _view->drama()->play(start, true,
                       std::function<void()>(platform::whileAlive(
                           this, [](MissionMapView& self) { self.warStart(); })));
}

void MissionMapView::warStart() {
  if (!_monsterInfo) return;
  launcher::SoundManager::playBgSound("");
  const auto war = _view->war();
  war->isBoss = false;
  // A beaten monster leaves the list in warToNext, so a single entry is the one now being fought.
  war->isLastMonster = _monsterList.size() == 1;
  war->background = _missionMap->getMapScreenBG();
  war->monsterTeamId = _monsterInfo->id;
  war->onClose =
      platform::whileAlive(this, [](MissionMapView& self, bool win) { self.warClose(win); });
  war->show();
}

void MissionMapView::warClose(bool win) {
  _warRequested = false;
  // As long as this mission has not been passed, a win leads to the story view, and warToNext
  // waits until it has finished.
  if (win && _id == LEVEL_TEN_MISSION && !_ctrl->missionCtrl()->isPass()) {
    const auto story = _view->dramaLevelTen();
    story->show();
    story->setOnFinish(platform::whileAlive(this, [](MissionMapView& self) { self.warToNext(); }));
    return;
  }
  // A loss does not look into the table, so the end drama is still there for a later win.
  const int end = win && _monsterInfo ? takeDrama(_dramaList2, _monsterInfo->id) : 0;
  if (end != 0) {
    _missionMap->hideProgressUI();
    _view->drama()->play(end, false,
                         std::function<void()>(platform::whileAlive(
                             this, [](MissionMapView& self) { self.warToNext(); })));
  } else if (win) {
    _view->triggerDelayed(battleNotices());
    warToNext();
  } else {
    // The lists stay as they are: the map sets monster and player back, and the same monster can
    // be met again.
    _missionMap->warClose(false);
    _view->triggerDelayed(battleNotices());
  }
  if (_mapInfo) launcher::SoundManager::playBgSound(_mapInfo->urlSound);
}

void MissionMapView::warToNext() {
  if (!_monsterList.empty()) _monsterList.erase(_monsterList.begin());
  // With the list empty, _monsterInfo goes on pointing at the last monster beaten; renderChest
  // puts the chest at its home.
  if (!_monsterList.empty()) _monsterInfo = _monsterList.front();
  // The map drops its own front monster here, which keeps both lists in step. An end drama or
  // story delays this call, so the scene stays paused until it is over.
  _missionMap->warClose(true);
  if (!_monsterList.empty()) return;
  const auto war = _view->war();
  war->clear();
  war->destroyAll();
  _view->missionReward()->show();
}

void MissionMapView::gotoNearMonster() {
  if (inStage()) _missionMap->gotoNearMonster();
}

void MissionMapView::showChest() {
  if (_view->hasResource(MissionChest::ASSET)) {
    renderChest();
    return;
  }
  // The scene view is on the stage, so it loads the chest's movie itself rather than as a
  // window opening.
  _view->loadResources(
      {MissionChest::ASSET},
      std::make_shared<core::LoadResponder>(
          platform::whileAlive(this,
                               [](MissionMapView& self) {
                                 self._view->hideLoading();
                                 self.renderChest();
                               }),
          platform::whileAlive(this, [](MissionMapView& self, const std::string&, int percent) {
            self._view->showLoading(MissionRewardViewLang::LoadReward(),
                                    std::clamp(percent, 0, 100));
          })));
}

void MissionMapView::renderChest() {
  if (!_monsterInfo) return;
  // Chest and award panel are built once and used again on later calls, so the listener and the
  // tip are added a single time.
  if (!_chest) {
    auto award = std::make_shared<MissionGet>();
    award->setOnPickup(
        platform::whileAlive(this, [](MissionMapView& self) { self.pickupAward(); }));
    _award = std::move(award);
    _chest = std::make_shared<MissionChest>();
    if (const auto clip = _chest->content()) {
      shell::Tip::getInstance().addTarget(clip, MissionRewardViewLang::GET_REWARD());
      m_chestListeners.listen(*clip, platform::MouseEvent::MOUSE_DOWN,
                              [this](platform::Event& event) {
                                // Only a chest that rests on its waiting frame opens.
                                if (!_canClick || !_chest->content()->mouseEnabled()) return;
                                // MissionMap::passToPlaced reads this back to learn that the chest
                                // took the press; without it the click would also go to the map.
                                event.stopPropagation();
                                chestClick();
                              });
    }
  }
  if (const auto clip = _chest->content()) {
    _missionMap->addOtherFlash(CHEST_KEY, clip, _monsterInfo->x, _monsterInfo->y);
  }
  _chest->initChest();
  _canClick = true;
}

void MissionMapView::chestClick() {
  // Blocks a second request until the server answers; onFall lifts it after a bag refusal, while a
  // success leaves it blocked until the chest is rendered anew.
  _canClick = false;
  const auto missions = _ctrl->missionCtrl();
  _data->cancelPatch(Mod_Mission::SHOW_REWARD);
  m_rewardCallback =
      platform::whileAlive(this, [](MissionMapView& self) { self.showRewardCallback(); });
  _data->patch(Mod_Mission::SHOW_REWARD, m_rewardCallback);
  // Created once and kept: one callback serves both bag results, and cancelling needs this same
  // object.
  if (!m_fallCallback) {
    m_fallCallback = platform::whileAlive(this, [](MissionMapView& self) { self.onFall(); });
  }
  core::OperatorResult::patchOperation(core::OperatorResult::PACK_FULL, m_fallCallback);
  core::OperatorResult::patchOperation(core::OperatorResult::PACK_NOT_ENOUGH, m_fallCallback);
  // The answer comes through the SHOW_REWARD patch above, not through the call's own callback,
  // which is left empty.
  _data->call(Mod_Mission::CHOOSE_REWARD, {}, {missions->giftId(), 1}, false);
}

void MissionMapView::onFall() {
  core::OperatorResult::cancelPatchOperation(core::OperatorResult::PACK_FULL, m_fallCallback);
  core::OperatorResult::cancelPatchOperation(core::OperatorResult::PACK_NOT_ENOUGH, m_fallCallback);
  _canClick = true;
}

void MissionMapView::showRewardCallback() {
  _data->cancelPatch(Mod_Mission::SHOW_REWARD, m_rewardCallback);
  // The box is open: a later bag result is another operation's.
  core::OperatorResult::cancelPatchOperation(core::OperatorResult::PACK_FULL, m_fallCallback);
  core::OperatorResult::cancelPatchOperation(core::OperatorResult::PACK_NOT_ENOUGH, m_fallCallback);
  if (!_chest || !_award) return;
  _chest->goto1();
  const platform::DisplayObjectContainerPtr panel = _award->content();
  if (!panel || _structure == nullptr) return;
  // Centred, but not beyond AWARD_MAX_X: a screen 1000 wide and a panel of 300 give 500 - 150 =
  // 350 before the cap.
  const double x =
      std::min<double>(launcher::Config::ScreenRX() / 2.0 - panel->width() / 2, AWARD_MAX_X);
  panel->setX(x);
  panel->setY(launcher::Config::ScreenRY() / 2.0 - panel->height() / 2);
  _structure->popupLayer()->addChild(panel);
  const auto& items = _ctrl->missionCtrl()->boxResult();
  const auto& boxes = _award->boxList();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // With 3 items and 5 boxes, the last two get null; items beyond the number of boxes are not
    // shown.
    boxes[i]->update(i < items.size() ? &items[i] : nullptr);
  }
}

void MissionMapView::pickupAward() {
  closeAward();
  leaveMission();
}

void MissionMapView::closeAward() {
  if (!_award) return;
  const platform::DisplayObjectContainerPtr panel = _award->content();
  if (!panel) return;
  // The panel hangs in the popup layer, not in the scene, so it has to be taken off separately
  // when the scene is cleared.
  if (const auto parent = panel->parent()) parent->removeChild(panel);
}

void MissionMapView::leaveMission() {
  _view->drama()->Clear();
  _data->cancelPatch(town::Mod_Town::LeaveFamilyCity);
  _data->cancelPatch(Mod_Mission::Leave_Mission);
  m_leaveCallback =
      platform::whileAlive(this, [](MissionMapView& self) { self.leaveMissionCallback(); });
  // The way back to town waits for the reply, while the battle view is cleared at once.
  _data->call(Mod_Mission::Leave_Mission, m_leaveCallback, {});
  const auto war = _view->war();
  war->clear();
  war->destroyAll();
  scene::FramePool::destroyTempCache();
  // A battle still outstanding would otherwise go on waiting for its report after the mission is
  // left.
  if (_warRequested) {
    war->removeTimeOut();
    war->cancelFight();
    _warRequested = false;
  }
}

void MissionMapView::leaveMissionCallback() {
  _data->cancelPatch(Mod_Mission::Leave_Mission, m_leaveCallback);
  _view->townMap()->gotoTownAtId(ctrlPlayer()->townId(), false);
}

void MissionMapView::clear() {
  MapViewBase::clear();
  if (m_listId != 0) launcher::File::stopLoadList(std::exchange(m_listId, 0));
  closeAward();
  _view->war()->clearRoles();
  // The mission's scene, battles and drama are gone: the pages their blocks held go back.
  platform::Memory::releaseFreed();
}

void MissionMapView::showLoading() {
  const auto loading = _view->getView<launcher::InitLoadingView>();
  loading->setTip(loadTip(_data->loop().getTimer()));
  loading->show();
  loading->loadingWithOutDetail(PREPARING);
}

void MissionMapView::closeLoading() { _view->getView<launcher::InitLoadingView>()->close(); }

// The entered flag says whether the server already counts the player as being in the mission. If
// so, answering the notice also leaves, whichever value the dialog passes; if not, the notice is
// all.
void MissionMapView::stopRun(const std::string& message, bool entered) {
  closeLoading();
  if (!entered) {
    _view->alert()->confirm(message);
    return;
  }
  _view->alert()->confirm(message, platform::whileAlive(this, [](MissionMapView& self, unsigned) {
                            self.leaveMission();
                          }));
}

std::string MissionMapView::refusal(int result, const char* fallback) {
  // A result code with its own text wins; the fallback covers codes for which tipOf has none.
  const std::string* own = core::OperatorTipLang::tipOf(result);
  return own != nullptr ? *own : std::string(fallback);
}

}  // namespace mission

namespace core {

std::shared_ptr<mission::MissionMapView> View::missionMap() {
  return createObject<mission::MissionMapView>();
}

}  // namespace core
