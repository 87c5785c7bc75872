#pragma once

#include "platform/display/declarations.h"
#include "platform/render/PixelFilters.h"

namespace platform {

// A display filter's settings in the terms of the pixel filters.
ShadowParams shadowOf(const GlowFilter& f);
ShadowParams shadowOf(const DropShadowFilter& f);
// How far the filter spreads a picture on each side, in device pixels.
FilterExtent extentOf(const BitmapFilter& f);
// The farthest any of the object's own filters spreads its picture, in device pixels.
double filterReach(const DisplayObject& object);

}  // namespace platform
