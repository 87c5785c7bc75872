/*
 * Runs a scene from one shared clock: each tick goes to the receiver that initMapinfo installed,
 * advances the figures, records the own figure's position and lets the camera follow it. Presses
 * become a list of legs in _patch, which moveToNextPoint uses up one by one as the own figure
 * reports the end of each move. The clock, the clips and the panels live in the run context and
 * are shared by the scenes, so code here checks a clip's parent before attaching or detaching it.
 * initStatic has to run first, then initMapinfo, and input is connected only when the own player's
 * figure is added.
 */
#include "scene/MapSprite.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "character/PlayerInfo.h"
#include "core/RunContext.h"
#include "core/Structure.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "launcher/Config.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Matrix.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/movie/ClassDefinition.h"
#include "platform/movie/Movie.h"
#include "platform/render/DrawToBitmap.h"
#include "scene/AvatarBase.h"
#include "scene/IMapMovie.h"
#include "scene/ItemGetPanel.h"
#include "scene/MapInfo.h"
#include "scene/MapKey.h"
#include "scene/MapMonsterAvatar.h"
#include "scene/MapNpcAvatar.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapStatic.h"
#include "scene/Practice.h"
#include "ui/CustomMouseCursor.h"

namespace scene {

namespace {

constexpr const char* LIBRARY = "Map";
// Where the auto-walk banner and the forward arrow stand, in design pixels.
constexpr double AUTO_FIND_WAY_Y = 250;
constexpr double GO_ARROW_Y = 270;
constexpr double GO_ARROW_SCALE = 2;
// The depth sort runs at most on every 8th tick.
constexpr int SORT_EVERY = 8;
// 18.75 cut to 18: the first walkable pixel from the scene's edge.
constexpr int EDGE = 18;
// Pointer moves closer together than this are not looked at.
constexpr std::int64_t HOVER_EVERY_MS = 50;
// The family line's colour for the own player and the own family.
constexpr std::uint32_t FAMILY_GREEN = 0x00CC00;

struct Shared {
  platform::BitmapPtr nameBack;
  platform::MovieClipPtr autoFindWay;
  platform::MovieClipPtr mouseWar;
  platform::MovieClipPtr leadMC;
  platform::MovieClipPtr mcGoR;
  std::shared_ptr<Practice> practice;
  std::shared_ptr<ItemGetPanel> itemGetPanel;
  std::unique_ptr<platform::Timer> timer;
  // Declared after the timer so that it is destroyed first, and the tick listener is gone before
  // the timer it listens to.
  platform::ListenerScope ticks;
  std::int64_t lastTick = 0;
  // The one pixel that the hover test draws a figure into.
  platform::BitmapDataPtr pixel = std::make_shared<platform::BitmapData>(1, 1, true, 0);
  MapSprite::TickReceiver receiver = [](int, int) {};
};

Shared& shared() { return core::RunContext::current().get<Shared>(); }

// Throws when the asset is missing or is not a movie clip, as both leave the cast empty. The clip
// is handed out stopped, and the show methods start it.
platform::MovieClipPtr clip(core::View& view, const char* name) {
  auto made = std::dynamic_pointer_cast<platform::MovieClip>(view.getAssetsObject(LIBRARY, name));
  if (!made) throw std::logic_error(std::string(name) + " is no clip");
  made->stop();
  return made;
}

// The figure that holds the object: the object itself or its nearest scene-object ancestor.
std::shared_ptr<AvatarBase> figureOf(platform::DisplayObject* object) {
  for (; object != nullptr; object = object->parent().get()) {
    if (auto* figure = dynamic_cast<AvatarBase*>(object))
      return std::static_pointer_cast<AvatarBase>(figure->shared_from_this());
  }
  return nullptr;
}

// Whether the object shows a pixel that is not fully see-through at the stage point.
bool drawnAt(const platform::DisplayObject& object, double stageX, double stageY) {
  const platform::BitmapDataPtr& pixel = shared().pixel;
  // The pixel is reused between tests, so the last result has to be wiped first. The shift then
  // brings the tested point to the origin: a local point of (40, 12) moves the drawing by (-40,
  // -12), and only that spot falls on the bitmap.
  pixel->setPixel32(0, 0, 0);
  const platform::Point local = object.globalToLocal({stageX, stageY});
  platform::Matrix shift;
  shift.translate(-local.x, -local.y);
  platform::drawToBitmap(*pixel, object, shift);
  return pixel->getPixel32(0, 0) != 0;
}

}  // namespace

void MapSprite::initStatic() {
  Shared& s = shared();
  core::View& view = core::View::getInstance();
  // The clips and panels are made on the first call only, while the clock below is rebuilt on
  // every call. The arrow's height is therefore worked out once: at a vertical scale of 1.5 it is
  // 270 / 1.5 = 180.
  if (!s.nameBack) {
    const auto band = view.getAssetsClass(LIBRARY, "MapNameLow");
    s.nameBack = std::make_shared<platform::Bitmap>(band->movie()->getBitmapData(band->name()));
    s.autoFindWay = clip(view, "MCAutoFindWay");
    s.autoFindWay->setY(AUTO_FIND_WAY_Y);
    s.mouseWar = clip(view, "MCWarMouse");
    s.leadMC = clip(view, "MCLead");
    s.mcGoR = clip(view, "MCGOGOGOR");
    s.mcGoR->setY(GO_ARROW_Y / launcher::Config::MapScaleY());
    s.mcGoR->setScaleX(GO_ARROW_SCALE);
    s.mcGoR->setScaleY(GO_ARROW_SCALE);
    s.mcGoR->setMouseEnabled(false);
    s.mcGoR->setMouseChildren(false);
    s.practice = Practice::create();
    s.itemGetPanel = std::make_shared<ItemGetPanel>();
  }
  platform::Loop& loop = view.stage()->loop();
  // The old listener is dropped before its timer is replaced.
  s.ticks.clear();
  s.timer = std::make_unique<platform::Timer>(loop, TICK_MS);
  s.ticks.listen(*s.timer, platform::Timer::TIMER, [&loop](platform::Event&) {
    Shared& state = shared();
    const std::int64_t now = loop.getTimer();
    const auto elapsed = static_cast<int>(now - state.lastTick);
    // Brought forward on every tick, even when the scene ignores it, so a scene that resumes after
    // a pause gets one tick's time and its figures don't jump by the whole break.
    state.lastTick = now;
    ui::CustomMouseCursor::updateCursorXY();
    if (state.receiver) state.receiver(elapsed, tickCount());
  });
  s.lastTick = loop.getTimer();
  s.timer->start();
}

int MapSprite::tickCount() {
  const Shared& s = shared();
  return s.timer ? s.timer->currentCount() : 0;
}

MapSprite::TickReceiver& MapSprite::tickReceiver() { return shared().receiver; }
const std::shared_ptr<Practice>& MapSprite::practice() { return shared().practice; }
const std::shared_ptr<ItemGetPanel>& MapSprite::itemGetPanel() { return shared().itemGetPanel; }
const platform::BitmapPtr& MapSprite::nameBack() { return shared().nameBack; }
const platform::MovieClipPtr& MapSprite::autoFindWay() { return shared().autoFindWay; }
const platform::MovieClipPtr& MapSprite::leadMC() { return shared().leadMC; }
const platform::MovieClipPtr& MapSprite::mouseWar() { return shared().mouseWar; }
const platform::MovieClipPtr& MapSprite::mcGoR() { return shared().mcGoR; }

MapSprite::MapSprite() : _nameLayer(std::make_shared<platform::Sprite>()) {
  _nameLayer->setMouseEnabled(false);
  _nameLayer->setMouseChildren(false);
}

MapSprite::~MapSprite() = default;

void MapSprite::onCancelPractice(std::function<void()> callback) {
  practice()->onClose = std::move(callback);
}

void MapSprite::onSpeed(std::function<void(int kind, int units)> callback) {
  practice()->onSpeed = std::move(callback);
}

platform::DisplayObjectPtr MapSprite::practiceBtnSpeed1() const { return practice()->speed1(); }
platform::DisplayObjectPtr MapSprite::practiceBtnSpeed24() const { return practice()->speed24(); }

void MapSprite::updateItemGetList(std::deque<ItemGetPanel::Entry>& list) {
  itemGetPanel()->updateItemList(list);
}

std::int64_t MapSprite::now() const { return loop().getTimer(); }

platform::Loop& MapSprite::loop() const { return core::View::getInstance().stage()->loop(); }

// The engine is seeded once per thread and kept, so later draws continue its sequence.
double MapSprite::uniform01() {
  thread_local std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0, 1)(engine);
}

// Sizes and bounds come first because reposition, at the end, compares the practice panel with
// _mapH and moves the camera. For a scene 80 cells wide the unscaled width is 1500, and _maxX is
// 1500 - 18.75 cut to 1481.
void MapSprite::initMapinfo(const MapInfo& info) {
  _mapNodeW = info.mapW;
  _mapNodeH = info.mapH;
  _mapW = static_cast<int>(info.mapW * SIZE * launcher::Config::MapScaleX());
  _mapH = info.mapH * SIZE * launcher::Config::MapScaleY();
  // The walking bounds are scene pixels whatever the screen, one cell inside the scene.
  _maxX = static_cast<int>(info.mapW * SIZE - SIZE);
  _maxY = info.mapH * SIZE - SIZE;
  _minX = EDGE;
  _minY = EDGE;
  _bfs.resetMap(info.barriers, info.mapW, info.mapH, info.url);
  // The receiver is shared and can outlive this scene, so the handler is tied to the scene's life.
  // Installing it takes the ticks away from the scene that had them.
  tickReceiver() = platform::whileAlive(
      this, [](MapSprite& scene, int elapsed, int tick) { scene.timerHandler(elapsed, tick); });
  _followMouse = false;
  _pause = false;
  _moveType = 0;
  reposition();
}

void MapSprite::timerHandler(int elapsed, int tick) {
  if (stage() == nullptr || !_player || _pause) return;
  updateFrame(elapsed, tick, tick == _stopTimeCount);
}

// Figures advance before the own position is read, so the camera uses this tick's place. A figure
// must not be erased from its list while its pass runs, since that would break the loop over the
// map.
void MapSprite::updateFrame(int elapsed, int tick, bool walkEnd) {
  for (const auto& [guid, figure] : _playerList) figure->pass(elapsed);
  for (const auto& [guid, figure] : _monsterList) figure->pass(elapsed);
  for (const auto& [id, figure] : _npcList) figure->pass(elapsed);
  _playerX = static_cast<int>(_player->x());
  _playerY = static_cast<int>(_player->y());
  if (_player->leftTime > 0) updateMapXY();
  if (tick % SORT_EVERY == 0) updateAvatarDepth();
  // On the tick after an arrival leftTime is no longer positive and the follow step above is
  // skipped, so this update brings the camera to the final position.
  if (walkEnd) {
    _moveType = 0;
    updateMapXY();
  }
  updateFrame2(elapsed, tick, walkEnd);
}

void MapSprite::addPlayer(const std::shared_ptr<character::PlayerInfo>& record) {
  // For a known player only the id of the given record is used. The figure refreshes from the
  // record it already holds, so changes must have been made in that object.
  if (const auto known = _playerList.find(record->id); known != _playerList.end()) {
    MapPlayerAvatar& figure = *known->second;
    figure.updateName();
    figure.updateBodyUrl();
    if (figure.info->factionId == core::DataUtils::GUID_INVALID) return;
    // The refreshed player may be the own one with a new family, which changes who counts as
    // family, so every figure is coloured and named again.
    for (const auto& [guid, other] : _playerList) {
      colourFamily(*other->info);
      other->updateName();
    }
    return;
  }
  auto figure = std::make_shared<MapPlayerAvatar>(_avatarLayer);
  // The colour is set before init so that the figure is built from a record that already carries
  // it.
  colourFamily(*record);
  figure->init(record);
  _avatarLayer->addChild(figure);
  _playerList[record->id] = figure;
  MapStatic::upZ() = true;
  if (record->isMine) {
    _playerX = record->x();
    _playerY = record->y();
    _player = figure;
    updateMapXY();
    initEvents();
    figure->onMoveEnd = platform::whileAlive(
        this, [](MapSprite& scene, MapPlayerAvatar& walker) { scene.moveToNextPoint(walker); });
  }
  showFollow(record->id, record->followRoleId);
}

void MapSprite::colourFamily(character::PlayerInfo& record) const {
  // Until the own figure exists, only the own record turns green.
  const bool ownFamily =
      record.isMine || (_player && _player->info && record.factionId == _player->info->factionId);
  record.factionColor = ownFamily ? FAMILY_GREEN : character::PlayerInfo::NAME_COLOR;
}

void MapSprite::warMouse(bool shown) {
  if (shown == _warMouse) return;
  _warMouse = shown;
  const platform::MovieClipPtr& cursor = mouseWar();
  if (shown) {
    cursor->gotoAndPlay(1);
    ui::CustomMouseCursor::showMouseCursor(ui::CustomMouseCursor::Map2Cursor, cursor);
  } else {
    cursor->stop();
    ui::CustomMouseCursor::hideMouseCursor(ui::CustomMouseCursor::Map2Cursor);
  }
}

void MapSprite::initEvents() {
  // Clearing first keeps a second call from doubling the handlers, which would make one press act
  // twice.
  m_input.clear();
  for (const auto& layer : {_bgLayer, _avatarLayer}) {
    m_input.listen<platform::MouseEvent>(*layer, platform::MouseEvent::MOUSE_DOWN,
                                         [this](platform::MouseEvent& e) { mapClickHandler(e); });
  }
  m_input.listen<platform::MouseEvent>(*_avatarLayer, platform::MouseEvent::MOUSE_MOVE,
                                       [this](platform::MouseEvent& e) { mapMouseMoveHandler(e); });
  m_input.listen<platform::MouseEvent>(
      *_avatarLayer, platform::MouseEvent::MOUSE_OUT,
      [this](platform::MouseEvent& e) { mapPlayerLayerMouseOutHandler(e); });
  m_input.listen(MapKey::dispatcher(), MapKey::EVENT_SPACE,
                 [this](platform::Event& e) { keySpaceDown(e); });
  MapKey::initKey();
}

void MapSprite::mapMouseMoveHandler(platform::MouseEvent& event) {
  if (stage() == nullptr) return;
  const std::int64_t clock = now();
  // The distance is measured from the last move that was handled, not the last one received: with
  // moves at 0, 30 and 60 ms, the one at 30 is dropped and the one at 60 is handled.
  if (_intervalMove && clock - *_intervalMove < HOVER_EVERY_MS) return;
  _intervalMove = clock;
  updateFocusAvatar(figureAtPointer(event));
}

std::shared_ptr<AvatarBase> MapSprite::figureAtPointer(const platform::MouseEvent& event,
                                                       const AvatarBase* through) const {
  std::shared_ptr<AvatarBase> figure =
      figureOf(dynamic_cast<platform::DisplayObject*>(event.target()));
  // The event's target is only a first guess. The slower search through the layer runs when that
  // figure is to be looked through or is see-through at the point; a target outside any figure
  // gives null without a search.
  if (figure && (figure.get() == through || !drawnAt(*figure, event.stageX, event.stageY)))
    figure = figureUnder(event.stageX, event.stageY, through);
  return figure;
}

std::shared_ptr<AvatarBase> MapSprite::figureUnder(double stageX, double stageY,
                                                   const AvatarBase* through) const {
  // Children are tried from the front to the back. The cheap checks come first because drawnAt has
  // to render the figure. An NPC counts by its hit area alone, so its see-through parts can be
  // pointed at too.
  for (int i = _avatarLayer->numChildren() - 1; i >= 0; --i) {
    auto figure = std::dynamic_pointer_cast<AvatarBase>(_avatarLayer->getChildAt(i));
    if (!figure || figure.get() == through || !figure->visible() ||
        !figure->hitTestPoint(stageX, stageY))
      continue;
    if (dynamic_cast<MapNpcAvatar*>(figure.get()) || drawnAt(*figure, stageX, stageY))
      return figure;
  }
  return nullptr;
}

void MapSprite::mapPlayerLayerMouseOutHandler(platform::MouseEvent&) { updateFocusAvatar(nullptr); }

void MapSprite::updateFocusAvatar(const std::shared_ptr<AvatarBase>& figure) {
  if (figure == _focusAvatar) return;
  if (_focusAvatar) _focusAvatar->setFilters({});
  _focusAvatar = figure;
  // The own figure still becomes the focus, so press handlers can read it, but it is given no
  // highlight.
  if (figure && figure != _player) figure->setFilters({MapStatic::cf2()});
}

void MapSprite::passClick(platform::MouseEvent& event) {
  // The stage is checked here because the handler goes on to use it for the release listener and
  // the hold delay.
  if (stage() != nullptr) mapClickHandler(event);
}

bool MapSprite::inMove() const { return _player && _player->leftTime > 0; }

void MapSprite::mapClickHandler(platform::MouseEvent&) {
  if (!_player || _pause) return;
  userClickMoveTo();
  checkMouseFollow();
}

void MapSprite::userClickMoveTo() {
  // Adding 0.5 before the cut rounds positive coordinates to the nearest pixel.
  const int x = static_cast<int>(_bgLayer->mouseX() + 0.5);
  const int y = static_cast<int>(_bgLayer->mouseY() + 0.5);
  const int dx = x - _playerX;
  const int dy = y - _playerY;
  // Squares are compared to avoid a root. An offset of (18, 24) gives 900, which is not below 30 *
  // 30, so it walks; (18, 23) gives 853 and does nothing.
  if (dx * dx + dy * dy < TAP_RADIUS * TAP_RADIUS) return;
  UserMoveTo(x, y, MOVE_PRESS);
}

void MapSprite::checkMouseFollow() {
  if (m_buttonDown) return;
  m_buttonDown = true;
  m_holdAt = now() + HOLD_MS;
  // Release is heard on the stage, so letting go away from the scene's layers counts as well. The
  // check keeps this to one listener however many presses follow.
  if (m_release.empty()) {
    m_release.listen(*stage(), platform::MouseEvent::MOUSE_UP,
                     [this](platform::Event&) { released(); });
  }
  m_holdDelay.delay(
      stage()->loop(),
      [this] {
        // The time is tested again because a delay from an earlier press may still be pending.
        // With presses at 0 and 200 ms, the first delay fires at 300, before m_holdAt = 500, and
        // must not mark the second press as held.
        if (m_buttonDown && now() >= m_holdAt) _followMouse = true;
      },
      HOLD_MS);
}

void MapSprite::released() {
  if (!_player || stage() == nullptr) return;
  // Only a held press stops the figure here; after a short tap the walk goes on to the pressed
  // point.
  if (_followMouse) stopPlayer();
  m_buttonDown = false;
  _followMouse = false;
}

bool MapSprite::getMapPoints(int column, int row) { return _bfs.getPointNode(column, row); }

// The path is expected to begin with the start cell, which is why the legs are taken from index 1.
// A path that also ends there means there is nowhere to go, and any current walk is stopped.
void MapSprite::UserMoveTo(int x, int y, int kind) {
  x = boundRange(x, _minX, _maxX);
  y = boundRange(y, _minY, static_cast<int>(_maxY));
  const BFS::Cell start{static_cast<int>(_playerX / SIZE), static_cast<int>(_playerY / SIZE)};
  const BFS::Cell target{static_cast<int>(x / SIZE), static_cast<int>(y / SIZE)};
  const std::vector<BFS::Cell> path = _bfs.findPatchSmooth(start.x, start.y, target.x, target.y);
  if (path.back() == start) {
    stopPlayer();
    return;
  }
  _patch.clear();
  _moveType = kind;
  for (std::size_t i = 1; i < path.size(); ++i) {
    // The last leg goes to the exact point if the path reaches the target cell; other legs go to
    // about the middle of their cell. For x = 200 the target column is 200 / 18.75 cut to 10, and
    // a turn in column 4 is walked to at 4 * 18.75 + 9 = 84.
    if (path[i] == target) {
      _patch.push_back({double(x), double(y)});
    } else {
      _patch.push_back({path[i].x * SIZE + 9, path[i].y * SIZE + 9});
    }
  }
  if (kind == MOVE_AUTO || kind == MOVE_PRESS) showLead(_patch.back());
  if (kind == MOVE_AUTO) showAutoFindWay();
  if (kind == MOVE_PRESS) removeAutoFindWay();
  moveToNextPoint(*_player);
}

// Serves both as the start of a walk and as the own figure's move-end handler. The reported
// starting point is the position last recorded by updateFrame, not one read from the figure.
void MapSprite::moveToNextPoint(MapPlayerAvatar& figure) {
  if (&figure != _player.get()) return;
  if (!_patch.empty()) {
    const platform::Point next = _patch.front();
    // The leg is copied and removed before the move starts, so a move that ends at once continues
    // with the following leg.
    _patch.erase(_patch.begin());
    figure.moveTo(next.x, next.y);
    if (_moveTo) _moveTo(_playerX, _playerY, next.x, next.y, false);
    return;
  }
  if (_moveTo) _moveTo(_playerX, _playerY, _playerX, _playerY, true);
  // The walk end is put off to the next tick: a walk that finishes during tick 40 has its kind
  // reset in updateFrame on tick 41.
  _stopTimeCount = tickCount() + 1;
  removeLead();
  removeAutoFindWay();
}

void MapSprite::stopPlayer() {
  if (_player && _player->leftTime > 0) {
    _player->leftTime = -1;
    // The remaining legs are dropped before the figure is sent to its own position; otherwise a
    // move-end report from that move would start the next leg.
    _patch.clear();
    _stopTimeCount = tickCount() + 1;
    _player->moveTo(_playerX, _playerY);
  }
  removeLead();
  removeAutoFindWay();
}

void MapSprite::stop() {
  // With the flag down, a later release of the button does not stop a walk begun in the meantime.
  _followMouse = false;
  MapKey::clearKeys();
  stopPlayer();
}

void MapSprite::showLead(const platform::Point& at) {
  const auto& lead = leadMC();
  lead->setX(static_cast<int>(at.x));
  lead->setY(static_cast<int>(at.y));
  // A new target moves the marker each time, but its animation restarts only when it was not on
  // this scene's layer yet.
  if (lead->parent() != _proLayer) {
    _proLayer->addChild(lead);
    lead->gotoAndPlay(1);
  }
}

void MapSprite::removeLead() {
  const auto& lead = leadMC();
  // The marker is shared, so it is detached only if this scene shows it.
  if (lead->parent() == _proLayer) _proLayer->removeChild(lead);
  lead->stop();
}

void MapSprite::showAutoFindWay() {
  const auto& banner = autoFindWay();
  if (banner->parent() != _topLayer) {
    _topLayer->addChild(banner);
    banner->setX(static_cast<int>(MapStatic::stageW() - banner->width()) / 2);
    banner->gotoAndPlay(1);
  }
}

void MapSprite::removeAutoFindWay() {
  const auto& banner = autoFindWay();
  if (banner->parent() == _topLayer) _topLayer->removeChild(banner);
  banner->stop();
}

// Both setters run before the report, which passes on the stored camera values. With the own
// figure at x = 1000, an anchor of 361 and a scale of 1, mapX is given 639.
void MapSprite::updateMapXY() {
  mapX(static_cast<int>((_playerX - MapStatic::offX()) * launcher::Config::MapScaleX()));
  mapY(static_cast<int>((_playerY - MapStatic::offY()) * launcher::Config::MapScaleY()));
  if (_updateXY) _updateXY(_mapX, _mapY);
}

void MapSprite::reposition() {
  const platform::Stage* stage = this->stage();
  if (stage == nullptr) return;
  const int stageW =
      boundRange(stage->stageWidth(), MapStatic::minW, static_cast<int>(MapStatic::maxW()));
  const int stageH =
      boundRange(stage->stageHeight(), MapStatic::minH, static_cast<int>(MapStatic::maxH()));
  MapStatic::stageW() = stageW;
  MapStatic::stageH() = stageH;
  // The halving is whole-number division: a width of 749 gives 374 and takes the anchor 375, while
  // 750 gives 375 and takes 361.
  MapStatic::offX() = stageW / 2 < 375 ? 375 : SIZE_PING_FANG;
  const double scaleX = launcher::Config::MapScaleX();
  const double scaleY = launcher::Config::MapScaleY();
  if (const auto& panel = practice()) {
    panel->setX((stageW / 2.0 - 150) / scaleX);
    // _mapH / scaleY is the unscaled scene height, such as 750 for 40 rows. A panel whose toY is
    // there is parked below the scene and keeps its place.
    if (panel->toY() != static_cast<int>(_mapH / scaleY)) panel->setY((stageH / 2.0 - 65) / scaleY);
  }
  if (const auto& panel = itemGetPanel()) {
    panel->setX(launcher::Config::ScreenRX() * 0.5 - panel->width() * 0.5);
    panel->setY(launcher::Config::ScreenRY() * 0.5 - panel->height() * 0.5);
  }
  updateMapXY();
}

void MapSprite::backMovie(IMapMovie* movie) {
  MapSpriteBase::backMovie(movie);
  // A background that arrives while the scene is paused makes an existing snapshot outdated, so it
  // is taken again.
  if (_pause && _bgBmd) getMapScreenBG();
  const platform::BitmapPtr& band = nameBack();
  // The shared band is passed along to be spared when the layer is emptied. Without a name picture
  // the method then ends, which leaves no old name showing.
  clearContainer(*_nameLayer, band.get());
  const platform::BitmapPtr name = movie ? movie->mapName() : nullptr;
  if (!name || !band) return;
  name->setY(1);
  name->setX(static_cast<int>(band->width() - name->width()) / 2);
  core::View::getInstance().structure()->popupLayer()->addChild(_nameLayer);
  _nameLayer->addChild(band);
  _nameLayer->addChild(name);
  // The layer's width depends on its children, so it is centred only after the band and the name
  // are in it.
  _nameLayer->setX(static_cast<int>(MapStatic::stageW() - _nameLayer->width()) / 2);
}

platform::BitmapDataPtr MapSprite::getMapScreenBG() {
  // The foreground is hidden just for the drawing and shown again afterwards.
  if (_bgTop) _bgTop->setVisible(false);
  // The battle window may still show the previous snapshot: it is let go, not released.
  _bgBmd.reset();
  auto snapshot = std::make_shared<platform::BitmapData>(
      static_cast<int>(MapStatic::maxW()), static_cast<int>(MapStatic::maxH()), true, 0);
  platform::Matrix shift;
  shift.translate(_bgLayer->x(), 0);
  platform::drawToBitmap(*snapshot, *_bgLayer, shift);
  if (_bgTop) _bgTop->setVisible(true);
  _bgBmd = snapshot;
  return snapshot;
}

// The tick receiver is shared, so this drops whichever scene holds it: an old scene has to be
// cleared before the next one calls initMapinfo. The pause set here lasts until initMapinfo lifts
// it.
void MapSprite::clear() {
  MapSpriteBase::clear();
  clearContainer(*_nameLayer, nameBack().get());
  _player.reset();
  _playerList.clear();
  _monsterList.clear();
  _npcList.clear();
  _portalList.clear();
  _patch.clear();
  m_input.clear();
  MapKey::uninitKey();
  updateFocusAvatar(nullptr);
  _pause = true;
  tickReceiver() = nullptr;
  if (_bgBmd) _bgBmd->dispose();
  _bgBmd.reset();
}

}  // namespace scene
