/*
 * Runs the mission scene between battles. On its tick the scene tests whether the player touches
 * the current monster and reports a contact through the callback set by onWar; the owner answers
 * with warStart, which halts the scene, and later with warClose, which either moves on to the next
 * monster or sets both sides back. The front of _monsters and _nearMonster are the same avatar,
 * and its home point fixes the chase box, the walking limit and the camera width. The player
 * should be added before addMonsters, because the go arrow measures from the player's position.
 */
#include "mission/MissionMap.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/Structure.h"
#include "core/mvc/window/View.h"
#include "launcher/Config.h"
#include "platform/core/Loop.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/Stage.h"
#include "platform/text/Utf8.h"
#include "scene/FramePool.h"
#include "scene/Map.h"
#include "scene/MapMonsterAvatar.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapStatic.h"
#include "scene/MonsterInfo.h"

namespace mission {

namespace {

using scene::MapStatic;

// Contact and chase run on every 2nd tick, the battle cursor on every 8th, wander and talk on
// every 256th.
constexpr int RULES_EVERY = 2;
// Tested after the RULES_EVERY check, so this and WANDER_EVERY have to be multiples of 2; an odd 7
// would act on every 14th tick.
constexpr int CURSOR_EVERY = 8;
constexpr int WANDER_EVERY = 256;
// The first talk waits this long after the monsters are placed.
constexpr std::int64_t FIRST_SAY_MS = 1000;
// A talk shows for SAY_MS + SAY_PER_CHAR_MS × length; the next waits up to SAY_GAP_MS more.
constexpr int SAY_MS = 3500;
constexpr int SAY_PER_CHAR_MS = 150;
// For a talk of 10 characters: shown for 3500 + 150 × 10 = 5000 ms, and the next may start between
// 5000 and just under 10000 ms after this one began.
constexpr int SAY_GAP_MS = 5000;
// The go arrow's left edge stands this far from the stage's right edge.
constexpr double GO_RIGHT = 400;
// Where a player sent back after a lost fight goes in a cell.
constexpr double CELL_SPOT = 10;

struct Offset {
  int dx;
  int dy;
};

// The cells tried around the player's base cell after a lost fight, in order.
constexpr std::array<Offset, 25> checkList{{
    {0, 0},  {0, 1},   {0, -1}, {1, 0},   {-1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1},
    {-2, 0}, {-2, -1}, {-2, 1}, {-2, -2}, {-2, 2}, {-1, -2}, {-1, 2}, {0, -2}, {0, 2},
    {1, -2}, {1, 2},   {2, 0},  {2, 1},   {2, -1}, {2, -2},  {2, 2},
}};

int cellOf(double pixel) { return static_cast<int>(pixel / scene::MapSprite::SIZE); }

}  // namespace

MissionMap::MissionMap() : random(uniform01) {}

MissionMap::~MissionMap() = default;

void MissionMap::onCancel(std::function<void()> callback) {
  _progressUI.onCancel = std::move(callback);
}

bool MissionMap::inReach(const scene::AvatarBase& monster) const {
  return monster.hitPlayer(_playerX, _playerY, MapStatic::MonsterHitLen);
}

void MissionMap::initMapinfo(const scene::MapInfo& info) {
  MapSprite::initMapinfo(info);
  hideProgressUI();
}

void MissionMap::updateFrame(int elapsed, int tick, bool walkEnd) {
  MapSprite::updateFrame(elapsed, tick, walkEnd);
  if (tick % RULES_EVERY != 0 || !_nearMonster) return;
  if (inReach(*_nearMonster)) {
    if (_onWar) _onWar();
    return;
  }
  monsterChase();
  if (tick % WANDER_EVERY == 0) {
    monsterRandomMove();
    monsterRandomSay();
  }
  if (tick % CURSOR_EVERY == 0) updateWarMouse();
}

// Follows the player as long as the player is inside the box, which is centred on the monster's
// home and not on where it stands now. A home at 1000, 400 gives x from 700 to 1300 and y from 200
// to 600. Outside it no new goal is set. Until the running frames are loaded the monster does not
// chase.
void MissionMap::monsterChase() {
  const scene::MonsterInfo& home = *_nearMonster->info;
  if (!scene::FramePool::getInstance(MapStatic::RUN, home.sign, false)->loadComplete) return;
  _moveRect.x = home.x - CHASE_W / 2;
  _moveRect.y = home.y - CHASE_H / 2;
  if (_moveRect.contains(_playerX, _playerY)) _nearMonster->moveTo(_playerX, _playerY);
}

void MissionMap::monsterRandomMove() {
  if (!_nearMonster->isStand()) return;
  const scene::MonsterInfo& home = *_nearMonster->info;
  // A home without a walkable cell near it would draw for ever: the monster then stays.
  for (int draw = 0; draw < WANDER_DRAWS; ++draw) {
    // A draw of 0.25 with home.x 1000 gives 1000 - 100 + 50 = 950; the goals span 900 to just
    // under 1100.
    const int x = static_cast<int>(home.x - WANDER_RANGE + random() * 2 * WANDER_RANGE);
    const int y = static_cast<int>(home.y - WANDER_RANGE + random() * 2 * WANDER_RANGE);
    if (getMapPoints(cellOf(x), cellOf(y))) {
      _nearMonster->moveTo(x, y);
      return;
    }
  }
}

void MissionMap::monsterRandomSay() {
  const std::string& words = _nearMonster->info->sayMsg;
  if (now() <= _sayTime || words.empty()) return;
  // Counted in characters, not bytes: a Chinese character mostly takes three bytes in UTF-8 and
  // would otherwise count three times.
  const auto length = static_cast<int>(platform::toUtf32(words).size());
  _nearMonster->say(words, length);
  const int shown = SAY_MS + SAY_PER_CHAR_MS * length;
  _sayTime = now() + static_cast<std::int64_t>(shown + SAY_GAP_MS * random());
}

void MissionMap::updateWarMouse() {
  warMouse(dynamic_cast<scene::MapMonsterAvatar*>(_focusAvatar.get()) != nullptr);
}

void MissionMap::mapClickHandler(platform::MouseEvent& event) {
  if (!_player || _pause) return;
  updateFocusAvatar(figureAtPointer(event));
  const auto monster = std::dynamic_pointer_cast<scene::MapMonsterAvatar>(_focusAvatar);
  if (!monster) {
    if (!passToPlaced(event)) MapSprite::mapClickHandler(event);
    return;
  }
  if (inReach(*monster)) {
    if (_onWar) _onWar();
    return;
  }
  UserMoveTo(static_cast<int>(monster->x()), static_cast<int>(monster->y()), MOVE_PRESS);
}

bool MissionMap::passToPlaced(const platform::MouseEvent& event) {
  const std::shared_ptr<scene::AvatarBase>& figure = _focusAvatar;
  if (!figure) return false;
  const bool placed = std::any_of(_otherList.begin(), _otherList.end(),
                                  [&](const auto& entry) { return entry.second == figure; });
  if (!placed) return false;
  for (auto* up = dynamic_cast<platform::DisplayObject*>(event.target()); up != nullptr;
       up = up->parent().get()) {
    // The press already went to the figure or something inside it, so handing it on would deliver
    // it twice.
    if (up == figure.get()) return false;
  }
  const auto children = figure->children();
  // Children are tried from the topmost down, and the first one hit by its pixels gets the press,
  // alone.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (!(*it)->hitTestPoint(event.stageX, event.stageY, true)) continue;
    const platform::Point local = (*it)->globalToLocal({event.stageX, event.stageY});
    platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN, false, false, local.x, local.y);
    press.stageX = event.stageX;
    press.stageY = event.stageY;
    (*it)->dispatchEvent(press);
    // Stopping propagation is the listener's sign that it used the press; otherwise the caller
    // goes on to the base scene's click handling.
    return press.propagationStopped();
  }
  return false;
}

void MissionMap::addMonsters(const std::vector<std::shared_ptr<scene::MonsterInfo>>& list) {
  _monsters.clear();
  for (const auto& record : list) {
    if (!record) continue;
    addMonster(record);
    _monsters.push_back(_monsterList.at(record->id));
  }
  _nearMonster = _monsters.empty() ? nullptr : _monsters.front();
  _sayTime = now() + FIRST_SAY_MS;
  updateMaxMove();
  showGoGoGo();
}

// At a scale of 0.5 a home at 1500 gives a limit of 850 (1700 × 0.5) and a width of 865 (1730 ×
// 0.5). A home at 600 would give a width of 830 before scaling, which MIN_VIEW_W raises to 1000.
// With no monster left the whole map opens, less one cell at the right.
void MissionMap::updateMaxMove() {
  double limit = 0;
  double width = 0;
  if (_nearMonster) {
    limit = _nearMonster->info->x + LIMIT_PAST;
    width = std::max(_nearMonster->info->x + VIEW_PAST, MIN_VIEW_W);
  } else {
    width = _mapNodeW * SIZE;
    limit = width - SIZE;
  }
  const double scale = launcher::Config::MapScaleX();
  _maxX = static_cast<int>(limit * scale);
  _mapW = static_cast<int>(width * scale);
  updateMapXY();
}

void MissionMap::showGoGoGo() {
  const platform::MovieClipPtr& arrow = mcGoR();
  _topLayer->addChild(arrow);
  arrow->setVisible(true);
  arrow->gotoAndPlay(1);
  _goStop = false;
  arrow->setX((MapStatic::stageW() - GO_RIGHT) / launcher::Config::MapScaleY());
  // Movies carry no code: the arrow's last frame ends its showing once it is told to stop.
  arrow->addFrameScript(arrow->totalFrames(), platform::whileAlive(this, [](MissionMap& scene) {
                          scene.goGoGoLastFrame();
                        }));
  // With the player at 300, the arrow is told to stop once the player is past 400; at exactly 400
  // it goes on.
  _gogogoMaxX = _playerX + GO_PAST;
  _goCheckId.clear();
  _goCheckId.delay(
      loop(), [this] { hideGoGoGo(); }, GO_CHECK_MS);
}

void MissionMap::hideGoGoGo() {
  _goCheckId.clear();
  if (mcGoR()->parent() != _topLayer) return;
  if (_playerX > _gogogoMaxX) {
    _goStop = true;
    return;
  }
  _goCheckId.delay(
      loop(), [this] { hideGoGoGo(); }, GO_CHECK_MS);
}

void MissionMap::goGoGoLastFrame() {
  if (!_goStop) return;
  const platform::MovieClipPtr& arrow = mcGoR();
  arrow->stop();
  arrow->setVisible(false);
}

void MissionMap::removeGoGoGo() {
  _goCheckId.clear();
  const platform::MovieClipPtr& arrow = mcGoR();
  if (arrow->parent() == _topLayer) _topLayer->removeChild(arrow);
  arrow->stop();
}

void MissionMap::warStart() {
  stop();
  _pause = true;
}

void MissionMap::warClose(bool win) {
  if (_nearMonster && win) {
    // The id is read from _nearMonster before that pointer moves on, and the front entry erased
    // next is this same monster.
    removeMonster(_nearMonster->info->id);
    _monsters.erase(_monsters.begin());
    _nearMonster = _monsters.empty() ? nullptr : _monsters.front();
    updateMaxMove();
    if (_nearMonster) {
      showGoGoGo();
    } else {
      removeGoGoGo();
    }
  } else if (_nearMonster) {
    sendHome();
  }
  _pause = false;
}

// Puts the monster on its home and the player about 320 left of it: for a home at 1000 the search
// starts from 680, left of the chase box's edge at 700. The first walkable cell of checkList wins;
// if none of the 25 is walkable, the base cell itself is taken.
void MissionMap::sendHome() {
  const scene::MonsterInfo& home = *_nearMonster->info;
  _nearMonster->move(home.x, home.y);
  if (!_player) return;
  int column = cellOf(home.x - LOSS_BACK);
  int row = cellOf(home.y);
  const auto free = std::find_if(checkList.begin(), checkList.end(), [&](const Offset& offset) {
    return getMapPoints(column + offset.dx, row + offset.dy);
  });
  if (free != checkList.end()) {
    column += free->dx;
    row += free->dy;
  }
  _playerX = static_cast<int>(column * SIZE + CELL_SPOT);
  _playerY = static_cast<int>(row * SIZE + CELL_SPOT);
  _player->move(_playerX, _playerY);
  updateMapXY();
}

void MissionMap::gotoNearMonster() {
  if (!_nearMonster || !_player) return;
  UserMoveTo(_nearMonster->info->x, _nearMonster->info->y, MOVE_AUTO);
}

void MissionMap::showProgressUI() {
  // Puts the panel into the structure's tip layer, outside the scene; hideProgressUI puts it into
  // the scene's own top layer. Neither changes its visibility.
  core::View::getInstance().structure()->tipLayer()->addChild(_progressUI.content());
}

void MissionMap::hideProgressUI() { _topLayer->addChild(_progressUI.content()); }

void MissionMap::backMovie(scene::IMapMovie* movie) {
  MapSprite::backMovie(movie);
  _nameLayer->setY(NAME_Y);
  hideProgressUI();
  _nameLayer->setAlpha(0);
  fadeStep(now());
}

// Alpha follows the clock and not the number of steps, so late timers do not lengthen the fade:
// 250 ms give 0.25, and past 1000 ms it is set to 1. A scene off the stage ends the chain.
void MissionMap::fadeStep(std::int64_t start) {
  _fadeId.clear();
  if (stage() == nullptr) return;
  const std::int64_t t = now() - start;
  if (t > FADE_IN_MS) {
    _nameLayer->setAlpha(1);
    return;
  }
  _nameLayer->setAlpha(t * 0.001);
  _fadeId.delay(
      loop(), [this, start] { fadeStep(start); }, FADE_STEP_MS);
}

void MissionMap::reposition() {
  MapSprite::reposition();
  _nameLayer->setX(static_cast<int>((MapStatic::stageW() - _nameLayer->width()) / 2));
  _progressUI.setX(MapStatic::stageW() / launcher::Config::MapScaleX() - PANEL_RIGHT);
}

void MissionMap::clear() {
  // The panel may sit in the tip layer, outside this scene, so it is taken from whatever parent it
  // has.
  const platform::DisplayObjectContainerPtr panel = _progressUI.content();
  if (const auto holder = panel->parent()) holder->removeChild(panel);
  MapSprite::clear();
  _monsters.clear();
  _nearMonster.reset();
  _goCheckId.clear();
  _fadeId.clear();
}

}  // namespace mission

namespace scene {

std::shared_ptr<mission::MissionMap> Map::mission() const {
  return std::make_shared<mission::MissionMap>();
}

}  // namespace scene
