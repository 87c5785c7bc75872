#pragma once

#include <memory>

#include "scene/IMapInstance.h"

namespace scene {

// The scene-object factory. Making it takes the image widget's error picture and loading
// clip and the tip-box and gold-star classes from the "Map" movie, which must be loaded.
class Map : public IMapInstance {
 public:
  Map();

  // The layout factory's one Map, made on the first call and kept in MapStatic::mapInstance.
  static std::shared_ptr<Map> install();

  platform::DisplayObjectPtr boxObj() const override;
  platform::DisplayObjectPtr boxStar() const override;
};

}  // namespace scene
