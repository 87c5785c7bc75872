#pragma once

#include "scene/MapSprite.h"

namespace town {

// The town scene, handed out by the scene-object factory.
class TownMap : public scene::MapSprite {};

}  // namespace town
