#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/movie/PlacedInstance.h"
#include "scene/IMapMovie.h"

namespace scene {

// The background of a scene whose images are used as they are: a movie places it as a
// control holding the bitmaps BMD_BOTTOM, BMD_TOP, BMD_MIDDLE and BMD_NAME; each that is
// there becomes an image of its natural size, the foreground standing on the scene's bottom.
class MapClass : public platform::Sprite, public IMapMovie {
 public:
  static constexpr const char* CLASS_NAME = "MapClass";
  // Height of a 26-row scene (26 × 18.75 with the fraction dropped).
  static constexpr int SCENE_HEIGHT = 487;

  static std::shared_ptr<MapClass> create(const platform::PlacedInstance& placed);

  platform::BitmapPtr mapBottomback() const override { return m_bottom; }
  platform::BitmapPtr mapMiddleBack() const override { return m_middle; }
  platform::BitmapPtr mapTopback() const override { return m_top; }
  platform::BitmapPtr mapName() const override { return m_name; }

  // The pixels of the placed bitmap of that name, or null.
  static platform::BitmapDataPtr placedBitmap(const platform::PlacedInstance& placed,
                                              const std::string& name);

 protected:
  MapClass() = default;
  // Shows the image in the movie's root; a foreground stands on the scene's bottom.
  platform::BitmapPtr adopt(platform::BitmapDataPtr pixels, bool foreground = false);

  platform::BitmapPtr m_bottom;
  platform::BitmapPtr m_middle;
  platform::BitmapPtr m_top;
  platform::BitmapPtr m_name;
};

// The background of a scene whose far, foreground and middle images are half-width pictures:
// each is drawn twice side by side into a picture of a 100 × 26 cell scene, the second copy
// at half its width covering what it overlaps; the name picture is used as it is.
class FoldMapClass : public MapClass {
 public:
  static constexpr const char* CLASS_NAME = "FoldMapClass";
  static constexpr int SCENE_WIDTH = 1875;

  static std::shared_ptr<FoldMapClass> create(const platform::PlacedInstance& placed);

  // The folded picture of a half-width one, whose own pixels are released; null for null.
  static platform::BitmapDataPtr fold(const platform::BitmapDataPtr& half);

 private:
  FoldMapClass() = default;
};

}  // namespace scene
