/*
 * Gives each portal the one picture kept for its type in the run context's cache, making it on
 * first use, and puts the portal at its record's position.
 */
#include "scene/MapPortalAvatar.h"

#include <map>

#include "core/RunContext.h"
#include "launcher/URI.h"
#include "scene/AssetPath.h"
#include "scene/MapStatic.h"
#include "ui/Image.h"

namespace scene {

namespace {

struct State {
  std::map<int, platform::DisplayObjectPtr> pictures;
};

std::map<int, platform::DisplayObjectPtr>& pictures() {
  return core::RunContext::current().get<State>().pictures;
}

}  // namespace

MapPortalAvatar::MapPortalAvatar() {
  setButtonMode(true);
  setUseHandCursor(true);
}

MapPortalAvatar::~MapPortalAvatar() = default;

platform::DisplayObjectPtr MapPortalAvatar::picture(int type) {
  const auto found = pictures().find(type);
  return found == pictures().end() ? nullptr : found->second;
}

void MapPortalAvatar::init(std::shared_ptr<PortalInfo> record) {
  info = std::move(record);
  // The reference points into the cache, so assigning to it fills the type's slot. The first
  // portal of type 3 loads "portal3" plus the movie suffix, and later ones skip the branch.
  auto& picture = pictures()[info->type];
  if (!picture) {
    picture = ui::Image::create(AssetPath::join(MapStatic::FolderPortal(),
                                                "portal" + std::to_string(info->type),
                                                launcher::URI::MOVIE_SUFFIX));
    picture->setX(-200);
    picture->setY(-200);
  }
  addChild(picture);
  setX(info->x);
  setY(info->y);
}

}  // namespace scene
