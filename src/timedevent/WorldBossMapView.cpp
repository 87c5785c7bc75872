/*
 * Runs a visit to a world boss scene from entry to leaving. gotoBossTown picks the boss record and
 * listens for its pushes, the player's own arrival starts the loading, setUp builds the map and
 * panel, and complete starts the timer and the fight listeners. The replies and the per-second
 * update all work on the one shared _bossInfo record and copy it into the panel. Callbacks can
 * come before the panel exists, so they test _bossUI, and complete catches up on what they
 * skipped. leave undoes the visit through clear and then returns to the last town.
 */
#include "timedevent/WorldBossMapView.h"

#include <utility>

#include "battle/view/WorldBossWarView.h"
#include "character/PlayerController.h"
#include "character/PlayerInfo.h"
#include "commerce/VipView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "core/utils/HtmlFormat.h"
#include "core/utils/HtmlText.h"
#include "launcher/File.h"
#include "launcher/InitLoadingView.h"
#include "launcher/ListProgress.h"
#include "launcher/SoundManager.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/HtmlEscape.h"
#include "scene/FramePool.h"
#include "scene/Map.h"
#include "scene/MapInfo.h"
#include "scene/MapInfoManager.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/alert/AlertViewLang.h"
#include "shell/tip/TipType.h"
#include "timedevent/Mod_Boss.h"
#include "timedevent/WorldBossData.h"
#include "timedevent/WorldBossMap.h"
#include "timedevent/WorldBossMapController.h"
#include "timedevent/WorldBossMapUI.h"
#include "timedevent/WorldBossMapViewLang.h"
#include "town/MapController.h"
#include "town/Mod_Town.h"
#include "town/map/TownMapView.h"
#include "town/screen/ScreenView.h"
#include "ui/CustomMouseCursor.h"

namespace timedevent {

namespace {

using Lang = WorldBossMapViewLang;

constexpr std::uint32_t kPriceColour = 0xFFF200;
constexpr const char* kDragon = "天魔龙";
constexpr int kCountdownSize = 20;

}  // namespace

WorldBossMapView::WorldBossMapView() = default;

WorldBossMapView::~WorldBossMapView() = default;

void WorldBossMapView::init() {
  _Map = core::Layout::getInstance().createLayoutObject<scene::Map>()->boss();
  setMap(_Map);
}

// --- Entry

void WorldBossMapView::gotoBossTown(int townId) {
  const auto ctrl = _ctrl->worldBossMapCtrl();
  // The lookup uses the model without a check, so the model is tested first. A missing model and a
  // town without a boss end in the same message.
  const auto boss = ctrl->worldboss() ? ctrl->getBossObjAtTownId(townId) : nullptr;
  if (!boss) {
    _view->alert()->confirm(Lang::CanNotEnterScene());
    return;
  }
  // A showAlert left over from the last visit would keep updateTime from doing anything. m_timed
  // holds it back until this visit's times have arrived, so old times cannot end the fight.
  showAlert = false;
  m_timed = false;
  _id = townId;
  _bossInfo = boss;
  // Until this visit's timing push the record's earlier state does not count.
  _bossInfo->state = 0;
  ctrl->nowBoss(boss);
  _view->screen()->currentMap(std::dynamic_pointer_cast<MapViewBase>(shared_from_this()));
  // Map info requests remember this number and drop their answer when it has changed, so a slow
  // answer from visit 3 cannot load its scene into visit 4.
  ++_visit;
  _closeTip = std::string();
  _inStageTipTitle = Lang::WorldBossTip();
  _inStageTipContent.clear();
  const auto loading = _view->getView<launcher::InitLoadingView>();
  loading->setTip(loadTip(_data->loop().getTimer()));
  loading->show();
  loading->loadingWithOutDetail(Lang::EnterTownTip());
  m_loading = true;

  // The old listeners are cancelled while the members still hold them. Once overwritten below,
  // they could no longer be handed to cancelPatch.
  removeBossListeners();
  // If this push comes while files are loading there is no panel yet and startUpdate returns at
  // once. m_timed stays set, and complete starts the update later.
  m_cdListener = platform::whileAlive(this, [](WorldBossMapView& self) {
    self.m_timed = true;
    if (self._bossUI && self._bossInfo->lastKillAward > 0) {
      self._bossUI->killmoney(self._bossInfo->lastKillAward);
    }
    self.startUpdate();
  });
  m_lifeListener = platform::whileAlive(this, [](WorldBossMapView& self) {
    if (self._bossUI) self._bossUI->lift(self._bossInfo->life);
  });
  // One listener serves two records, the ranking list and the own damage, as both redraw the same
  // rows.
  m_rankListener = platform::whileAlive(this, [](WorldBossMapView& self) { self.ranking(); });
  _data->patch(Mod_Boss::GET_BOSS_CD_TIME, m_cdListener);
  _data->patch(Mod_Boss::get_world_boss_data, m_lifeListener);
  _data->patch(Mod_Boss::get_defeat_record_list, m_rankListener);
  _data->patch(Mod_Boss::updateselfhurt, m_rankListener);
  prepareEnterTown(townId, false);
}

void WorldBossMapView::prepareEnterTownCallback() {
  answerEnterState(
      platform::whileAlive(this, [](WorldBossMapView& self) { self.backToLastTown(); }),
      Lang::CanNotEnterScene(), Lang::ScenePlayerFull());
}

// Clearing m_loading keeps an own arrival reported after this from starting a load for a scene
// that was given up.
void WorldBossMapView::backToLastTown() {
  m_loading = false;
  _view->getView<launcher::InitLoadingView>()->close();
  _view->townMap()->gotoTownAtId(ctrlPlayer()->lastTownId(), false);
}

void WorldBossMapView::enterTown() {
  MapViewBase::enterTown();
  _playerInfo = ctrlPlayer()->playerInfo();
}

void WorldBossMapView::RequestBaseAttrCallback(bool) {
  const auto store = ctrlMap();
  const std::string own = ctrlPlayer()->playerId();
  std::vector<std::string> arrivals;
  // The guids are copied first, so the loop does not depend on the store's list staying unchanged
  // while players are added.
  for (const auto& [guid, unused] : store->entownList()) arrivals.push_back(guid);
  for (const std::string& guid : arrivals) {
    if (guid == own) {
      // The own arrival only serves to start the load. Once the map is up, or after the entry was
      // given up, it is ignored.
      if (_inMap || !m_loading) continue;
      const std::int64_t visit = _visit;
      scene::MapInfoManager::getWorldBossMapInfo(
          _id,
          platform::whileAlive(
              this,
              [visit](WorldBossMapView& self, const std::shared_ptr<scene::MapInfo>& info) {
                if (self._visit == visit) self.loadResources(info);
              }),
          platform::whileAlive(this, [visit](WorldBossMapView& self, const std::string&) {
            if (self._visit == visit) self.loadFailed(0, {});
          }));
    } else if (_inMap) {
      if (const auto shown = store->showList().find(guid); shown != store->showList().end()) {
        _Map->addPlayer(shown->second);
      }
    }
  }
  // Arrivals seen before the map is up stay in the list, so a later call can still add them.
  if (_inMap) store->entownList({});
}

void WorldBossMapView::loadResources(const std::shared_ptr<scene::MapInfo>& info) {
  // A second map info answer during a load is dropped here, as is one that comes before enterTown
  // has set the player record.
  if (!_playerInfo || loadingSceneFiles()) return;
  _mapInfo = info;
  const auto launcher = _view->worldBossWar();
  launcher->worldBossId = _bossInfo->bossId;
  launcher->mainRoleSuffix = _playerInfo->signSuffix;
  std::vector<std::string> urls = launcher->getResourcesUrl();
  // The panel's asset must stay last: filesLoaded takes the last file as the panel and gives the
  // rest to the battle launcher.
  urls.push_back(_view->getAssetsUrl(WorldBossMapUI::ASSET));
  loadSceneFiles(
      urls, Lang::EnterTownTip(),
      platform::whileAlive(this,
                           [](WorldBossMapView& self, std::vector<launcher::FilePtr> files) {
                             self.filesLoaded(std::move(files));
                           }),
      platform::whileAlive(this, [urls](WorldBossMapView& self, int index) {
        self.loadFailed(static_cast<std::size_t>(index), urls);
      }));
}

void WorldBossMapView::loadFailed(std::size_t index, const std::vector<std::string>& urls) {
  std::string text = Lang::CopySceneNotFind();
  // Callers that have no file to name pass 0 and an empty list, which keeps the general scene
  // text.
  if (index > 0 && index < urls.size()) {
    const std::string& url = urls[index];
    // Shows the bare file name: "a/b/c.swf" gives "c.swf". Without a slash the search returns
    // npos, which plus one wraps to 0, so the whole url is shown.
    text = Lang::FileNotFind() + url.substr(url.find_last_of('/') + 1);
  }
  _view->alert()->confirm(
      platform::escapeHtml(text),
      platform::whileAlive(this, [](WorldBossMapView& self, unsigned) { self.backToLastTown(); }));
}

void WorldBossMapView::filesLoaded(std::vector<launcher::FilePtr> files) {
  if (files.empty()) return loadFailed(0, {});
  _view->addResource(WorldBossMapUI::ASSET, files.back());
  files.pop_back();
  _view->worldBossWar()->resourcesLoaded(files);
  setUp();
}

void WorldBossMapView::setUp() {
  // The panel and its listeners are made together and live until dropPanel, so a second run of
  // setUp does not attach them twice.
  if (!_bossUI) {
    _bossUI = std::make_shared<WorldBossMapUI>();
    // Leaving drops the panel with its listeners: it runs after the click's dispatch.
    m_panelListeners.listen(
        *_bossUI->btnCancel(), platform::MouseEvent::CLICK,
        platform::whileAlive(this, [](WorldBossMapView& self, platform::Event&) {
          self.m_delays.delay(
              self._data->loop(),
              platform::whileAlive(&self, [](WorldBossMapView& view) { view.leave(); }), 0);
        }));
    m_panelListeners.listen(
        *_bossUI->btnAutoJoin(), platform::MouseEvent::CLICK,
        platform::whileAlive(this,
                             [](WorldBossMapView& self, platform::Event&) { self.toggleAuto(); }));
    _bossUI->onFuHuo(platform::whileAlive(this, [](WorldBossMapView& self) { self.reviveAsk(); }));
    auto head = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        _view->getAssetsObject(WorldBossMapUI::ASSET, "MCFuHuo"));
    if (head) {
      m_panelListeners.listen(
          *head, platform::MouseEvent::MOUSE_DOWN,
          platform::whileAlive(this,
                               [](WorldBossMapView& self, platform::Event&) { self.reviveAsk(); }));
    }
    _Map->fuhuoMC(std::move(head));
  }
  // Has to come before the values below, because it hides the kill tip that killmoney shows again.
  _bossUI->reset();
  for (const auto& hidden : {_bossUI->btnExp(), _bossUI->btnIngot(), _bossUI->btnReset()}) {
    hidden->setVisible(false);
  }
  _bossUI->btnAutoJoin()->setVisible(true);
  const BossInfo& boss = *_bossInfo;
  _bossUI->bossName("<b>" + Lang::Lv(platform::escapeHtml(boss.name), boss.lv) + "</b>");
  // Frame 2 is for a boss whose name contains kDragon, frame 1 for every other.
  _bossUI->bossFrame(boss.name.find(kDragon) != std::string::npos ? 2 : 1);
  _bossUI->liftMax(boss.lifeMax);
  _bossUI->lift(boss.life);
  _bossUI->killmoney(boss.lastKillAward);
  _bossUI->guwuString("");
  _bossUI->btnAutoJoin()->gotoAndStop(1);
  _bossUI->mcAutoWar()->setVisible(false);

  _content->addChild(_Map);
  _content->addChild(_bossUI->content());
  _Map->onWar(platform::whileAlive(this, [](WorldBossMapView& self) { self.onWar(); }));
  _Map->initMapinfo(*_mapInfo);
  // This is the same object as _bossInfo seen as its base, so the id and flag set here are written
  // into the shared boss record too.
  auto figure = std::static_pointer_cast<scene::MonsterInfo>(_bossInfo);
  figure->id = boss.bossGroupId;
  figure->isBoss = true;
  _Map->addMonster(figure);
  _Map->onMapClick(platform::whileAlive(
      this, [](WorldBossMapView& self, const std::shared_ptr<character::PlayerInfo>& record,
               double x, double y) { self.onMapClick(record, x, y); }));
  _Map->addPlayer(_playerInfo);
  _Map->onEnterScene();
  loadBackground(_mapInfo->url);
  complete();
}

void WorldBossMapView::complete() {
  enterMapComplete();
  m_loading = false;
  _view->mapSwitched(WORLD_BOSS);
  // Needed for a timing push that came during loading, when there was no panel to update. If none
  // has come yet, the timer runs but updateTime waits for m_timed.
  startUpdate();
  launcher::SoundManager::playBgSound(_mapInfo->urlSound);
  getPlayers();
  // Patched only now because these three work on the map and the player record, which are ready by
  // this point. The listeners patched on entry can run earlier.
  m_fightListener = platform::whileAlive(this, [](WorldBossMapView& self) { self.fightReply(); });
  m_deathListener = platform::whileAlive(this, [](WorldBossMapView& self) { self.ownRevive(); });
  m_fuhuoListener = platform::whileAlive(this, [](WorldBossMapView& self) { self.applyFuhuo(); });
  _data->patch(Mod_Boss::fight_world_boss, m_fightListener);
  _data->patch(Mod_Boss::PLAYER_DEATH_REBIRTH, m_deathListener);
  _data->patch(Mod_Boss::reset_death_cd, m_fuhuoListener);
  // Draws the ranking pushes that arrived before the panel existed, which ranking skipped.
  ranking();
}

// --- Fights

bool WorldBossMapView::fightAllowed() const {
  const std::int64_t now = _data->loop().getTimer();
  // _warTime is empty until the first fight, so that one has no waiting time.
  if (_warTime && now - *_warTime < FIGHT_EVERY_MS) return false;
  // A fight awaited or shown holds the next one back.
  if (_view->worldBossWar()->opened()) return false;
  return _bossInfo && _bossInfo->state == WorldBossData::BOSS_STATUS_START;
}

void WorldBossMapView::onWar() {
  if (!fightAllowed()) return;
  closePractice(true);
  ui::CustomMouseCursor::show();
  // Set before the call, so a request that was not sent also counts towards the waiting time.
  _warTime = _data->loop().getTimer();
  // Marks the fight as awaited from the request on, so fightAllowed refuses another until the
  // reply or the closed battle clears it.
  _view->worldBossWar()->opened(true);
  if (_data->call(Mod_Boss::fight_world_boss, {}, {0, _bossInfo->bossGroupId}) !=
      core::CallResult::Sent) {
    // No reply will come for a call that was not sent, and a flag left set would block every later
    // fight.
    _view->worldBossWar()->opened(false);
  }
}

// The button's frame is the only store of this setting: 2 is on, 1 is off. setUp puts it back to
// 1, so each visit starts with auto fight off.
bool WorldBossMapView::autoFight() const {
  return _bossUI && _bossUI->btnAutoJoin()->currentFrame() == 2;
}

void WorldBossMapView::fightReply() {
  const auto launcher = _view->worldBossWar();
  if (autoFight()) {
    _view->showTip(Lang::BossAutoSuccess(), std::nullopt, shell::TipType::SUCCESS);
    // No battle is shown in auto fight, so battleClosed will not run and the flag has to be
    // cleared here to allow the next fight.
    launcher->opened(false);
    return;
  }
  launcher->warData = _ctrl->worldBossMapCtrl()->warData();
  launcher->background = _Map->getMapScreenBG();
  launcher->onClose =
      platform::whileAlive(this, [](WorldBossMapView& self, bool won) { self.battleClosed(won); });
  launcher->show();
}

void WorldBossMapView::battleClosed(bool won) {
  _view->worldBossWar()->opened(false);
  _Map->warClose(won);
  if (_mapInfo) launcher::SoundManager::playBgSound(_mapInfo->urlSound);
  const std::int64_t now = _data->loop().getTimer();
  // With an end at 60000 and the clock at 50000, a life of 0 counts as a kill, while a living boss
  // returns without a prompt. From 60000 on it counts as over, whatever the life.
  if (_bossInfo->time > now && _bossInfo->life <= 0) {
    updateBossKill();
  } else if (_bossInfo->time <= now) {
    updateBossOver();
  } else {
    return;
  }
  // Set before the prompt so that updateTime does not raise a second one. While the battle was
  // open updateTime held its own prompt back, so it is shown here.
  showAlert = true;
  showLeavePrompt();
}

// --- Death and revive

void WorldBossMapView::ownRevive() {
  const std::int64_t left = _ctrl->worldBossMapCtrl()->worldboss()->rebithTime();
  if (left <= 0) {
    _view->worldBossWar()->opened(false);
    _view->showTip(Lang::ResetSuccess(), std::nullopt, shell::TipType::SUCCESS);
    // 0 stands for alive. updateTime sends the player to the boss in auto fight only with this
    // value.
    _playerInfo->warState_boss = 0;
    if (_bossUI) _bossUI->visibleMcFuHuo(false);
    _Map->updatePlayerState(_playerInfo->id);
    return;
  }
  // Turns the time left into a moment on the loop's clock: 30000 ms left at 100000 becomes 130000.
  // The own death then takes the same path as the other entries.
  _bossInfo->fuhuoList.push_back({_playerInfo->id, _data->loop().getTimer() + left});
  applyFuhuo();
}

void WorldBossMapView::applyFuhuo() {
  // The list is emptied before the loop, so each entry is handled once and those added meanwhile
  // wait for the next call.
  const std::vector<FuhuoEntry> entries = std::exchange(_bossInfo->fuhuoList, {});
  for (const FuhuoEntry& entry : entries) {
    const bool own = entry.guid == _playerInfo->id;
    const auto record = own ? _playerInfo : ctrlMap()->getPlayerInfo(entry.guid);
    record->warState_boss = entry.moment;
    // Other players, and an own entry with no waiting time, need no revive panel, so only their
    // figure is updated.
    if (!own || entry.moment <= 0) {
      _Map->updatePlayerState(entry.guid);
      continue;
    }
    if (_bossUI) _bossUI->visibleMcFuHuo(true);
    // In auto fight no battle is shown, so the figure changes at once instead of after the delay
    // below.
    if (autoFight()) {
      _Map->updatePlayerState(entry.guid);
      continue;
    }
    if (_bossUI) _bossUI->fuHuoLeftTime(entry.moment);
    // Kept in m_delays, so clear drops it when the player leaves before it runs.
    m_delays.delay(_data->loop(),
                   platform::whileAlive(this,
                                        [guid = entry.guid](WorldBossMapView& self) {
                                          self._Map->updatePlayerState(guid);
                                        }),
                   DEATH_DELAY_MS);
  }
}

void WorldBossMapView::reviveAsk() {
  const std::string price =
      core::HtmlText::format(std::to_string(REVIVE_COST) + Lang::Ingot(), 12, kPriceColour);
  // The key includes the player's name, so characters with different names do not share one entry.
  checkBoxSelect(REVIVE_KEY + ctrlPlayer()->name(), Lang::ReviveAsk(price),
                 platform::whileAlive(this, [](WorldBossMapView& self) { self.revive(); }));
}

void WorldBossMapView::revive() {
  if (ctrlPlayer()->ingot() < REVIVE_COST) {
    _view->showTip(Lang::IngotLess());
    return;
  }
  // Nothing is revived here. The answer comes under the same record to ownRevive, which hides the
  // panel and updates the figure when no time is left.
  _data->call(Mod_Boss::PLAYER_DEATH_REBIRTH, {}, {});
}

// --- Auto fight

void WorldBossMapView::toggleAuto() {
  // Below the needed level the button keeps its frame, so auto fight stays off whatever the player
  // answers.
  if (ctrlPlayer()->vipLevel() < AUTO_VIP) {
    _view->alert()->confirmYesOrNo(
        Lang::VIPAuotoWar(), shell::AlertViewLang::Confirm(), shell::AlertViewLang::Cancel(),
        platform::whileAlive(this, [](WorldBossMapView& self, unsigned button) {
          if (button == shell::AlertButtonType::Yes) self._view->vip()->show();
        }));
    return;
  }
  const auto button = _bossUI->btnAutoJoin();
  button->gotoAndStop(button->currentFrame() == 2 ? 1 : 2);
  _bossUI->mcAutoWar()->setVisible(button->currentFrame() == 2);
}

// --- The per-second update

void WorldBossMapView::startUpdate() {
  if (!_bossUI) return;
  // Created once and reused by later visits: clear only stops it, and its listener stays attached.
  if (!m_second) {
    m_second = std::make_unique<platform::Timer>(_data->loop(), 1000);
    m_secondListeners.listen(
        *m_second, platform::Timer::TIMER,
        platform::whileAlive(this,
                             [](WorldBossMapView& self, platform::Event&) { self.updateTime(); }));
  }
  m_second->start();
  updateTime();
}

void WorldBossMapView::updateTime() {
  // showAlert means the leave prompt is already up, so from then on the ticks change nothing.
  if (showAlert || !_bossUI || !m_timed) return;
  BossInfo& boss = *_bossInfo;
  const std::int64_t now = _data->loop().getTimer();
  if (boss.time <= now || boss.life <= 0) {
    // Life is tested first here, so a boss that is dead and also past its end time is reported as
    // killed.
    if (boss.life <= 0) {
      updateBossKill();
    } else {
      updateBossOver();
    }
    // During a battle the prompt waits. This branch then runs again on each tick until
    // battleClosed, or a tick after the battle, shows it.
    if (!showAlert && !_view->worldBossWar()->opened()) {
      showAlert = true;
      showLeavePrompt();
    }
    // Comes after showLeavePrompt, which reads the tip.
    _closeTip.reset();
    return;
  }
  _Map->zhangAiVisible(boss.state == WorldBossData::BOSS_STATUS_UNSTART);
  _bossUI->timeString("");
  const std::string count = std::to_string(ctrlMap()->showCount());
  _bossUI->msgString(Lang::PeopleCount() + count);
  if (boss.state == WorldBossData::BOSS_STATUS_START) {
    // Whole seconds, cut down: 61999 ms left counts as 61.
    const auto seconds = static_cast<int>((boss.time - now) / 1000);
    _bossUI->msgString(Lang::PeopleCount() + count + " " + Lang::TimeLeft() +
                       WorldBossData::timeFormat(seconds));
    if (autoFight() && _playerInfo->warState_boss == 0 && fightAllowed()) {
      _Map->movePlayerToBoss();
    }
  } else if (boss.state == WorldBossData::BOSS_STATUS_UNSTART) {
    const auto seconds = static_cast<int>((boss.cdTime - now) / 1000);
    // The start is taken from the local clock, without waiting for a push. Because of the cut, 999
    // ms already gives 0, so the state changes up to a second early and the running branch takes
    // over on the next tick.
    if (seconds <= 0) boss.state = WorldBossData::BOSS_STATUS_START;
    _bossUI->timeString(core::HtmlFormat::format(Lang::About(), -1, 0xFFFFFF, true) + "\n" +
                        core::HtmlFormat::format(WorldBossData::timeFormat(seconds), kCountdownSize,
                                                 0xFFFFFF, true));
  }
}

void WorldBossMapView::updateBossKill() {
  if (_bossUI) _bossUI->lift(0);
  _Map->bossKill();
  _closeTip = Lang::BossKill();
}

void WorldBossMapView::updateBossOver() {
  if (_bossUI) _bossUI->lift(0);
  _Map->bossKill();
  _closeTip = Lang::BossOver();
}

void WorldBossMapView::showLeavePrompt() {
  _view->alert()->confirm(
      _closeTip.value_or(""),
      platform::whileAlive(this, [](WorldBossMapView& self, unsigned) { self.leave(); }));
}

void WorldBossMapView::ranking() {
  if (!_bossUI || !_bossInfo || _bossInfo->state == WorldBossData::BOSS_STATUS_UNSTART) return;
  // The own damage goes first even when it is 0, because killRank reads the first row as the
  // viewer's and numbers only those after it.
  std::vector<HurtRow> rows{_bossInfo->selfHurt};
  rows.insert(rows.end(), _bossInfo->recordList.begin(), _bossInfo->recordList.end());
  _bossUI->killRank(std::move(rows));
}

// --- Leaving

void WorldBossMapView::leave() {
  // Comes before the change of town, so the timer, delays and listeners of this scene have ended
  // when the next entry starts.
  clear();
  _view->townMap()->gotoTownAtId(ctrlPlayer()->lastTownId(), false);
  const auto launcher = _view->worldBossWar();
  launcher->clear();
  launcher->clearRoles();
  scene::FramePool::destroyTempCache();
}

void WorldBossMapView::dropPanel() {
  m_panelListeners.clear();
  // The member is emptied first, so any callback that runs during the teardown finds no panel. The
  // content is fetched before panel->clear and taken off its parent afterwards, since that call
  // removes only the children.
  if (const auto panel = std::exchange(_bossUI, nullptr)) {
    const auto content = panel->content();
    panel->clear();
    if (content && content->parent()) content->parent()->removeChild(content);
  }
}

void WorldBossMapView::removeBossListeners() {
  // Has to name every record patched in gotoBossTown and complete; one left out would keep its
  // listener after leaving. The rank listener appears twice because it is patched under two
  // records.
  const std::pair<const core::ActionRecord*, const core::DataListener*> own[] = {
      {&Mod_Boss::GET_BOSS_CD_TIME, &m_cdListener},
      {&Mod_Boss::get_world_boss_data, &m_lifeListener},
      {&Mod_Boss::get_defeat_record_list, &m_rankListener},
      {&Mod_Boss::updateselfhurt, &m_rankListener},
      {&Mod_Boss::fight_world_boss, &m_fightListener},
      {&Mod_Boss::PLAYER_DEATH_REBIRTH, &m_deathListener},
      {&Mod_Boss::reset_death_cd, &m_fuhuoListener}};
  // An empty listener would cancel every listener of its record.
  for (const auto& [record, listener] : own) {
    if (*listener) _data->cancelPatch(*record, *listener);
  }
}

void WorldBossMapView::clear() {
  MapViewBase::clear();
  removeBossListeners();
  if (m_second) m_second->stop();
  // Drops delayed figure updates and a pending leave, which would otherwise act on a scene that
  // has been cleared.
  m_delays.clear();
  _closeTip.reset();
  m_loading = false;
  dropPanel();
  if (_view) _view->worldBossWar()->clearRoles();
}

}  // namespace timedevent

namespace core {

std::shared_ptr<timedevent::WorldBossMapView> View::bossMap() {
  return createObject<timedevent::WorldBossMapView>();
}

}  // namespace core
