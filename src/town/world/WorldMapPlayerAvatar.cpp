#include "town/world/WorldMapPlayerAvatar.h"

#include "character/PlayerInfo.h"
#include "scene/FrameSprite.h"
#include "scene/Map.h"
#include "scene/MapStatic.h"

namespace town {

// The marker stands in no scene layer: hiding rules that move figures in and out of one do
// not apply to it.
WorldMapPlayerAvatar::WorldMapPlayerAvatar() : MapPlayerAvatar(nullptr) {}

void WorldMapPlayerAvatar::playerInfo(std::shared_ptr<character::PlayerInfo> record) {
  info = std::move(record);
  pName = info->name;
  id = info->id;
  pSign = info->sign + info->signSuffix;
  body->setLoopFrame(0);
  MapPlayerAvatar::updateBodyUrl(scene::MapStatic::STAND, true);
}

}  // namespace town

namespace scene {

std::shared_ptr<IWorldFrame> Map::worldFrame() const {
  return std::make_shared<town::WorldMapPlayerAvatar>();
}

}  // namespace scene
