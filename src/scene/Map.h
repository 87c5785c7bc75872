#pragma once

#include <memory>

#include "scene/IMapInstance.h"

namespace familywar {
class FamilyWarMap;
}
namespace mission {
class DramaManage;
}
namespace timedevent {
class WorldBossMap;
}

namespace scene {

// The scene-object factory. Making it takes the image widget's error picture and loading
// clip and the tip-box and gold-star classes from the "Map" movie, which must be loaded.
// Each scene kind it hands out is made in the folder of its class.
class Map : public IMapInstance {
 public:
  Map();

  // The layout factory's one Map, made on the first call and kept in MapStatic::mapInstance.
  static std::shared_ptr<Map> install();

  std::shared_ptr<town::TownMap> town() const override;
  std::shared_ptr<mission::MissionMap> mission() const override;
  std::shared_ptr<familywar::FamilyWarMap> familyWar() const;
  std::shared_ptr<timedevent::WorldBossMap> boss() const;
  std::shared_ptr<mission::DramaManage> drama() const;
  std::shared_ptr<IFrameSprite> frame() const override;
  std::shared_ptr<IWorldFrame> worldFrame() const override;
  platform::DisplayObjectPtr boxObj() const override;
  platform::DisplayObjectPtr boxStar() const override;
};

}  // namespace scene
