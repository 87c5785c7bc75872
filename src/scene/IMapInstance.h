#pragma once

#include <memory>

#include "platform/display/declarations.h"

namespace mission {
class MissionMap;
}
namespace town {
class TownMap;
}

namespace scene {

class IFrameSprite;
class IWorldFrame;

// The one factory of scene objects, kept in MapStatic::mapInstance: each call hands out an
// object of its kind.
class IMapInstance {
 public:
  virtual ~IMapInstance() = default;

  // A new town scene.
  virtual std::shared_ptr<town::TownMap> town() const = 0;
  // A new mission scene.
  virtual std::shared_ptr<mission::MissionMap> mission() const = 0;

  // A frame figure: one disposed for reuse when there is one, else a new one.
  virtual std::shared_ptr<IFrameSprite> frame() const = 0;
  // A new world-map marker.
  virtual std::shared_ptr<IWorldFrame> worldFrame() const = 0;
  // A new tip box ("MCTipBox"), which item tooltips frame their picture in.
  virtual platform::DisplayObjectPtr boxObj() const = 0;
  // A new gold star ("MCGoldStar").
  virtual platform::DisplayObjectPtr boxStar() const = 0;
};

}  // namespace scene
