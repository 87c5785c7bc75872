/*
 * Runs the world boss scene on top of the general map: figures, barrier, grey overlays and the
 * boss's walk. A player's warState_boss drives most of it: 0 means alive, otherwise it is the
 * clock moment of revival. updatePlayerState applies a changed state to a figure, and updateFrame2
 * then counts down, clears expired moments, checks contact and starts random walks. Movement
 * requests pass through locked(), which caps x at the barrier. The overlays are pictures of the
 * background layers, so they are redrawn with each new background.
 */
#include "timedevent/WorldBossMap.h"

#include <algorithm>
#include <cmath>

#include "character/PlayerInfo.h"
#include "launcher/URI.h"
#include "mission/MapLang.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Matrix.h"
#include "platform/display/MouseEvent.h"
#include "platform/render/DrawToBitmap.h"
#include "platform/text/TextField.h"
#include "scene/AssetPath.h"
#include "scene/FramePool.h"
#include "scene/Map.h"
#include "scene/MapMonsterAvatar.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapStatic.h"
#include "scene/MonsterInfo.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace timedevent {

namespace {

using scene::MapStatic;

platform::BitmapPtr overlay() {
  return std::make_shared<platform::Bitmap>(std::make_shared<platform::BitmapData>(
      WorldBossMap::OVERLAY_WIDTH, WorldBossMap::OVERLAY_HEIGHT, true, 0));
}

// Does nothing for an object without a parent, so callers may detach repeatedly without checking.
void detach(const platform::DisplayObjectPtr& object) {
  if (const auto parent = object->parent()) parent->removeChild(object);
}

// A grey copy of the layer whose right edge fades out: alpha × (700 − column) / 200 over the
// last 200 columns, the fraction dropped.
void render(platform::Bitmap& target, const platform::DisplayObject* layer) {
  platform::BitmapData& pixels = *target.bitmapData();
  // The bitmap is reused for every background, so the old picture is wiped first; with no layer it
  // simply stays transparent.
  pixels.fillRect(pixels.rect(), 0);
  if (layer == nullptr) return;
  platform::drawToBitmap(pixels, *layer, platform::Matrix{});
  platform::applyFilter(pixels, *MapStatic::cf1(), nullptr);
  for (int column = WorldBossMap::FADE_FROM; column < WorldBossMap::OVERLAY_WIDTH; ++column) {
    const int kept = WorldBossMap::OVERLAY_WIDTH - column;
    for (int row = 0; row < pixels.height(); ++row) {
      const std::uint32_t argb = pixels.getPixel32(column, row);
      // An opaque pixel falls to 255 * 199 / 200 = 253 at column 501 and to 255 * 1 / 200 = 1 at
      // column 699, so the grey area has no hard edge.
      const std::uint32_t alpha = (argb >> 24) * kept / WorldBossMap::FADE_COLUMNS;
      pixels.setPixel32(column, row, (alpha << 24) | (argb & 0xFFFFFF));
    }
  }
}

}  // namespace

WorldBossMap::WorldBossMap()
    : random(uniform01),
      _effectBmp1(overlay()),
      _effectBmp2(overlay()),
      _zhanaiMC(std::make_shared<platform::Sprite>()) {
  _zhanaiMC->setX(XPOS);
  _zhanaiMC->setY(100);
  _zhanaiMC->setScaleX(0.7);
  _zhanaiMC->setScaleY(0.7);
  // The barrier takes no mouse input, so it does not become the target of clicks meant for the
  // scene.
  _zhanaiMC->setMouseEnabled(false);
  _zhanaiMC->setMouseChildren(false);
}

WorldBossMap::~WorldBossMap() = default;

// A standing barrier locks everyone; once it is gone, only players still waiting to revive are
// locked.
bool WorldBossMap::locked(const character::PlayerInfo& record) const {
  return record.warState_boss != 0 || barrierUp();
}

// --- Barrier and background

void WorldBossMap::zhangAiVisible(bool visible) {
  // The wish is remembered separately from the clip's parent, because backMovie consults it to put
  // the barrier back after a background change.
  _zhanaiShow = visible;
  if (visible) {
    _proLayer->addChild(_zhanaiMC);
  } else {
    detach(_zhanaiMC);
  }
}

void WorldBossMap::backMovie(scene::IMapMovie* movie) {
  // The layers' pictures are released with the old background: the overlays are kept apart.
  removeOverlays();
  MapSprite::backMovie(movie);
  // Must follow the base call, which installs the layers that are copied here.
  renderOverlays();
  if (!_zhanaiShow) return;
  _proLayer->addChild(_zhanaiMC);
  // The picture is created only while the clip is empty, so later backgrounds reuse it.
  if (_zhanaiMC->numChildren() == 0) {
    _zhanaiMC->addChild(ui::Image::create(scene::AssetPath::join(
        MapStatic::FolderEffects(), "ZhangAi", launcher::URI::MOVIE_SUFFIX)));
  }
}

// Call this with the overlays detached: the first one is shown inside _bgLayer and would otherwise
// be drawn into its own copy. They are attached again only if the own player is dead.
void WorldBossMap::renderOverlays() {
  render(*_effectBmp1, _bgLayer.get());
  render(*_effectBmp2, _bgProLayer.get());
  if (_player && _player->info->warState_boss != 0) showOverlays();
}

void WorldBossMap::showOverlays() {
  _bgLayer->addChild(_effectBmp1);
  _proLayer->addChild(_effectBmp2);
}

void WorldBossMap::removeOverlays() {
  detach(_effectBmp1);
  detach(_effectBmp2);
}

// The overlays are hidden while the base takes the picture, so a dead player's grey does not end
// up in it.
platform::BitmapDataPtr WorldBossMap::getMapScreenBG() {
  _effectBmp1->setVisible(false);
  _effectBmp2->setVisible(false);
  platform::BitmapDataPtr shot = MapSprite::getMapScreenBG();
  _effectBmp1->setVisible(true);
  _effectBmp2->setVisible(true);
  return shot;
}

// --- Figures

void WorldBossMap::onEnterScene() {
  if (!_player) return;
  // A draw of 0.5 puts the figure at 250, 430. With draws below 1, x stays under 300 and so in
  // front of the barrier line.
  _player->move(static_cast<int>(DEAD_X + RandomDistance * random()),
                static_cast<int>(YPOS + RandomDistance * random()));
  updateMapXY();
}

void WorldBossMap::warClose(bool won) {
  if (won || !_player) return;
  _player->move(static_cast<int>(XPOS + RandomDistance * random()),
                static_cast<int>(YPOS + RandomDistance * random()));
  updateMapXY();
}

void WorldBossMap::addMonster(const std::shared_ptr<scene::MonsterInfo>& record) {
  MapSprite::addMonster(record);
  const auto found = _monsterList.find(record->id);
  // The monster added last counts as the boss. The figure is looked up after the base call has
  // created it, and is null if none is listed under that id.
  _boss = found == _monsterList.end() ? nullptr : found->second;
}

void WorldBossMap::bossKill() {
  if (!_boss) return;
  // The id is read from the figure, so removal has to come before the reset. With _boss null,
  // contact checks and random walks stop.
  removeMonster(_boss->info->id);
  _boss.reset();
  warMouse(false);
}

void WorldBossMap::bossMoveto(int x, int y) {
  if (!_boss) return;
  // Until the running frames are loaded the move is dropped, not queued; a later walk round tries
  // again.
  if (!scene::FramePool::getInstance(MapStatic::RUN, _boss->info->sign, false)->loadComplete) {
    return;
  }
  _boss->moveTo(x, y, BOSS_SPEED);
}

void WorldBossMap::movePlayerToBoss() {
  // Going through UserMoveTo keeps the barrier rule: with the boss at x 900, a locked player walks
  // only to x 300.
  if (_boss) UserMoveTo(static_cast<int>(_boss->x()), static_cast<int>(_boss->y()), MOVE_PRESS);
}

void WorldBossMap::addPlayer(const std::shared_ptr<character::PlayerInfo>& record) {
  MapSprite::addPlayer(record);
  // A player may arrive already dead, so the state is applied as soon as the figure exists.
  updatePlayerState(record->id);
}

void WorldBossMap::UserMoveTo(int x, int y, int kind) {
  // Only x is capped, so a locked player can still move up and down in front of the barrier.
  if (_player && locked(*_player->info)) x = std::min(x, XPOS);
  MapSprite::UserMoveTo(x, y, kind);
}

void WorldBossMap::movePlayer(const std::string& guid, int x, int y) {
  const auto found = _playerList.find(guid);
  if (found != _playerList.end() && locked(*found->second->info)) x = std::min(x, XPOS);
  MapSprite::movePlayer(guid, x, y);
}

// A click on a player's figure is reported with that player's record and causes no walk. Any other
// click is reported with null and then handled by the base map.
void WorldBossMap::mapClickHandler(platform::MouseEvent& event) {
  if (!_player || _pause) return;
  updateFocusAvatar(figureAtPointer(event));
  const auto other = std::dynamic_pointer_cast<scene::MapPlayerAvatar>(_focusAvatar);
  if (other) {
    if (_onMapClick) _onMapClick(other->info, event.stageX, event.stageY);
    return;
  }
  if (_onMapClick) _onMapClick(nullptr, event.stageX, event.stageY);
  MapSprite::mapClickHandler(event);
}

void WorldBossMap::updatePlayerState(const std::string& guid) {
  const auto found = _playerList.find(guid);
  if (found == _playerList.end()) return;
  scene::MapPlayerAvatar& figure = *found->second;
  character::PlayerInfo& record = *figure.info;
  const bool own = found->second == _player;
  if (record.warState_boss == 0) {
    if (own) {
      showOwnAlive();
    } else {
      figure.setCountVisible(true);
    }
    return;
  }
  // A dead figure beyond the barrier is put back in front of it. The record gets the same place
  // divided by Scale, since its coordinates are unscaled.
  if (figure.x() > XPOS) {
    figure.move(DEAD_X, DEAD_Y);
    record.setX(DEAD_X / MapStatic::Scale);
    record.setY(DEAD_Y / MapStatic::Scale);
  }
  if (!own) {
    figure.setCountVisible(true);
    return;
  }
  // checkContact measures from these fields, so they have to follow the forced move above.
  _playerX = static_cast<int>(figure.x());
  _playerY = static_cast<int>(figure.y());
  figure.setFilters({MapStatic::cf1()});
  figure.setHeadIcon(_fuhuoMC);
  updateMapXY();
  showOverlays();
}

// Undoes everything the dead state put on the own figure and scene; it is harmless when nothing
// was applied.
void WorldBossMap::showOwnAlive() {
  _player->setFilters({});
  _player->setHeadIcon(nullptr);
  removeOverlays();
}

// --- The scene clock

void WorldBossMap::updateFrame2(int, int tick, bool) {
  // Timers and contact run every 4th tick, the cursor every 8th and the boss's walk every 256th.
  // The cursor test can sit inside this block because 8 is a multiple of 4.
  if (tick % 4 == 0) {
    const std::int64_t clock = now();
    for (const auto& [guid, figure] : _playerList) {
      // The own player is left out because its revival must also remove the filter, icon and
      // overlays, which reviveCountdown does.
      if (figure == _player) continue;
      std::int64_t& moment = figure->info->warState_boss;
      if (moment != 0 && moment <= clock) moment = 0;
    }
    if (_player->info->warState_boss != 0) {
      reviveCountdown();
    } else if (_boss) {
      checkContact();
    }
    if (tick % 8 == 0 && _boss) updateWarCursor();
  }
  if (tick % 256 == 0 && _boss) randomWalk();
}

void WorldBossMap::reviveCountdown() {
  const std::int64_t left = std::max<std::int64_t>(0, _player->info->warState_boss - now());
  // The overlays stay solid until 5000 ms remain and then fade evenly: 2500 ms gives 0.5. Both
  // formulas give 1 at 5000, so there is no jump.
  const double alpha = left > OVERLAY_FADE_MS ? 1.0 : left * 0.0002;
  _effectBmp1->setAlpha(alpha);
  _effectBmp2->setAlpha(alpha);
  if (left == 0) {
    _player->info->warState_boss = 0;
    showOwnAlive();
    return;
  }
  _player->setFilters({MapStatic::cf1()});
  if (!_fuhuoMC) return;
  // Rounded to the nearest second: 1500 ms shows 2, 1499 shows 1, and the last half second shows
  // 0.
  const auto seconds = static_cast<long long>(std::llround(static_cast<double>(left) / 1000));
  ui::requirePart<platform::TextField>(*_fuhuoMC, "TFTime")
      ->setText(std::to_string(seconds) + mission::MapLang::Resurrection());
}

void WorldBossMap::checkContact() {
  const int dx = _playerX - static_cast<int>(_boss->x());
  const int dy = _playerY - static_cast<int>(_boss->y());
  // Comparing squares avoids a root. Offsets of 90 and 120 give exactly 22500 and are no contact;
  // 90 and 119 give 22261 and are.
  if (dx * dx + dy * dy >= CONTACT) return;
  if (_onWar) _onWar();
  stop();
}

void WorldBossMap::updateWarCursor() {
  warMouse(dynamic_cast<scene::MapMonsterAvatar*>(_focusAvatar.get()) != nullptr);
}

void WorldBossMap::randomWalk() {
  // A boss still on its way keeps its current target.
  if (!_boss->isStand()) return;
  const scene::MonsterInfo& home = *_boss->info;
  for (int draw = 0; draw < WALK_DRAWS; ++draw) {
    // Targets are drawn around the record's position in unscaled units: a draw of 0 gives 500 to
    // the left, 0.5 the position itself. Scaling to scene pixels comes afterwards.
    const auto x0 = static_cast<int>(home.x - WALK_RANGE_X + random() * 2 * WALK_RANGE_X);
    const auto y0 = static_cast<int>(home.y - WALK_RANGE_Y + random() * 2 * WALK_RANGE_Y);
    const auto x = static_cast<int>(x0 * MapStatic::Scale);
    const auto y = static_cast<int>(y0 * MapStatic::Scale);
    // The pixel target is divided by SIZE to get its grid cell. The first target that getMapPoints
    // accepts is used; if all 20 draws fail, the boss stays put.
    if (getMapPoints(static_cast<int>(x / SIZE), static_cast<int>(y / SIZE))) {
      bossMoveto(x, y);
      return;
    }
  }
}

void WorldBossMap::clear() {
  // The scene's own pieces are taken off the layers before the base clears the map.
  removeOverlays();
  detach(_zhanaiMC);
  _boss.reset();
  warMouse(false);
  MapSprite::clear();
}

}  // namespace timedevent

namespace scene {

// Each call makes a new, independent scene, which the caller owns.
std::shared_ptr<timedevent::WorldBossMap> Map::boss() const {
  return std::make_shared<timedevent::WorldBossMap>();
}

}  // namespace scene
