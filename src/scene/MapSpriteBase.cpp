/*
 * Stacks the scene's images and figures in layers and scrolls them under a camera. backMovie
 * empties the background, passes the movie's images to the bottom, middle and top helpers, scales
 * the scene and then reapplies the camera through mapX and mapY. Those two take screen pixels,
 * clamp them to the scene and keep the result as scene pixels, using the same Config factors as
 * doScale. The top layer stays put while the others scroll. Figures are sorted on demand, when the
 * shared upZ flag is set.
 */
#include "scene/MapSpriteBase.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "launcher/Config.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "scene/AvatarBase.h"
#include "scene/IMapMovie.h"
#include "scene/MapStatic.h"

namespace scene {

namespace {

// The far layer moves at 0.8 of the camera's speed: it lags a fifth behind.
constexpr double FAR_LAG = 0.2;
constexpr double FOREGROUND_ALPHA = 0.6;
constexpr double PREVIEW_SCALE = 4;

// The first flag covers the sprite itself, the second its children. The two overlay layers turn
// both off, so pictures drawn over the figures do not take their mouse events.
platform::SpritePtr layer(bool taps, bool childTaps) {
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->setMouseEnabled(taps);
  sprite->setMouseChildren(childTaps);
  return sprite;
}

}  // namespace

// Children are added back to front. The low layer is left out because backMovie puts it inside the
// background layer, whose scroll it then inherits.
MapSpriteBase::MapSpriteBase()
    : _bgLayer(layer(true, true)),
      _lowLayer(layer(true, true)),
      _bgProLayer(layer(false, false)),
      _avatarLayer(layer(true, true)),
      _proLayer(layer(false, false)),
      _topLayer(layer(false, true)) {
  for (const auto& child : {_bgLayer, _bgProLayer, _avatarLayer, _proLayer, _topLayer})
    addChild(child);
}

// Relies on shared_from_this, so the scene must already be owned by a shared_ptr; it cannot be
// called from a constructor.
platform::SpritePtr MapSpriteBase::content() {
  return std::static_pointer_cast<platform::Sprite>(shared_from_this());
}

int MapSpriteBase::boundRange(int value, int minimum, int maximum) {
  if (value < minimum) return minimum;
  if (value > maximum) return maximum;
  return value;
}

// Detaching the data after disposing it makes a second call on the same bitmap return early. clear
// depends on this, since its layers have usually released the images before it releases them by
// name.
void MapSpriteBase::release(const platform::BitmapPtr& bitmap) {
  if (!bitmap || !bitmap->bitmapData()) return;
  bitmap->bitmapData()->dispose();
  bitmap->setBitmapData(nullptr);
}

void MapSpriteBase::clearContainer(platform::DisplayObjectContainer& container,
                                   const platform::Bitmap* spare) {
  while (container.numChildren() > 0) {
    const auto child = container.removeChildAt(container.numChildren() - 1);
    // The spared bitmap still leaves the container; it just keeps its pixels.
    if (child.get() == spare) continue;
    if (const auto bitmap = std::dynamic_pointer_cast<platform::Bitmap>(child)) release(bitmap);
  }
}

void MapSpriteBase::clearAvatar(platform::DisplayObjectContainer& container) {
  while (container.numChildren() > 0) {
    // The local pointer keeps the figure alive between its removal and dispose.
    const auto child = container.removeChildAt(container.numChildren() - 1);
    if (auto* figure = dynamic_cast<AvatarBase*>(child.get())) figure->dispose();
  }
}

void MapSpriteBase::clear() {
  mapX(0);
  mapY(0);
  clearAvatar(*_avatarLayer);
  for (const auto& each : {_lowLayer, _bgLayer, _bgProLayer, _proLayer, _topLayer})
    clearContainer(*each);
  for (const auto& image : {_bgMiddle, _bgTop, _bgBottom}) release(image);
  _bgMiddle.reset();
  _bgTop.reset();
  _bgBottom.reset();
}

void MapSpriteBase::doScale() {
  setScaleX(launcher::Config::MapScaleX());
  setScaleY(launcher::Config::MapScaleY());
}

// The preview takes the middle image's place, so the next backMovie or clear disposes the picture
// passed in here.
void MapSpriteBase::backMini(const platform::BitmapDataPtr& picture) {
  if (!picture) return;
  auto preview = std::make_shared<platform::Bitmap>(picture);
  preview->setScaleX(PREVIEW_SCALE);
  preview->setScaleY(PREVIEW_SCALE);
  _bgMiddle = preview;
  _bgLayer->addChild(preview);
}

void MapSpriteBase::bgBottomBMP(const platform::BitmapPtr& bitmap) {
  if (!bitmap) return;
  _bgBottom = bitmap;
  _lowLayer->addChildAt(bitmap, 0);
}

void MapSpriteBase::bgMiddleBMP(const platform::BitmapPtr& bitmap) {
  if (!bitmap) return;
  _bgMiddle = bitmap;
  _bgLayer->addChild(bitmap);
}

void MapSpriteBase::bgTopBMP(const platform::BitmapPtr& bitmap) {
  if (!bitmap) return;
  _bgTop = bitmap;
  // Rests the image on the scene's bottom edge: a height of 487.5 at scale 1 and an image 100 high
  // give y = 387.5.
  const double y = _mapH / launcher::Config::MapScaleY() - bitmap->height();
  bitmap->setY(y);
  bitmap->setAlpha(FOREGROUND_ALPHA);
  _bgLayer->addChild(bitmap);
  // The same pixels again over the figures.
  auto over = std::make_shared<platform::Bitmap>(bitmap->bitmapData());
  // Must match the first copy's position exactly. Scenery lies under both copies, so an opaque
  // pixel covers 1 - 0.4 * 0.4 = 0.84 of it, while figures lie under this one and are covered by
  // 0.6.
  over->setY(y);
  over->setAlpha(FOREGROUND_ALPHA);
  _proLayer->addChild(over);
}

void MapSpriteBase::backMovie(IMapMovie* movie) {
  // Clearing the background layer also detaches the low layer, which is put back further down.
  for (const auto& each : {_lowLayer, _bgLayer, _bgProLayer, _proLayer}) clearContainer(*each);
  _bgBottom.reset();
  _bgMiddle.reset();
  _bgTop.reset();
  _lowOff = 0;
  if (!movie) return;
  bgBottomBMP(movie->mapBottomback());
  bgMiddleBMP(movie->mapMiddleBack());
  bgTopBMP(movie->mapTopback());
  doScale();
  // Measured before the low layer joins the background layer, so the far image does not count in
  // the width. A background 1875 wide gives 937 - 375 = 562.
  if (_lowLayer->numChildren() > 0) _lowOff = static_cast<int>(_bgLayer->width()) / 2 - MidX;
  _bgLayer->addChildAt(_lowLayer, 0);
  // The setters expect screen pixels, so the stored scene pixels are scaled back first. Running
  // them again also places the low layer by the new _lowOff.
  mapX(static_cast<int>(_mapX * launcher::Config::MapScaleX()));
  mapY(static_cast<int>(_mapY * launcher::Config::MapScaleY()));
}

void MapSpriteBase::mapX(int value) {
  // A scene narrower than the stage gives a limit of 0 and pins the camera left. With a scene of
  // 1875 and a stage of 800 the limit is 1075.
  const int limit = boundRange(_mapW - MapStatic::stageW(), 0, _mapW);
  const int v = static_cast<int>(boundRange(value, 0, limit) / launcher::Config::MapScaleX());
  _mapX = v;
  for (const auto& each : {_bgLayer, _bgProLayer, _avatarLayer, _proLayer}) each->setX(-v);
  // This offset is relative to the background layer, which has already moved by -v. With _lowOff
  // 562, v = 562 gives 0 and v = 662 gives 20, so the far image moves 80 pixels on screen layout
  // for a camera step of 100.
  if (_lowOff != 0) _lowLayer->setX(std::trunc((v - _lowOff) * FAR_LAG));
}

void MapSpriteBase::mapY(int value) {
  const int limit =
      boundRange(static_cast<int>(_mapH - MapStatic::stageH()), 0, static_cast<int>(_mapH));
  const int v = static_cast<int>(boundRange(value, 0, limit) / launcher::Config::MapScaleY());
  _mapY = v;
  for (const auto& each : {_bgLayer, _bgProLayer, _avatarLayer, _proLayer}) each->setY(-v);
  if (_lowOff != 0) _lowLayer->setY(std::trunc(v * FAR_LAG));
}

void MapSpriteBase::updateAvatarDepth() {
  if (!MapStatic::upZ()) return;
  MapStatic::upZ() = false;
  std::vector<std::shared_ptr<AvatarBase>> figures;
  for (const auto& child : _avatarLayer->children())
    if (auto figure = std::dynamic_pointer_cast<AvatarBase>(child)) figures.push_back(figure);
  // Stable, so figures of equal depth keep their present order and do not swap places from one
  // sort to the next.
  std::stable_sort(figures.begin(), figures.end(),
                   [](const auto& a, const auto& b) { return a->d() < b->d(); });
  // Going upward from 0 leaves the indexes below i settled, and other children are pushed above
  // the figures. Children A (depth 30), a plain sprite and B (depth 10) become B, A, sprite after
  // a single move.
  for (int i = 0; i < static_cast<int>(figures.size()); ++i)
    if (_avatarLayer->getChildIndex(figures[i]) != i) _avatarLayer->setChildIndex(figures[i], i);
}

}  // namespace scene
