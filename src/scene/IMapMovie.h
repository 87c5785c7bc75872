#pragma once

#include "platform/display/declarations.h"

namespace scene {

// What a scene's background movie offers: its far, middle and foreground images and the
// picture of the scene's name, each a bitmap or null.
class IMapMovie {
 public:
  virtual ~IMapMovie() = default;

  virtual platform::BitmapPtr mapBottomback() const = 0;
  virtual platform::BitmapPtr mapMiddleBack() const = 0;
  virtual platform::BitmapPtr mapTopback() const = 0;
  virtual platform::BitmapPtr mapName() const = 0;

  // The background of a loaded movie's root: the root itself, or the first of its children
  // that is one (a movie places the game's background class in its root symbol). Null when
  // the root offers none.
  static IMapMovie* of(const platform::DisplayObjectPtr& root);
};

}  // namespace scene
