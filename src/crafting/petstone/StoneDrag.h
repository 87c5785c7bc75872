#pragma once

#include <functional>
#include <memory>

#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/display/Point.h"

namespace crafting {

// A stone dragged inside a window: its icon drawn into a transparent 50 × 50 picture that
// follows the pointer, centred, on top of the window's layout until the release.
class StoneDrag {
 public:
  static constexpr int SIZE = 50;
  // The pointer at the release, in the layer's coordinates.
  using Drop = std::function<void(platform::Point)>;

  StoneDrag();
  ~StoneDrag();

  // Starts a drag of the source over the layer; nothing while one runs or off the stage.
  bool start(const platform::DisplayObjectContainerPtr& layer, const platform::DisplayObject& source,
             Drop onDrop);
  // Ends the drag without a drop.
  void stop();
  bool active() const { return m_layer.lock() != nullptr; }
  // The picture's holder, which lets the pointer through to what lies below.
  const platform::SpritePtr& picture() const { return m_holder; }

 private:
  void follow();
  void release();

  platform::BitmapDataPtr m_pixels;  // made once
  platform::BitmapPtr m_picture;
  platform::SpritePtr m_holder;
  std::weak_ptr<platform::DisplayObjectContainer> m_layer;
  Drop m_onDrop;
  platform::ListenerScope m_listeners;  // the stage's moves and release
};

}  // namespace crafting
