#pragma once

#include "platform/display/declarations.h"

namespace scene {

// The one factory of scene objects, kept in MapStatic::mapInstance: each call hands out an
// object of its kind.
class IMapInstance {
 public:
  virtual ~IMapInstance() = default;

  // A new tip box ("MCTipBox"), which item tooltips frame their picture in.
  virtual platform::DisplayObjectPtr boxObj() const = 0;
  // A new gold star ("MCGoldStar").
  virtual platform::DisplayObjectPtr boxStar() const = 0;
};

}  // namespace scene
