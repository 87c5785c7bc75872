#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "scene/ItemGetPanel.h"
#include "scene/MapSpriteBase.h"

namespace scene {

class Practice;

// The interactive scene: the layered scene with one shared 15 ms clock, a camera that keeps
// the own figure at the shared offsets, the scene-name banner on the pop-up layer and the
// battle-background snapshot. Positions are scene pixels unless said otherwise.
class MapSprite : public MapSpriteBase {
 public:
  // The side of a walk-grid cell in scene pixels.
  static constexpr double SIZE = 18.75;
  // The camera's horizontal anchor on a stage at least 750 pixels wide.
  static constexpr int SIZE_PING_FANG = 361;
  static constexpr int TICK_MS = 15;

  // (elapsed ms since the previous tick, tick number from 1)
  using TickReceiver = std::function<void(int elapsed, int tick)>;

  // Once, when the game screen is built (the "Map" movie loaded): the shared clips and
  // panels, then the shared clock.
  static void initStatic();
  // The tick number of the shared clock, 0 before its first tick.
  static int tickCount();
  // What each tick calls: nothing at first, the scene that loaded last, none after a clear.
  static TickReceiver& tickReceiver();
  static const std::shared_ptr<Practice>& practice();
  static const std::shared_ptr<ItemGetPanel>& itemGetPanel();
  // The band behind the scene's name picture; it is never released.
  static const platform::BitmapPtr& nameBack();
  static const platform::MovieClipPtr& autoFindWay();
  static const platform::MovieClipPtr& leadMC();
  static const platform::MovieClipPtr& mouseWar();
  static const platform::MovieClipPtr& mcGoR();

  MapSprite();
  ~MapSprite() override;

  void clear() override;
  // The background and, when the movie has a name picture, the name banner.
  void backMovie(IMapMovie* movie) override;
  // Adapts the visible size, the camera anchor and the panels to the stage.
  virtual void reposition();
  // The background from the camera's left edge and the scene's top, without figures or
  // foreground, maxW × maxH; each call makes a new bitmap.
  platform::BitmapDataPtr getMapScreenBG();

  // --- The shared panels, whose callbacks the scene view that set them last owns
  void onCancelPractice(std::function<void()> callback);
  void onSpeed(std::function<void(int kind, int units)> callback);
  platform::DisplayObjectPtr practiceBtnSpeed1() const;
  platform::DisplayObjectPtr practiceBtnSpeed24() const;
  // Fills the item-get panel, emptying the list.
  void updateItemGetList(std::deque<ItemGetPanel::Entry>& list);

  // (left, top) of the camera in scene pixels after every camera update.
  void onUpdateXY(std::function<void(int, int)> callback) { _updateXY = std::move(callback); }

  const platform::SpritePtr& nameLayer() const { return _nameLayer; }
  bool paused() const { return _pause; }

 protected:
  // Moves the camera to the own figure's recorded position.
  virtual void updateMapXY();

  int _playerX = 0;
  int _playerY = 0;
  bool _pause = true;
  std::function<void(int, int)> _updateXY;
  platform::SpritePtr _nameLayer;
  platform::BitmapDataPtr _bgBmd;
};

}  // namespace scene
