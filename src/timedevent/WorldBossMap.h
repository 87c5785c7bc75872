#pragma once

#include "scene/MapSprite.h"

namespace timedevent {

// The world boss's scene, handed out by the scene-object factory.
class WorldBossMap : public scene::MapSprite {};

}  // namespace timedevent
