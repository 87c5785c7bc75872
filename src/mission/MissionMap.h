#pragma once

#include "scene/MapSprite.h"

namespace mission {

// A mission's scene, handed out by the scene-object factory.
class MissionMap : public scene::MapSprite {};

}  // namespace mission
