#pragma once

#include "scene/MapSprite.h"

namespace familywar {

// The family war's scene, handed out by the scene-object factory.
class FamilyWarMap : public scene::MapSprite {};

}  // namespace familywar
