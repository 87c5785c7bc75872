#include "scene/MapSprite.h"

#include <memory>

#include "core/RunContext.h"
#include "core/Structure.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "launcher/Config.h"
#include "platform/core/Loop.h"
#include "platform/core/Timer.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Matrix.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/movie/ClassDefinition.h"
#include "platform/movie/Movie.h"
#include "platform/render/DrawToBitmap.h"
#include "scene/IMapMovie.h"
#include "scene/ItemGetPanel.h"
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

struct Shared {
  platform::BitmapPtr nameBack;
  platform::MovieClipPtr autoFindWay;
  platform::MovieClipPtr mouseWar;
  platform::MovieClipPtr leadMC;
  platform::MovieClipPtr mcGoR;
  std::shared_ptr<Practice> practice;
  std::shared_ptr<ItemGetPanel> itemGetPanel;
  std::unique_ptr<platform::Timer> timer;
  platform::ListenerScope ticks;
  std::int64_t lastTick = 0;
  MapSprite::TickReceiver receiver = [](int, int) {};
};

Shared& shared() { return core::RunContext::current().get<Shared>(); }

platform::MovieClipPtr clip(core::View& view, const char* name) {
  auto made = std::dynamic_pointer_cast<platform::MovieClip>(view.getAssetsObject(LIBRARY, name));
  if (!made) throw std::logic_error(std::string(name) + " is no clip");
  made->stop();
  return made;
}

}  // namespace

void MapSprite::initStatic() {
  Shared& s = shared();
  core::View& view = core::View::getInstance();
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
  s.ticks.clear();
  s.timer = std::make_unique<platform::Timer>(loop, TICK_MS);
  s.ticks.listen(*s.timer, platform::Timer::TIMER, [&loop](platform::Event&) {
    Shared& state = shared();
    const std::int64_t now = loop.getTimer();
    const auto elapsed = static_cast<int>(now - state.lastTick);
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
  MapStatic::offX() = stageW / 2 < 375 ? 375 : SIZE_PING_FANG;
  const double scaleX = launcher::Config::MapScaleX();
  const double scaleY = launcher::Config::MapScaleY();
  if (const auto& panel = practice()) {
    panel->setX((stageW / 2.0 - 150) / scaleX);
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
  if (_pause && _bgBmd) getMapScreenBG();
  const platform::BitmapPtr& band = nameBack();
  clearContainer(*_nameLayer, band.get());
  const platform::BitmapPtr name = movie ? movie->mapName() : nullptr;
  if (!name || !band) return;
  name->setY(1);
  name->setX(static_cast<int>(band->width() - name->width()) / 2);
  core::View::getInstance().structure()->popupLayer()->addChild(_nameLayer);
  _nameLayer->addChild(band);
  _nameLayer->addChild(name);
  _nameLayer->setX(static_cast<int>(MapStatic::stageW() - _nameLayer->width()) / 2);
}

platform::BitmapDataPtr MapSprite::getMapScreenBG() {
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

void MapSprite::clear() {
  MapSpriteBase::clear();
  clearContainer(*_nameLayer, nameBack().get());
  _pause = true;
  tickReceiver() = nullptr;
  if (_bgBmd) _bgBmd->dispose();
  _bgBmd.reset();
}

}  // namespace scene
