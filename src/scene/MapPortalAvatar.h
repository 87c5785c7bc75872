#pragma once

#include <memory>

#include "scene/AvatarBase.h"
#include "scene/PortalInfo.h"

namespace scene {

// A portal: the picture of its type, which the player walks into. Pictures are shared, one
// per type, so a portal made in a new scene takes its type's picture over.
class MapPortalAvatar : public AvatarBase {
 public:
  MapPortalAvatar();
  ~MapPortalAvatar() override;

  void init(std::shared_ptr<PortalInfo> record);
  // The shared picture of a type, null before a portal of that type was made.
  static platform::DisplayObjectPtr picture(int type);

  std::shared_ptr<PortalInfo> info;
};

}  // namespace scene
