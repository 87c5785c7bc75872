/*
 * Takes a scene view from the enter request to the running scene and back out again.
 * prepareEnterTown registers the listeners and sends the request, answerEnterState acts on the
 * reply, and enterTown asks for the base attributes, whose arrival lets the subclass finish
 * through enterMapComplete. One timer spans this whole stretch. While the scene stands, server
 * changes to other players are read from the map controller's lists, which are emptied once
 * applied. Loads remember the _visit they began in, so a late result does not touch a later visit.
 */
#include "town/map/MapViewBase.h"

#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/PlayerInfo.h"
#include "character/PlayerInfoRequestEnum.h"
#include "chat/ChatView.h"
#include "core/RunContext.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/LangManager.h"
#include "hud/Mod_GuideTip.h"
#include "hud/guide/GuideView.h"
#include "launcher/File.h"
#include "launcher/InitLoadingView.h"
#include "launcher/SoundManager.h"
#include "mission/Mod_Mission.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieLoader.h"
#include "role/OtherHeadView.h"
#include "scene/IMapMovie.h"
#include "scene/MapSprite.h"
#include "scene/MapStatic.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/Tip.h"
#include "town/MapController.h"
#include "town/Mod_Town.h"
#include "town/map/Meditation.h"

namespace town {

namespace {

// Held by the run context, so the scene views of one run share these values.
struct SceneState {
  int state = MapViewBase::TOWN;
  bool tipFullScreen = false;
};

constexpr const char* kRefused = "你无法进入该场景";
constexpr const char* kFull = "该场景人数已满，请稍候再试";
constexpr const char* kTimedOut = "进入场景超时，请重试";
constexpr int kYesText = 17;
constexpr int kNoText = 18;

// Scene pixels to design units, cut to a whole number.
int designUnits(double scenePixels) {
  // trunc cuts toward zero on both sides: 3.7 becomes 3 and -3.7 becomes -3.
  return static_cast<int>(std::trunc(scenePixels / scene::MapStatic::Scale));
}

}  // namespace

MapViewBase::MapViewBase() : _content(std::make_shared<platform::Sprite>()) {}

MapViewBase::~MapViewBase() {
  // A list still loading is stopped with the view; 0 means that none is running.
  if (m_listId != 0) launcher::File::stopLoadList(m_listId);
}

int& MapViewBase::state() { return core::RunContext::current().get<SceneState>().state; }

bool& MapViewBase::tipFullScreen() {
  return core::RunContext::current().get<SceneState>().tipFullScreen;
}

const std::string& MapViewBase::loadTip(std::int64_t clockMs) {
  static const std::array<std::string, LOAD_TIP_COUNT> tips = {
      "点击右上角的隐藏按钮，可屏蔽其他玩家",
      "每天都要刷新爬塔哟",
      "每进一次副本，扣除5点体力，不进行任何战斗离开副本会返回体力",
      "人物等级 越高，每天得到的俸禄越多！",
      "竞技排名越靠前，竞技奖励越丰厚！",
      "参与家族战，可以获得大量的家族贡献！",
      "记得升级家族守护者哟",
      "月河梦魇每天开放两次",
      "击败白龙香车每层的守关BOSS，玩家可以获得宝石卡奖励",
      "记得及时给宠物分配经验"};
  // The remainder of a negative clock is zero or negative in C++, so abs keeps the index in range.
  // With a count of 10, -13 gives -3 and then index 3.
  const auto index = static_cast<std::size_t>(std::abs(clockMs % std::int64_t{LOAD_TIP_COUNT}));
  return tips[index];
}

bool MapViewBase::inStage() const { return _content->stage() != nullptr; }

std::shared_ptr<character::PlayerController> MapViewBase::ctrlPlayer() const {
  return _ctrl->playerCtrl();
}

std::shared_ptr<MapController> MapViewBase::ctrlMap() const { return _ctrl->mapCtrl(); }

void MapViewBase::stopPlayerRun() {
  if (inStage() && _map) _map->stop();
}

void MapViewBase::showTextEffect(const std::string& text, std::uint32_t colour) {
  if (_map) _map->showTextEffect(text, colour);
}

void MapViewBase::showLevelUp() {
  if (inStage() && _map) _map->showLevelUp();
}

void MapViewBase::showQuestOk() {
  if (inStage() && _map) _map->showQuestOk();
}

void MapViewBase::showQuestAdd() {
  if (inStage() && _map) _map->showQuestAdd();
}

void MapViewBase::showFollow(const std::string& guid, int roleId) {
  if (inStage() && _map) _map->showFollow(guid, roleId);
}

void MapViewBase::reposition() {
  if (inStage() && _map) _map->reposition();
}

Meditation& MapViewBase::meditation() {
  // Created on first use. _view, _data and _ctrl are dereferenced here, so they must be set before
  // any practice method is called.
  if (!m_meditation) m_meditation = std::make_unique<Meditation>(*this, *_view, *_data, *_ctrl);
  return *m_meditation;
}

void MapViewBase::initPractice() { meditation().initPractice(); }

void MapViewBase::startPractice() { meditation().startPractice(); }

void MapViewBase::stopPractice() { meditation().stopPractice(); }

void MapViewBase::closePractice(bool send) { meditation().closePractice(send); }

void MapViewBase::onCancelPractice() { meditation().onCancelPractice(); }

void MapViewBase::onSpeedPractice(int flag, int units) {
  meditation().onSpeedPractice(flag, units);
}

const core::DataListener& MapViewBase::getPracticeDataCallback() {
  return meditation().getPracticeDataCallback();
}

bool MapViewBase::playerWalking() const { return _map && _map->inMove(); }

void MapViewBase::updatePracticePanel() {
  if (_map) _map->updatePracticePanel();
}

void MapViewBase::removeSpeedTip() {
  if (_map) shell::Tip::getInstance().removeTarget(_map->practiceBtnSpeed1());
}

// Coming from war, no request is sent and no timer starts: the entry completes through
// RequestBaseAttrCallback(true) with the player record already held. Otherwise the listeners are
// renewed and the server is asked.
void MapViewBase::prepareEnterTown(int townId, bool fromWar) {
  // Reopens the entry; a subclass may ignore record batches while _inMap is still true from the
  // last visit.
  _inMap = false;
  if (fromWar) {
    _playerInfo = ctrlPlayer()->playerInfo();
    RequestBaseAttrCallback(true);
    return;
  }
  const auto own = ctrlPlayer()->playerInfo();
  // Without an own record the request carries position 0, 0.
  const int x = own ? own->x() : 0;
  const int y = own ? own->y() : 0;
  _data->cancelPatch(Mod_Town::RequestBaseAttr);
  _data->cancelPatch(Mod_Town::RemovePlayer);
  _data->cancelPatch(Mod_Town::Move_To);
  // The old listener is named here, so this must come before m_guideListener is overwritten below.
  _data->cancelPatch(hud::Mod_GuideTip::Guide_Tip_Open, m_guideListener);
  m_baseAttrListener =
      platform::whileAlive(this, [](MapViewBase& self) { self.RequestBaseAttrCallback(false); });
  m_moveListener = platform::whileAlive(this, [](MapViewBase& self) { self.moveToBack(); });
  m_removeListener = platform::whileAlive(this, [](MapViewBase& self) { self.removePlayer(); });
  // The tutorial's tips that the server opens or closes take effect at once.
  m_guideListener =
      platform::whileAlive(this, [](MapViewBase& self) { self._view->guide()->triggerTip(); });
  _data->patch(Mod_Town::RequestBaseAttr, m_baseAttrListener);
  _data->patch(Mod_Town::Move_To, m_moveListener);
  _data->patch(hud::Mod_GuideTip::Guide_Tip_Open, m_guideListener);
  _data->patch(Mod_Town::RemovePlayer, m_removeListener);
  _data->cancelPatch(mission::Mod_Mission::Enter_Mission);
  _data->cancelPatch(character::Mod_Player::Prepare_Enter_TOWN);
  m_enterListener =
      platform::whileAlive(this, [](MapViewBase& self) { self.prepareEnterTownCallback(); });
  // The reply runs prepareEnterTownCallback, where a subclass goes on to read the enter state.
  _data->call(character::Mod_Player::Prepare_Enter_TOWN, m_enterListener, {townId, x, y});
  startEntryTimeout();
}

// Acts on the enter state the player controller holds. Success leaves the timer running, because
// the records are still to come and enterMapComplete stops it. A refusal stops it at once, so that
// no timeout message follows the refusal. Any other state changes nothing, and the timer runs on.
void MapViewBase::answerEnterState(std::function<void()> onRefused, const std::string& refusedText,
                                   const std::string& fullText) {
  const auto refused = [onRefused = std::move(onRefused)](unsigned) {
    if (onRefused) onRefused();
  };
  switch (ctrlPlayer()->enterTownState()) {
    case Mod_Town::SUCCESS:
      enterTown();
      break;
    case Mod_Town::FAILED:
      m_entryTimeout.clear();
      // An empty text selects the built-in message; onRefused runs when the box is answered.
      _view->alert()->confirm(refusedText.empty() ? kRefused : refusedText, refused);
      break;
    case Mod_Town::FULL:
      m_entryTimeout.clear();
      _view->alert()->confirm(fullText.empty() ? kFull : fullText, refused);
      break;
    default:
      break;
  }
}

// Uses the listener made in prepareEnterTown, which therefore has to run first. The listener is
// taken off the command and passed with the call, so the answer reaches
// RequestBaseAttrCallback(false).
void MapViewBase::enterTown() {
  _data->cancelPatch(mission::Mod_Mission::Enter_Mission);
  _data->cancelPatch(Mod_Town::RequestBaseAttr);
  const std::string own = ctrlPlayer()->playerId();
  _data->call(Mod_Town::RequestBaseAttr, m_baseAttrListener, {own});
  // The flag is cleared before the request, so later entries do not ask for the player's details
  // again while it stays false.
  if (MapData::FirstEnterTown()) {
    MapData::FirstEnterTown() = false;
    _data->call(character::Mod_Player::Get_Player_Detail, {},
                {own, character::PlayerInfoRequestEnum::DEFAULT});
  }
}

// Ends the entry: from here the timeout can no longer fire, and the map's practice buttons report
// to this view. The map is optional, but setUpSceneHooks runs either way.
void MapViewBase::enterMapComplete() {
  m_entryTimeout.clear();
  if (_map) {
    _map->onCancelPractice(
        platform::whileAlive(this, [](MapViewBase& self) { self.onCancelPractice(); }));
    _map->onSpeed(platform::whileAlive(
        this, [](MapViewBase& self, int flag, int units) { self.onSpeedPractice(flag, units); }));
    // Presses on the chat panel's background reach the scene entered last.
    _view->chat()->onPassClick =
        [map = std::weak_ptr<scene::MapSprite>(_map)](platform::MouseEvent& event) {
          // The handler holds the scene weakly, so the chat panel does not keep an old scene
          // alive, and a press after the scene is gone does nothing.
          if (const auto scene = map.lock()) scene->passClick(event);
        };
  }
  setUpSceneHooks();
}

void MapViewBase::startEntryTimeout() {
  // A repeated entry restarts the wait instead of adding a second timer.
  m_entryTimeout.clear();
  m_entryTimeout.delay(_data->loop(),
                       platform::whileAlive(this, [](MapViewBase& self) { self.onEntryTimeout(); }),
                       ENTRY_TIMEOUT_MS);
}

void MapViewBase::onEntryTimeout() {
  _view->alert()->confirm(kTimedOut, platform::whileAlive(this, [](MapViewBase& self, unsigned) {
                            self.retryEnter();
                          }));
}

// The map must not be null, since it is used right away. Its steps are forwarded to moveTo, which
// reports them to the server.
void MapViewBase::setMap(std::shared_ptr<scene::MapSprite> map) {
  _map = std::move(map);
  _map->onMoveTo(
      platform::whileAlive(this, [](MapViewBase& self, int fromX, int fromY, double toX, double toY,
                                    bool end) { self.moveTo(fromX, fromY, toX, toY, end); }));
}

void MapViewBase::loadBackground(const std::string& url) {
  // Kept by value to be compared when the file arrives, as _visit may have moved on by then.
  const std::int64_t visit = _visit;
  m_background = launcher::File::create();
  m_background->onComplete = platform::whileAlive(this, [visit](MapViewBase& self) {
    // The picture is dropped if the view has left the stage, another visit has begun, or the file
    // or map is gone.
    if (!self.inStage() || self._visit != visit || !self.m_background || !self._map) return;
    // Content that is not a map movie leaves the current background in place.
    if (scene::IMapMovie* movie = scene::IMapMovie::of(self.m_background->loader()->content())) {
      self._map->backMovie(movie);
    }
  });
  m_background->load(url);
}

void MapViewBase::moveTo(int fromX, int fromY, double toX, double toY, bool stop) {
  // A step that goes nowhere neither ends the practice nor sends a message.
  if (fromX == toX && fromY == toY) return;
  // Walking ends meditation, so the practice is closed before the step is reported.
  closePractice(true);
  // The first value is 1 for a stop and 0 for a step under way; the positions follow in design
  // units, not scene pixels.
  _data->call(
      Mod_Town::Move_To, {},
      {stop ? 1 : 0, designUnits(fromX), designUnits(fromY), designUnits(toX), designUnits(toY)},
      false);
}

// The move list only says who moved; the target comes from the show list, so a guid that is not
// shown there is skipped.
void MapViewBase::moveToBack() {
  const auto ctrl = ctrlMap();
  for (const auto& [guid, unused] : ctrl->moveList()) {
    const auto shown = ctrl->showList().find(guid);
    if (shown != ctrl->showList().end() && _map) {
      _map->movePlayer(guid, shown->second->x(), shown->second->y());
    }
  }
  // Emptied even when nothing could be moved, so that the next message does not replay these
  // moves.
  ctrl->moveList({});
}

void MapViewBase::removePlayer() {
  const auto ctrl = ctrlMap();
  if (_map) {
    for (const std::string& guid : ctrl->removeList()) _map->removePlayer(guid);
  }
  // The list is dropped even without a map, so these removals are not applied to a map set later.
  ctrl->removeList({});
}

// Adds the players waiting in the entown list and marks the scene as entered. The own player is
// left out, as are guids that have no record in the show list.
void MapViewBase::getPlayers() {
  _inMap = true;
  const auto ctrl = ctrlMap();
  const std::string own = ctrlPlayer()->playerId();
  for (const auto& [guid, unused] : ctrl->entownList()) {
    const auto shown = ctrl->showList().find(guid);
    if (guid != own && shown != ctrl->showList().end() && _map) _map->addPlayer(shown->second);
  }
  ctrl->entownList({});
}

// Asks a yes or no question unless the cookie under this key already holds 1; in that case the
// callback runs at once, without a box.
void MapViewBase::checkBoxSelect(const std::string& key, const std::string& message,
                                 std::function<void()> callback) {
  const auto remembered = _view->getCookie(key);
  // The type is checked first because get<int> throws on a null or text value.
  if (remembered.is_number() && remembered.get<int>() == 1) {
    callback();
    return;
  }
  const auto alert = _view->alert();
  alert->alert()->setHasCheckbox(true);
  alert->showYesNoMsg(message, core::LangManager::Text(kYesText), core::LangManager::Text(kNoText),
                      [view = _view, alert, key, callback = std::move(callback)](unsigned button) {
                        if (button != shell::AlertButtonType::Yes) return;
                        callback();
                        // The choice is remembered only after Yes; ticking the box and pressing No
                        // saves nothing.
                        if (alert->alert()->checked()) view->setCookie(key, 1);
                      });
}

void MapViewBase::loadSceneFiles(const std::vector<std::string>& urls, const std::string& text,
                                 std::function<void(std::vector<launcher::FilePtr>)> loaded,
                                 std::function<void(int index)> failed) {
  // One list runs at a time, so a new request stops the one before it.
  if (m_listId != 0) launcher::File::stopLoadList(m_listId);
  const std::int64_t visit = _visit;
  m_listId = launcher::File::loadList(
      urls,
      platform::whileAlive(this,
                           [visit, loaded = std::move(loaded)](
                               MapViewBase& self, const std::vector<launcher::FilePtr>& files) {
                             // Zeroed before loaded runs: if loaded starts another list, the new
                             // id must not be wiped afterwards.
                             self.m_listId = 0;
                             if (self._visit == visit) loaded(files);
                           }),
      launcher::ListProgress(platform::whileAlive(
          this,
          [text](MapViewBase& self, int count, int index, int percent, const std::string&) {
            // The index counts from 0 and the display from 1, so index 0 of 4 files shows as 1 of
            // 4.
            self._view->getView<launcher::InitLoadingView>()->loading(text, percent, index + 1,
                                                                      count);
          })),
      {},
      platform::whileAlive(this, [visit, failed = std::move(failed)](MapViewBase& self, int index) {
        self.m_listId = 0;
        // As with loaded, a failure from an earlier visit is not passed on, though the id is still
        // reset.
        if (self._visit == visit) failed(index);
      }));
}

void MapViewBase::clear() {
  // exchange resets the id as it is read, so the destructor does not stop the same list again.
  if (m_listId != 0) launcher::File::stopLoadList(std::exchange(m_listId, 0));
  // Without this, leaving during an entry would later bring up the timeout message for a scene
  // already left.
  m_entryTimeout.clear();
  if (_structure != nullptr) _structure->popupLayer()->closeAll();
  ctrlMap()->clearPlayer();
  _view->otherHead()->close();
  launcher::SoundManager::playBgSound("");
  removeSceneListeners();
  if (_map) _map->clear();
  // Once the content is off the stage, inStage() turns false and the methods that check it do
  // nothing.
  if (const auto parent = _content->parent()) parent->removeChild(_content);
}

}  // namespace town
