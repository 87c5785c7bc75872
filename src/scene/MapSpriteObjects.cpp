// The interactive scene's registries of players, monsters, NPCs, portals and extra sprites,
// the own figure's effects and the practice panel's placement.
#include <memory>

#include "character/PlayerInfo.h"
#include "launcher/Config.h"
#include "scene/AvatarBase.h"
#include "scene/LoseClip.h"
#include "scene/MapMonsterAvatar.h"
#include "scene/MapNpcAvatar.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapPortalAvatar.h"
#include "scene/MapSprite.h"
#include "scene/MapStatic.h"
#include "scene/Practice.h"

namespace scene {

namespace {

// A portal's walk-to point lies this far right of and below its walk-to cell's corner.
constexpr double PORTAL_TO_X = 100;
constexpr double PORTAL_TO_Y = 30;
// The walk-to search leftward from a portal stops below this column.
constexpr int PORTAL_MIN_COLUMN = 10;
// The shown practice panel's top edge stands this far above the stage's bottom edge.
constexpr int PRACTICE_SHOWN_ABOVE = 225 + 20;

// The cast truncates toward zero, so a position slightly below zero still lands in cell 0.
int cellOf(double pixels) { return static_cast<int>(pixels / MapSprite::SIZE); }
double cellCentre(int cell) { return cell * MapSprite::SIZE + 9; }

// Gives null for an unknown key without inserting an entry. The pointer is returned by value, so a
// figure outlives its erasure from the registry until the caller is done with it.
template <typename Registry, typename Key>
auto lookUp(const Registry& registry, const Key& key) -> typename Registry::mapped_type {
  const auto found = registry.find(key);
  return found == registry.end() ? nullptr : found->second;
}

}  // namespace

// The own figure is refused here. The position is read before dispose because the vanishing effect
// is shown there afterwards, and the focus is dropped first so that it does not stay on a disposed
// figure.
void MapSprite::removePlayer(const std::string& guid) {
  const auto figure = lookUp(_playerList, guid);
  if (!figure || figure == _player) return;
  const int x = static_cast<int>(figure->x());
  const int y = static_cast<int>(figure->y());
  if (figure == _focusAvatar) updateFocusAvatar(nullptr);
  if (figure->parent() == _avatarLayer) _avatarLayer->removeChild(figure);
  figure->dispose();
  _playerList.erase(guid);
  LoseClip::showEffect(*_avatarLayer, x, y);
}

void MapSprite::movePlayer(const std::string& guid, int x, int y) {
  const auto figure = lookUp(_playerList, guid);
  if (!figure || figure == _player) return;
  const BFS::Cell target{cellOf(x), cellOf(y)};
  // A walkable target keeps its exact pixel position; the fallback below aims at a point inside
  // the substitute cell instead.
  if (_bfs.getPointNode(target.x, target.y)) {
    figure->moveTo(x, y);
    return;
  }
  // The path toward a blocked target ends on the walkable cell nearest it.
  const BFS::Cell end =
      _bfs.findPatchSmooth(cellOf(figure->x()), cellOf(figure->y()), target.x, target.y).back();
  // The path's last cell can itself be blocked, in which case the figure stays where it is.
  if (_bfs.getPointNode(end.x, end.y)) figure->moveTo(cellCentre(end.x), cellCentre(end.y));
}

void MapSprite::addMonster(const std::shared_ptr<MonsterInfo>& record) {
  // A repeated id is ignored: the first figure and its record stay as they are.
  if (_monsterList.count(record->id) != 0) return;
  auto figure = std::make_shared<MapMonsterAvatar>();
  _monsterList[record->id] = figure;
  figure->init(record);
  _avatarLayer->addChild(figure);
  // addChild puts the figure in front of the others, so a sort is requested to bring it to its
  // proper depth.
  MapStatic::upZ() = true;
}

void MapSprite::removeMonster(const std::string& guid) {
  const auto figure = lookUp(_monsterList, guid);
  // A monster that is not on display is left alone, its registry entry included.
  if (!figure || !figure->parent()) return;
  if (figure == _focusAvatar) updateFocusAvatar(nullptr);
  figure->parent()->removeChild(figure);
  figure->dispose();
  _monsterList.erase(guid);
}

void MapSprite::addPortal(const std::shared_ptr<PortalInfo>& record) {
  // Portals are keyed by type, so a second one of the same type is dropped and its record gets no
  // walk-to point.
  if (_portalList.count(record->type) != 0) return;
  auto portal = std::make_shared<MapPortalAvatar>();
  _portalList[record->type] = portal;
  portal->init(record);
  _avatarLayer->addChild(portal);
  MapStatic::upZ() = true;
  int column = cellOf(record->x + 10);
  const int row = cellOf(record->y + 10);
  // Steps left from the portal's cell to the first walkable one in the same row. If columns 12, 11
  // and 10 are all blocked, the search ends at 9, and that column is used without being tested.
  while (!_bfs.getPointNode(column, row)) {
    --column;
    if (column < PORTAL_MIN_COLUMN) break;
  }
  // Written into the shared record, so whoever holds the record sees the walk-to point.
  record->toX = column * SIZE + PORTAL_TO_X;
  record->toY = row * SIZE + PORTAL_TO_Y;
}

void MapSprite::addNPC(const std::shared_ptr<NPCInfo>& record) {
  // A reference to the registry slot: an unknown id creates an empty slot, which the assignment
  // below fills.
  auto& figure = _npcList[record->id];
  if (!figure) {
    figure = std::make_shared<MapNpcAvatar>();
    figure->init(record);
  } else if (figure->info->sign != record->sign) {
    figure->update(record);
  }
  // Runs for known figures too, which moves them to the front, hence the sort request that
  // follows.
  _avatarLayer->addChild(figure);
  MapStatic::upZ() = true;
}

void MapSprite::addOtherFlash(const std::string& key, const platform::DisplayObjectPtr& sprite,
                              int x, int y) {
  if (const auto old = lookUp(_otherList, key)) old->dispose();
  // Wrapping the sprite in an AvatarBase gives it a depth. updateAvatarDepth skips other display
  // objects and leaves them above the figures.
  auto holder = std::make_shared<AvatarBase>();
  holder->move(x, y);
  holder->addChild(sprite);
  _otherList[key] = holder;
  _avatarLayer->addChild(holder);
  MapStatic::upZ() = true;
}

void MapSprite::removeOtherFlash(const std::string& key) {
  const auto holder = lookUp(_otherList, key);
  if (!holder) return;
  // The holder is detached if it is still on the figure layer; the registry entry goes either way.
  if (holder->parent() == _avatarLayer) _avatarLayer->removeChild(holder);
  _otherList.erase(key);
}

// This and the five effects that follow play on the own figure and do nothing while there is none.
// Science maps to the figure's skill effect and build to its technology effect.
void MapSprite::showQuestOk() {
  if (_player) _player->showQuestOk();
}

void MapSprite::showQuestAdd() {
  if (_player) _player->showQuestAdd();
}

void MapSprite::showLevelUp() {
  if (_player) _player->showLevelUp();
}

void MapSprite::showScienceLevelUp() {
  if (_player) _player->showSkillLevelUp();
}

void MapSprite::showBuildLevelUp() {
  if (_player) _player->showTechnologyLevelUp();
}

void MapSprite::showTextEffect(const std::string& text, std::uint32_t colour) {
  if (_player) _player->showTextEffect(text, colour);
}

void MapSprite::showFollow(const std::string& guid, int roleId) {
  if (const auto figure = lookUp(_playerList, guid)) figure->showFollow(roleId);
}

void MapSprite::updateBodyUrl(const std::string& guid) {
  const auto figure = lookUp(_playerList, guid);
  if (!figure) return;
  // Rebuilt from the record's current sign and suffix before the figure updates its body.
  figure->pSign = figure->info->sign + figure->info->signSuffix;
  figure->updateBodyUrl();
}

// Brings the panel and the own figure's body in line with the practice state. Both heights are
// divided by the scale because the panel sits in the scaled scene, on the top layer, which the
// camera does not scroll.
void MapSprite::updatePracticePanel() {
  if (!_player || !_player->info) return;
  const character::PlayerInfo& record = *_player->info;
  Practice& panel = *practice();
  const double scaleY = launcher::Config::MapScaleY();
  if (record.practice == character::PlayerInfo::OFF_PRACTICE) {
    // The resting place is the scene's bottom edge. The panel is not added to the layer in this
    // branch.
    panel.setToY(static_cast<int>(_mapH / scaleY));
  } else {
    _topLayer->addChild(practice());
    // A stage 480 high at scale 1 gives 480 - 245 = 235; at scale 1.25 it gives 188.
    panel.setToY(static_cast<int>((MapStatic::stageH() - PRACTICE_SHOWN_ABOVE) / scaleY));
    panel.setPraticeTime(record.practiceTime);
    panel.setExp(static_cast<int>(record.practiceExp));
    // Time and experience are set before the panel starts or ends, and play follows once the
    // target height is known.
    if (record.practice == character::PlayerInfo::ON_PRACTICE) panel.start();
    if (record.practice == character::PlayerInfo::FINISHED_PRACTICE) panel.end();
  }
  panel.play();
  updateBodyUrl(record.id);
}

}  // namespace scene
