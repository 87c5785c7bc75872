#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/declarations.h"

namespace scene {

class IMapMovie;

// The scene as a picture: a stack of layers holding the background images, the figures and
// the overlays, and a camera that scrolls them over the scene while the far image scrolls
// more slowly. Positions are scene pixels; the scene itself is scaled to the screen, so the
// sizes and camera setters that say so are screen pixels.
class MapSpriteBase : public platform::Sprite {
 public:
  MapSpriteBase();
  ~MapSpriteBase() override = default;

  // Ends a scene load: camera at the origin, figures gone, layers emptied, images released.
  virtual void clear();
  // The display object a view puts on screen: the scene itself.
  platform::SpritePtr content();
  // Installs the background images of a loaded movie; null empties the background.
  virtual void backMovie(IMapMovie* movie);
  // The scene's preview picture, four times its size, until a background arrives.
  void backMini(const platform::BitmapDataPtr& picture);
  void doScale();

  // The camera's left and top edge in screen pixels, kept inside the scene.
  void mapX(int value);
  void mapY(int value);

  // --- Read by the scene views and tests
  int cameraX() const { return _mapX; }
  int cameraY() const { return _mapY; }
  int lowOff() const { return _lowOff; }
  int mapW() const { return _mapW; }
  double mapH() const { return _mapH; }
  void setMapSize(int width, double height) {
    _mapW = width;
    _mapH = height;
  }
  const platform::SpritePtr& bgLayer() const { return _bgLayer; }
  const platform::SpritePtr& lowLayer() const { return _lowLayer; }
  const platform::SpritePtr& bgProLayer() const { return _bgProLayer; }
  const platform::SpritePtr& avatarLayer() const { return _avatarLayer; }
  const platform::SpritePtr& proLayer() const { return _proLayer; }
  const platform::SpritePtr& topLayer() const { return _topLayer; }

 protected:
  // The value held between minimum and maximum, the minimum tested first (the opposite
  // argument order of MapStatic::getRange).
  static int boundRange(int value, int minimum, int maximum);
  // Removes every child; a removed bitmap's pixels are released, except those of `spare`.
  static void clearContainer(platform::DisplayObjectContainer& container,
                             const platform::Bitmap* spare = nullptr);
  // Removes every child of the figure layer, disposing the figures.
  static void clearAvatar(platform::DisplayObjectContainer& container);
  // Releases and detaches a bitmap's pixels.
  static void release(const platform::BitmapPtr& bitmap);

  // Figures in ascending depth order when a sort is due; other children end up above them.
  void updateAvatarDepth();

  // Each does nothing given null.
  void bgBottomBMP(const platform::BitmapPtr& bitmap);
  void bgMiddleBMP(const platform::BitmapPtr& bitmap);
  void bgTopBMP(const platform::BitmapPtr& bitmap);

  platform::SpritePtr _bgLayer;
  platform::SpritePtr _lowLayer;
  platform::SpritePtr _bgProLayer;
  platform::SpritePtr _avatarLayer;
  platform::SpritePtr _proLayer;
  platform::SpritePtr _topLayer;

  int _mapX = 0;
  int _mapY = 0;
  int _mapW = 1875;
  double _mapH = 487.5;
  int _minX = 0;
  int _maxX = 1875;
  int _minY = 0;
  double _maxY = 487.5;
  int _mapNodeW = 0;
  int _mapNodeH = 0;
  platform::BitmapPtr _bgBottom;
  platform::BitmapPtr _bgMiddle;
  platform::BitmapPtr _bgTop;
  int _lowOff = 0;

 private:
  // Scene pixels right of the camera's left edge at which the far image lines up.
  static constexpr int MidX = 375;
};

}  // namespace scene
