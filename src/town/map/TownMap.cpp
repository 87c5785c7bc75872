/*
 * Runs the town scene on top of the general map sprite: NPCs to talk to, portals to enter, and a
 * limit on how many players are drawn. A tap or an automatic move either acts at once when the
 * target is in range or starts a walk and remembers the target. When the walk ends, updateFrame2
 * checks the range again and calls the NPC or portal callback. Arrivals and removals keep a list
 * in order of arrival, from which reCount decides who is visible. The town's name fades in and out
 * once the background has come.
 */
#include "town/map/TownMap.h"

#include <algorithm>

#include "character/PlayerInfo.h"
#include "platform/core/Loop.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "scene/LoseClip.h"
#include "scene/Map.h"
#include "scene/MapNpcAvatar.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapPortalAvatar.h"
#include "scene/MapStatic.h"
#include "scene/NPCInfo.h"
#include "scene/PortalInfo.h"

namespace town {

namespace {

// The talking range check runs on every 16th tick of a walk, the cursor check on every 8th.
constexpr int SPEAK_EVERY = 16;
constexpr int CURSOR_EVERY = 8;

}  // namespace

TownMap::TownMap() : random(uniform01) {}

TownMap::~TownMap() = default;

// One setting for all town maps, so a choice made in one town still holds in the next.
bool& TownMap::miniMapVisible() {
  static bool visible = true;
  return visible;
}

bool TownMap::inTalkRange(const scene::AvatarBase& figure) const {
  return figure.hitPlayer(_playerX, _playerY, scene::MapStatic::NPCHitLen);
}

bool TownMap::inPortalRange(const scene::AvatarBase& portal) const {
  return portal.hitPlayer(_playerX, _playerY, scene::MapStatic::PortalHitLen);
}

void TownMap::initMapinfo(const scene::MapInfo& info) {
  MapSprite::initMapinfo(info);
  _nowCount = 0;
  // Stays hidden until backMovie starts the fade, so the name doesn't show over a missing
  // background.
  _nameLayer->setVisible(false);
}

void TownMap::clear() {
  MapSprite::clear();
  // Drops a fade step still waiting, which would otherwise run on the cleared scene.
  _timeoutId.clear();
  _order.clear();
  _autoObj.reset();
  _speakNpc.reset();
}

// The NPC already chosen is kept while it is in range, so two overlapping ranges don't make the
// bubble jump between them. Otherwise the first one in the list's order wins.
void TownMap::speakNPC() {
  std::shared_ptr<scene::MapNpcAvatar> inRange;
  if (_speakNpc && inTalkRange(*_speakNpc)) {
    inRange = _speakNpc;
  } else {
    for (const auto& [id, npc] : _npcList) {
      if (inTalkRange(*npc)) {
        inRange = npc;
        break;
      }
    }
  }
  // From here on there is a real change, so listeners hear once about coming into range and once,
  // with null, about leaving it.
  if (inRange == _speakNpc) return;
  if (_speakNpc) _speakNpc->hideSpeak();
  _speakNpc = inRange;
  if (_speakNpc) _speakNpc->showSpeak();
  if (_onNpcRange) _onNpcRange(_speakNpc ? _speakNpc->info : nullptr);
}

void TownMap::updateFrame2(int, int tick, bool walkEnd) {
  if (walkEnd) {
    speakNPC();
    // Taken out before the callbacks run: a callback may start a new walk with its own target, and
    // clearing afterwards would lose it.
    const std::shared_ptr<scene::AvatarBase> target = std::move(_autoObj);
    _autoObj.reset();
    if (auto npc = std::dynamic_pointer_cast<scene::MapNpcAvatar>(target)) {
      // The walk may have ended short of the NPC, so arrival alone isn't enough.
      if (inTalkRange(*npc) && _onNpcSpeak) _onNpcSpeak(npc->info);
    } else if (auto portal = std::dynamic_pointer_cast<scene::MapPortalAvatar>(target)) {
      if (inPortalRange(*portal) && _onPortal) _onPortal(portal->info);
    }
  } else if (inMove() && tick % SPEAK_EVERY == 0) {
    speakNPC();
  }
  if (tick % CURSOR_EVERY == 0) {
    const bool hand = dynamic_cast<scene::MapNpcAvatar*>(_focusAvatar.get()) != nullptr ||
                      dynamic_cast<scene::MapPortalAvatar*>(_focusAvatar.get()) != nullptr;
    _avatarLayer->setButtonMode(hand);
  }
}

// A new walk cancels the remembered target, so a player who turns away doesn't end up talking or
// leaving by accident.
void TownMap::UserMoveTo(int x, int y, int kind) {
  _autoObj.reset();
  MapSprite::UserMoveTo(x, y, kind);
}

// Spreads the end points so that players don't all stop on one spot. For an NPC at (500, 300) and
// both random values at 0.5, the goal is x = 500 + 40 - 40 = 500 and y = 300 + 20 + 20 = 340.
void TownMap::walkToNpc(const std::shared_ptr<scene::MapNpcAvatar>& npc, int kind) {
  const int x = static_cast<int>(npc->x()) + 40 - static_cast<int>(random() * 80);
  const int y = static_cast<int>(npc->y()) + 20 + static_cast<int>(random() * 40);
  UserMoveTo(x, y, kind);
  // Must follow UserMoveTo, which clears the target.
  _autoObj = npc;
}

void TownMap::walkToPortal(const std::shared_ptr<scene::MapPortalAvatar>& portal, int kind,
                           int yFrom) {
  // Aims left of the portal's own goal point. With toX 1000, toY 400, yFrom -20 and both random
  // values at 0.5, the walk goes to (925, 390).
  const int x = static_cast<int>(portal->info->toX) - 80 + static_cast<int>(random() * 10);
  const int y = static_cast<int>(portal->info->toY) + static_cast<int>(random() * 20) + yFrom;
  UserMoveTo(x, y, kind);
  _autoObj = portal;
}

void TownMap::mapClickHandler(platform::MouseEvent& event) {
  if (!_player || _pause) return;
  // The own figure standing on a portal or beside an NPC hides part of it: a tap on the figure
  // is one on what lies under it.
  updateFocusAvatar(figureAtPointer(event, _player.get()));
  const std::shared_ptr<scene::AvatarBase> focus = _focusAvatar;
  if (auto npc = std::dynamic_pointer_cast<scene::MapNpcAvatar>(focus)) {
    if (!inTalkRange(*npc)) {
      walkToNpc(npc, MOVE_PRESS);
    } else if (_onNpcSpeak) {
      _onNpcSpeak(npc->info);
    }
    return;
  }
  if (auto portal = std::dynamic_pointer_cast<scene::MapPortalAvatar>(focus)) {
    if (!inPortalRange(*portal)) {
      walkToPortal(portal, MOVE_PRESS, -20);
    } else if (_onPortal) {
      _onPortal(portal->info);
    }
    return;
  }
  auto other = std::dynamic_pointer_cast<scene::MapPlayerAvatar>(focus);
  // The player's own figure is no other player, so a tap on it falls through and counts as ground.
  if (other && other != _player) {
    if (_onMapClick) _onMapClick(other->info, event.stageX, event.stageY);
    return;
  }
  // The null record reports a tap on the ground; the base class then handles the tap itself.
  if (_onMapClick) _onMapClick(nullptr, event.stageX, event.stageY);
  MapSprite::mapClickHandler(event);
}

void TownMap::moveToNPCAtId(int npcId) {
  const auto found = _npcList.find(npcId);
  if (found == _npcList.end() || !_player) return;
  if (inTalkRange(*found->second)) {
    if (_onNpcSpeak) _onNpcSpeak(found->second->info);
    return;
  }
  walkToNpc(found->second, MOVE_AUTO);
}

void TownMap::moveToPortal(bool hero) {
  if (!_player) return;
  // A hero portal that isn't in this town falls back to the ordinary mission portal. With neither,
  // nothing happens.
  auto found = hero ? _portalList.find(scene::PortalInfo::TypeMissionHero) : _portalList.end();
  if (found == _portalList.end()) found = _portalList.find(scene::PortalInfo::TypeMission);
  if (found == _portalList.end()) return;
  if (inPortalRange(*found->second)) {
    if (_onPortal) _onPortal(found->second->info);
    return;
  }
  walkToPortal(found->second, MOVE_AUTO, -10);
}

void TownMap::keySpaceDown(platform::Event&) {
  if (stage() == nullptr || !_player || !_speakNpc) return;
  // Halts the walk before the talk opens. _speakNpc is set only by the range check, so no walk to
  // the NPC is needed.
  stop();
  if (_onNpcSpeak) _onNpcSpeak(_speakNpc->info);
}

void TownMap::addPlayer(const std::shared_ptr<character::PlayerInfo>& record) {
  // Has to be read before the base call, which stores the figure and would make every player look
  // known.
  const bool known = _playerList.count(record->id) != 0;
  MapSprite::addPlayer(record);
  if (!known) _order.push_back(record->id);
  if (record->isMine) {
    // Checked by hand because a figure that hasn't walked yet gets no check from updateFrame2.
    speakNPC();
    return;
  }
  // Relies on the base class having stored the figure under this id; at() throws if it hasn't.
  const std::shared_ptr<scene::MapPlayerAvatar>& figure = _playerList.at(record->id);
  // Only a new figure counts: a refresh of a known player is no further arrival.
  if (!known) {
    ++_nowCount;
    figure->setCountVisible(_nowCount < _maxCount);
    if (_nowCount < _maxCount && now() > MINE_ADD_TIME) {
      scene::LoseClip::showEffect(*_avatarLayer, static_cast<int>(figure->x()),
                                  static_cast<int>(figure->y()));
    }
  }
  figure->setMiniMapVisible(miniMapVisible());
}

void TownMap::removePlayer(const std::string& guid) {
  const auto found = _playerList.find(guid);
  // The own figure and unknown GUIDs are no removal and leave the count alone.
  if (found == _playerList.end() || found->second == _player) return;
  MapSprite::removePlayer(guid);
  // reCount looks up every GUID in _order with at(), so one left behind here would make it throw.
  _order.erase(std::remove(_order.begin(), _order.end(), guid), _order.end());
  // Limits the full recount to one per RECOUNT_AFTER_MS when many leave together. The recount is
  // what brings hidden players into view as places come free.
  if (now() - _upTime > RECOUNT_AFTER_MS) {
    _upTime = now();
    reCount();
  }
  _nowCount = std::max(0, _nowCount - 1);
}

// The earliest arrivals have priority. With a maximum of 2 and the order a, b, c, the first two
// show and c is hidden; once a has left, b and c show.
void TownMap::reCount() {
  _nowCount = 0;
  for (const std::string& guid : _order) {
    ++_nowCount;
    _playerList.at(guid)->setCountVisible(_nowCount <= _maxCount);
  }
}

void TownMap::otherVisible(bool visible) {
  _upTime = 0;
  // The shared setting covers figures added later, the loop below those already here.
  miniMapVisible() = visible;
  for (const auto& [guid, figure] : _playerList) figure->setMiniMapVisible(visible);
}

void TownMap::otherCount(int count) {
  // Setting the time of the last recount to zero lets the next removal recount without waiting out
  // the interval.
  _upTime = 0;
  _maxCount = count;
  reCount();
}

std::shared_ptr<scene::NPCInfo> TownMap::setNPCHead(int npcId, int mark) {
  const auto found = _npcList.find(npcId);
  if (found == _npcList.end()) return nullptr;
  found->second->setHeadImgSourceIndex(mark);
  return found->second->info;
}

void TownMap::resetNPCHead(const std::map<int, int>& marks) {
  for (const auto& [id, npc] : _npcList) {
    const auto mark = marks.find(id);
    // NPCs without an entry go back to 0, so marks from an earlier call don't linger.
    npc->setHeadImgSourceIndex(mark == marks.end() ? 0 : mark->second);
  }
}

platform::SpritePtr TownMap::getNPCHeadIcon(int npcId) const {
  const auto found = _npcList.find(npcId);
  return found == _npcList.end() ? nullptr : found->second->_npcHeadLayer;
}

void TownMap::backMovie(scene::IMapMovie* movie) {
  MapSprite::backMovie(movie);
  _nameLayer->setY(NAME_Y);
  _nameLayer->setVisible(true);
  // Counts the fade from the background's arrival, not from the building of the scene.
  fadeStep(now());
}

// Works from the time since start, which is handed on unchanged, so late steps don't stretch the
// fade. Leaving the stage or hiding the layer ends the chain.
void TownMap::fadeStep(std::int64_t start) {
  if (stage() == nullptr || !_nameLayer->visible()) return;
  // Drops a step still waiting, so a second background can't leave two fades running side by side.
  _timeoutId.clear();
  const std::int64_t t = now() - start;
  if (t > FADE_END_MS) {
    _nameLayer->setVisible(false);
    return;
  }
  if (t <= FADE_IN_MS) {
    // One thousandth per millisecond: 500 ms in gives 0.5, and on the way out 250 ms before the
    // end gives 0.25. Between the two phases the alpha is left as it was.
    _nameLayer->setAlpha(t * 0.001);
  } else if (t >= FADE_OUT_FROM_MS) {
    _nameLayer->setAlpha((FADE_END_MS - t) * 0.001);
  }
  _timeoutId.delay(
      stage()->loop(), [this, start] { fadeStep(start); }, FADE_STEP_MS);
}

}  // namespace town

namespace scene {

// Makes a new scene on each call; the caller holds the only reference.
std::shared_ptr<town::TownMap> Map::town() const { return std::make_shared<town::TownMap>(); }

}  // namespace scene
