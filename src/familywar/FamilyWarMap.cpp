/*
 * Runs the war scene: two families on two halves, a barrier between them until the war starts,
 * guardians, and grey shadows shown while the own player is dead. initFamilyList must come before
 * the players, because addPlayer matches them to a side by faction and takes the own side and
 * walking bounds from it. startFamilyWar then widens the bounds and fades the barrier. On every
 * second tick updateFrame2 either counts down the revival or looks for an enemy in reach, with
 * _warReqTime spacing the engagements. _objMy points into _sides, so the two are reset together.
 */
#include "familywar/FamilyWarMap.h"

#include <algorithm>
#include <cmath>

#include "character/PlayerInfo.h"
#include "core/mvc/window/View.h"
#include "familywar/FamilyWarMapLang.h"
#include "launcher/URI.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Matrix.h"
#include "platform/display/MouseEvent.h"
#include "platform/render/DrawToBitmap.h"
#include "platform/text/TextField.h"
#include "scene/AssetPath.h"
#include "scene/Map.h"
#include "scene/MapInfo.h"
#include "scene/MapMonsterAvatar.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MonsterInfo.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace familywar {

namespace {

// These index LAYOUT, _sides and _shadows alike.
constexpr int LEFT = 0;
constexpr int RIGHT = 1;
// The inner fade covers this many shadow columns, those facing the battlefield's middle.
constexpr int FADE_COLUMNS = 150;
// The entry of a colour matrix that scales alpha.
constexpr int ALPHA_SCALE = 18;

// What differs between the two halves, left first. Toward the middle means rightward on the
// left half and leftward on the right half.
struct SideLayout {
  // The bands leave a gap between 862.5 and 1012.5 in the middle.
  double minX, maxX;  // walk band
  // -1 left, 1 right. The sign turns the direction in pastTowardMiddle, and a guardian's position
  // is compared with it to tell friend from enemy.
  int position;
  // The scene x that shadow column 0 covers.
  int shadowX;
  double reviveX, reviveY;  // revive point in design units, the records' units
  // Lies nearer the middle than deadLimit on both halves (382.5 against 300, 1492.5 against 1575),
  // so a dead player held at the limit is not sent back again.
  double reviveFrom;        // a dead player standing past this toward the middle is sent back
  int deadLimit;            // the dead own player walks no further toward the middle
  int fadeFirst;            // first column of the inner fade
  // Left: column 300 keeps (450 - 300) / 150 = 1 and column 449 keeps 1/150. Right: column 0 keeps
  // 0 and column 149 keeps 149/150.
  int fadeEdge;             // the column at which the fade would reach 0
};
constexpr std::array<SideLayout, 2> LAYOUT{{
    {18.75, 862.5, -1, 0, 300, 430, 382.5, 300, 300, 450},
    {1012.5, 1856.25, 1, 1425, 2200, 430, 1492.5, 1575, 0, 0},
}};

// Left, x 400 against 382.5: 17.5 * -1 is negative, so past. Right, x 1400 against 1492.5: -92.5 *
// 1 is negative, so past. Standing exactly on the mark does not count.
bool pastTowardMiddle(double x, double mark, int position) { return (x - mark) * position < 0; }

platform::BitmapDataPtr shadowPixels() {
  return std::make_shared<platform::BitmapData>(FamilyWarMap::SHADOW_WIDTH,
                                                FamilyWarMap::SHADOW_HEIGHT, true, 0);
}

// Fresh transparent pixels for a bitmap whose pixels were released, else its own cleared.
void emptyShadow(platform::Bitmap& shadow) {
  const auto& pixels = shadow.bitmapData();
  if (pixels && !pixels->disposed()) {
    pixels->fillRect(pixels->rect(), 0);
    return;
  }
  shadow.setBitmapData(shadowPixels());
}

// Grey, and the columns facing the middle fading out toward it: one pass over the pixels, the
// fading columns each with the grey matrix scaling their alpha.
void greyAndFade(platform::BitmapData& pixels, const SideLayout& layout) {
  const double height = pixels.height();
  const int fadeEnd = layout.fadeFirst + FADE_COLUMNS;
  const platform::ColorMatrixFilter& grey = *scene::MapStatic::cf1();
  // before, the fading strips and after do not overlap, so no column is filtered twice. On the
  // right half before has width 0.
  const platform::Rectangle before{0, 0, double(layout.fadeFirst), height};
  const platform::Rectangle after{double(fadeEnd), 0, double(pixels.width() - fadeEnd), height};
  platform::applyFilter(pixels, grey, &before);
  platform::applyFilter(pixels, grey, &after);
  // A copy, since cf1 is shared: the dead own figure wears the same filter.
  platform::ColorMatrixFilter fade = grey;
  for (int column = layout.fadeFirst; column < fadeEnd; ++column) {
    fade.matrix[ALPHA_SCALE] = std::abs(layout.fadeEdge - column) / double(FADE_COLUMNS);
    const platform::Rectangle strip{double(column), 0, 1, height};
    platform::applyFilter(pixels, fade, &strip);
  }
}

// Does nothing for an object without a parent, so callers need not check.
void detach(const platform::DisplayObjectPtr& object) {
  if (const auto parent = object->parent()) parent->removeChild(object);
}

}  // namespace

FamilyWarMap::FamilyWarMap() : _zhanaiMC(std::make_shared<platform::Sprite>()) {
  // Neither the barrier nor its children take the mouse, so it does not catch clicks meant for the
  // scene.
  _zhanaiMC->setMouseEnabled(false);
  _zhanaiMC->setMouseChildren(false);
  _zhanaiMC->setX(BARRIER_X);
  _zhanaiMC->setY(BARRIER_Y);
  // The bitmaps are made once and keep their x; later only their pixels are cleared and redrawn.
  for (ShadowPair& pair : _shadows) {
    pair.back = std::make_shared<platform::Bitmap>(shadowPixels());
    pair.front = std::make_shared<platform::Bitmap>(shadowPixels());
  }
  for (int side : {LEFT, RIGHT}) {
    _shadows[side].back->setX(LAYOUT[side].shadowX);
    _shadows[side].front->setX(LAYOUT[side].shadowX);
  }
}

FamilyWarMap::~FamilyWarMap() = default;

// --- Sides and barrier

void FamilyWarMap::initFamilyList(const std::array<Side, 2>& families) {
  // Both sides start with empty player lists and no guardian.
  _sides = std::array<WarSide, 2>{};
  for (int side : {LEFT, RIGHT}) {
    WarSide& each = (*_sides)[side];
    each.fid = families[side].fid;
    each.minX = LAYOUT[side].minX;
    each.maxX = LAYOUT[side].maxX;
    each.position = LAYOUT[side].position;
  }
  // The own side is chosen anew when the own player is next added.
  _objMy = nullptr;
  // Only a flag; backMovie puts the clip on stage.
  _barrierShow = true;
}

void FamilyWarMap::startFamilyWar() {
  // From here the own player may walk the whole width, less SIZE at each end, instead of the
  // side's band.
  _minX = static_cast<int>(SIZE);
  _maxX = static_cast<int>(_mapNodeW * SIZE - SIZE);
  _warReqTime = now() + WAR_PAUSE_MS;
  _barrierShow = false;
  // Nothing to fade when the clip is off stage, and a second listener would double the speed of a
  // fade already running.
  if (!_zhanaiMC->parent() || !_barrierFade.empty()) return;
  _barrierFade.listen(*_zhanaiMC, platform::Event::ENTER_FRAME,
                      [this](platform::Event&) { fadeBarrier(); });
}

void FamilyWarMap::fadeBarrier() {
  _zhanaiMC->setAlpha(_zhanaiMC->alpha() - BARRIER_FADE_STEP);
  if (_zhanaiMC->alpha() <= 0) dropBarrier();
}

void FamilyWarMap::dropBarrier() {
  _barrierFade.clear();
  // The clip is reused, so it must be opaque again for its next showing.
  _zhanaiMC->setAlpha(1);
  detach(_zhanaiMC);
}

void FamilyWarMap::initMapinfo(const scene::MapInfo& info) {
  MapSprite::initMapinfo(info);
  // Holds engagements back until startFamilyWar or an update of the living own player sets a real
  // time.
  _warReqTime = NEVER;
}

void FamilyWarMap::backMovie(scene::IMapMovie* movie) {
  MapSprite::backMovie(movie);
  // Must come after the base call, as the shadows are drawn from the scene's background layers.
  renderShadows();
  if (!_barrierShow) return;
  _proLayer->addChild(_zhanaiMC);
  // The picture is created once and stays a child of the clip when the barrier is shown again.
  if (_zhanaiMC->numChildren() == 0) {
    _zhanaiMC->addChild(ui::Image::create(scene::AssetPath::join(
        scene::MapStatic::FolderEffects(), "ZhangAi", launcher::URI::MOVIE_SUFFIX)));
  }
}

// --- Players

FamilyWarMap::WarSide* FamilyWarMap::sideOf(const character::PlayerInfo& record) {
  if (!_sides) return nullptr;
  // The result points into _sides and is valid only until the sides are reset.
  for (WarSide& side : *_sides)
    if (record.factionId == side.fid) return &side;
  return nullptr;
}

int FamilyWarMap::sideIndex(const WarSide& side) const { return side.position < 0 ? LEFT : RIGHT; }

FamilyWarMap::WarSide* FamilyWarMap::enemySide() {
  // An own side implies that _sides is set, so the dereference below needs no check of its own.
  if (!_objMy) return nullptr;
  return &(*_sides)[sideIndex(*_objMy) == LEFT ? RIGHT : LEFT];
}

int FamilyWarMap::leftNum() const {
  return _sides ? static_cast<int>((*_sides)[LEFT].list.size()) : 0;
}

int FamilyWarMap::rightNum() const {
  return _sides ? static_cast<int>((*_sides)[RIGHT].list.size()) : 0;
}

void FamilyWarMap::addPlayer(const std::shared_ptr<character::PlayerInfo>& record) {
  WarSide* side = sideOf(*record);
  // The own player stays the camera's walking figure even without a side; it then keeps the
  // scene's bounds and engages no one.
  if (!side && !record->isMine) return;
  // Taken only while no own side is set, so adding the own player again after the start does not
  // narrow the bounds back to the band. The casts cut fractions: 862.5 becomes 862.
  if (record->isMine && !_objMy && side) {
    _objMy = side;
    _minX = static_cast<int>(side->minX);
    _maxX = static_cast<int>(side->maxX);
  }
  if (side) {
    if (!record->isMine && _objMy && side != _objMy) record->nameColor = ENEMY_NAME_COLOR;
    // An id is listed once; a duplicate would raise the side's count and be examined twice in
    // checkPlayers.
    if (std::find(side->list.begin(), side->list.end(), record->id) == side->list.end())
      side->list.push_back(record->id);
  }
  MapSprite::addPlayer(record);
  // Runs after the base call because it looks the figure up in _playerList.
  updatePlayerWarState(record->id);
}

// Moves other players only; the own figure is left alone here.
void FamilyWarMap::movePlayer(const std::string& guid, int x, int y) {
  const auto found = _playerList.find(guid);
  if (found == _playerList.end() || found->second == _player) return;
  const WarSide* side = sideOf(*found->second->info);
  // While the barrier stands, a move is dropped unless it ends strictly inside the player's own
  // band: whole x from 19 to 862 on the left, 1013 to 1856 on the right.
  if (_barrierShow && !(side && x > side->minX && x < side->maxX)) return;
  MapSprite::movePlayer(guid, x, y);
}

void FamilyWarMap::removePlayer(const std::string& guid) {
  const auto found = _playerList.find(guid);
  if (found == _playerList.end()) return;
  // The own figure never leaves, so it stays counted.
  if (found->second != _player) {
    // Done before the base removal, while the record that tells the side can still be reached.
    if (WarSide* side = sideOf(*found->second->info)) std::erase(side->list, guid);
  }
  MapSprite::removePlayer(guid);
}

void FamilyWarMap::showFollow(const std::string&, int) {}

// Moves the highlight filter from the old focus to the new; null only takes it off. The own figure
// is skipped because its filters show whether it is dead.
void FamilyWarMap::updateFocusAvatar(const std::shared_ptr<scene::AvatarBase>& figure) {
  if (figure == _focusAvatar) return;
  if (_focusAvatar && _focusAvatar != _player) _focusAvatar->setFilters({});
  _focusAvatar = figure;
  if (figure && figure != _player) figure->setFilters({scene::MapStatic::cf2()});
}

void FamilyWarMap::UserMoveTo(int x, int y, int kind) {
  if (_objMy && _player) {
    const SideLayout& layout = LAYOUT[sideIndex(*_objMy)];
    if (_player->info->deadState != 0) {
      // A dead player is held only toward the middle: on the left x 400 becomes 300, while x 100
      // stays.
      if (pastTowardMiddle(x, layout.deadLimit, layout.position)) x = layout.deadLimit;
    } else if (_zhanaiMC->parent()) {
      x = static_cast<int>(std::clamp(double(x), _objMy->minX, _objMy->maxX));
    }
  }
  MapSprite::UserMoveTo(x, y, kind);
}

// --- Guardians

void FamilyWarMap::addMonster(const std::shared_ptr<scene::MonsterInfo>& record) {
  // Without an own side every guardian gets the enemy colour.
  const bool own = _objMy && record->position == _objMy->position;
  record->nameColor = own ? OWN_GUARDIAN_COLOR : ENEMY_GUARDIAN_COLOR;
  MapSprite::addMonster(record);
}

void FamilyWarMap::addLeftBoss(const std::shared_ptr<scene::MonsterInfo>& guardian) {
  addBoss(LEFT, guardian);
}

void FamilyWarMap::addRightBoss(const std::shared_ptr<scene::MonsterInfo>& guardian) {
  addBoss(RIGHT, guardian);
}

void FamilyWarMap::addBoss(int side, const std::shared_ptr<scene::MonsterInfo>& guardian) {
  // Kept so that bossKill can find the guardian by side; without sides it still enters the scene.
  if (_sides) (*_sides)[side].boss = guardian;
  addMonster(guardian);
}

void FamilyWarMap::leftBossKill() { bossKill(LEFT); }

void FamilyWarMap::rightBossKill() { bossKill(RIGHT); }

void FamilyWarMap::bossKill(int side) {
  // A repeated kill ends here, because the first one resets the side's guardian.
  if (!_sides || !(*_sides)[side].boss) return;
  const std::string id = (*_sides)[side].boss->id;
  // The pointer no longer rests on a guardian that has left: nothing engages it again.
  if (const auto found = _monsterList.find(id);
      found != _monsterList.end() && found->second == _focusAvatar) {
    updateFocusAvatar(nullptr);
  }
  removeMonster(id);
  (*_sides)[side].boss.reset();
}

// --- War and dead state

std::optional<std::array<double, 2>> FamilyWarMap::toRevivePoint(scene::MapPlayerAvatar& figure) {
  // Moves the figure only if it stands past its side's mark, and returns the point in design units
  // for the record; the figure itself is moved in scaled units. Nothing is returned when it stayed
  // put.
  const WarSide* side = sideOf(*figure.info);
  if (!side) return std::nullopt;
  const SideLayout& layout = LAYOUT[sideIndex(*side)];
  if (!pastTowardMiddle(figure.x(), layout.reviveFrom, layout.position)) return std::nullopt;
  figure.move(static_cast<int>(layout.reviveX * scene::MapStatic::Scale),
              static_cast<int>(layout.reviveY * scene::MapStatic::Scale));
  return std::array{layout.reviveX, layout.reviveY};
}

void FamilyWarMap::updatePlayerWarState(const std::string& guid) {
  const auto found = _playerList.find(guid);
  if (found == _playerList.end()) return;
  scene::MapPlayerAvatar& figure = *found->second;
  character::PlayerInfo& record = *figure.info;
  figure.setFactionWarVisible(record.warState == 1);
  if (record.deadState == 1) {
    // The record follows the figure only when the figure was really moved.
    if (const auto point = toRevivePoint(figure)) {
      record.setX((*point)[0]);
      record.setY((*point)[1]);
    }
    if (found->second != _player) return;
    // A dead player engages no one until an update finds them alive.
    _warReqTime = NEVER;
    figure.setFactionWarVisible(false);
    showOwnDead();
  } else if (found->second == _player) {
    // A short pause, so that the player does not engage at the very moment of coming back or
    // ending a fight.
    _warReqTime = now() + WAR_PAUSE_MS;
    showOwnAlive();
  }
}

// Unlike updatePlayerWarState, this leaves the record's position and the engagement clock alone.
// It switches the count of other figures and takes the war sign off the living.
void FamilyWarMap::updatePlayerState(const std::string& guid) {
  const auto found = _playerList.find(guid);
  if (found == _playerList.end()) return;
  scene::MapPlayerAvatar& figure = *found->second;
  const bool own = found->second == _player;
  if (figure.info->deadState == 1) {
    toRevivePoint(figure);
    if (own) {
      showOwnDead();
    } else {
      figure.setCountVisible(false);
    }
    return;
  }
  if (own) {
    showOwnAlive();
  } else {
    figure.setCountVisible(true);
  }
  figure.setFactionWarVisible(false);
}

void FamilyWarMap::showOwnDead() {
  // The figure may just have been moved to the revive point, so the stored position is read back
  // before the map is scrolled to it.
  _playerX = static_cast<int>(_player->x());
  _playerY = static_cast<int>(_player->y());
  updateMapXY();
  _player->setFilters({scene::MapStatic::cf1()});
  _player->setHeadIcon(fuhuoMC());
  placeShadows();
}

void FamilyWarMap::showOwnAlive() {
  _player->setFilters({});
  removeShadows();
  _player->setHeadIcon(nullptr);
}

// Creates the revive clip on first use and keeps it, so its press listener is added just once. An
// asset that is no container throws and is tried again on the next call.
const platform::DisplayObjectContainerPtr& FamilyWarMap::fuhuoMC() {
  if (_fuhuoMC) return _fuhuoMC;
  _fuhuoMC = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      core::View::getInstance().getAssetsObject("Map", "MCFuHuo"));
  if (!_fuhuoMC) throw std::logic_error("MCFuHuo is no clip");
  _fuhuoPress.listen<platform::MouseEvent>(*_fuhuoMC, platform::MouseEvent::MOUSE_DOWN,
                                           [this](platform::MouseEvent&) {
                                             if (_onFuHuo) _onFuHuo();
                                           });
  return _fuhuoMC;
}

// --- Revive shadows

void FamilyWarMap::renderShadows() {
  for (int side : {LEFT, RIGHT}) {
    const SideLayout& layout = LAYOUT[side];
    ShadowPair& pair = _shadows[side];
    emptyShadow(*pair.back);
    emptyShadow(*pair.front);
    platform::Matrix from;
    // Shifts the scene left so that its column shadowX lands on column 0; on the right half x 1425
    // becomes 0.
    from.translate(-layout.shadowX, 0);
    platform::drawToBitmap(*pair.back->bitmapData(), *_bgLayer, from);
    if (_bgTop) {
      platform::Matrix top;
      // The y of _bgTop goes into the matrix so that the front shadow lines up with the scene in
      // height.
      top.translate(-layout.shadowX, _bgTop->y());
      platform::drawToBitmap(*pair.front->bitmapData(), *_bgTop, top);
    }
    greyAndFade(*pair.back->bitmapData(), layout);
    greyAndFade(*pair.front->bitmapData(), layout);
  }
  // Covers a scene rendered while the own player is already dead.
  if (_player && _player->info->deadState == 1) placeShadows();
}

// Shows the shadows of the own half only, one in the background layer and one in _proLayer.
void FamilyWarMap::placeShadows() {
  if (!_objMy) return;
  const ShadowPair& pair = _shadows[sideIndex(*_objMy)];
  _bgLayer->addChild(pair.back);
  _proLayer->addChild(pair.front);
}

void FamilyWarMap::removeShadows() {
  for (const ShadowPair& pair : _shadows) {
    detach(pair.back);
    detach(pair.front);
  }
}

// --- The scene clock

void FamilyWarMap::updateFrame2(int, int tick, bool) {
  if (tick % 2 != 0) return;
  // While dead, the player only counts down; focus and engagement are not looked at.
  if (_player->info->deadState == 1) {
    reviveCountdown();
    return;
  }
  if (const auto* player = dynamic_cast<scene::MapPlayerAvatar*>(_focusAvatar.get())) {
    warMouse(player->info->factionId != _player->info->factionId && player->info->warState != 1);
    // A focused player merely starts the search; checkPlayers takes an enemy in reach, not
    // necessarily the focused one.
    checkPlayers();
  } else if (const auto* guardian = dynamic_cast<scene::MapMonsterAvatar*>(_focusAvatar.get())) {
    warMouse(_objMy && guardian->info->position != _objMy->position);
    checkGuardian(*guardian);
  } else {
    // Also reached without a focus, since a dynamic_cast of null gives null.
    warMouse(false);
  }
}

void FamilyWarMap::reviveCountdown() {
  const std::int64_t left = std::max<std::int64_t>(0, _player->info->fuhuoCdTime - now());
  // Full alpha until SHADOW_FADE_MS remain, then falling in step with the time left, down to 0.
  const double alpha = left < SHADOW_FADE_MS ? std::min(1.0, left * SHADOW_ALPHA_PER_MS) : 1.0;
  if (_objMy) {
    const ShadowPair& pair = _shadows[sideIndex(*_objMy)];
    pair.back->setAlpha(alpha);
    pair.front->setAlpha(alpha);
  }
  // Rounds to the nearest second: 2400 ms gives 2.9, cut to 2, and 2600 ms gives 3.1, cut to 3.
  const auto seconds = static_cast<std::int64_t>(left * 0.001 + 0.5);
  ui::requirePart<platform::TextField>(*fuhuoMC(), "TFTime")
      ->setText(std::to_string(seconds) + FamilyWarMapLang::FU_HUO());
}

void FamilyWarMap::checkPlayers() {
  WarSide* enemies = enemySide();
  if (!enemies || now() < _warReqTime || _player->info->warState != 0) return;
  const std::vector<std::string>& list = enemies->list;
  // Looks at each listed enemy at most once per call; an empty list skips the loop and with it the
  // modulo by zero.
  for (std::size_t examined = 0; examined < list.size(); ++examined) {
    // _warIdx carries over between calls, so the search goes on after the last one examined. With
    // three enemies and _warIdx 4 the order is 1, 2, 0.
    const std::string& guid = list[_warIdx++ % list.size()];
    const auto found = _playerList.find(guid);
    if (found == _playerList.end() || found->second->info->warState == 1) continue;
    if (!found->second->hitPlayer(_playerX, _playerY, PLAYER_REACH)) continue;
    // Set before the callback, so the next request waits whatever the answer. The callback's
    // second argument is 1 for a player and 0 for a guardian.
    _warReqTime = now() + WAR_PAUSE_MS;
    if (_onWar) _onWar(guid, 1);
    return;
  }
}

void FamilyWarMap::checkGuardian(const scene::MapMonsterAvatar& guardian) {
  if (!_objMy || now() < _warReqTime || _player->info->warState != 0) return;
  // Only the focused guardian is tested, with its own reach.
  if (!guardian.hitPlayer(_playerX, _playerY, GUARDIAN_REACH)) return;
  _warReqTime = now() + WAR_PAUSE_MS;
  if (guardian.info->position != _objMy->position && _onWar) _onWar(guardian.info->id, 0);
}

void FamilyWarMap::clear() {
  for (const ShadowPair& pair : _shadows) {
    emptyShadow(*pair.back);
    emptyShadow(*pair.front);
  }
  _warReqTime = NEVER;
  // Cleared before _sides, into which it points.
  _objMy = nullptr;
  _sides.reset();
  _barrierShow = false;
  // Ends a running fade too and leaves the clip opaque for the next war.
  dropBarrier();
  warMouse(false);
  MapSprite::clear();
}

}  // namespace familywar

namespace scene {

std::shared_ptr<familywar::FamilyWarMap> Map::familyWar() const {
  return std::make_shared<familywar::FamilyWarMap>();
}

}  // namespace scene
