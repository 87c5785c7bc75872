/*
 * Translates display filters into the parameters of the pixel filters and works out how much room
 * their results need. Control goes from filterReach through extentOf to shadowOf and the extent
 * functions.
 */
#include "platform/render/FilterSettings.h"

#include <algorithm>

#include "platform/display/BlurFilter.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"

namespace platform {

namespace {

// The fields glow and drop shadow share.
template <class Filter>
ShadowParams commonShadowOf(const Filter& f) {
  ShadowParams p;
  p.color = f.color;
  p.alpha = f.alpha;
  p.blurX = f.blurX;
  p.blurY = f.blurY;
  p.strength = f.strength;
  p.quality = f.quality;
  p.inner = f.inner;
  p.knockout = f.knockout;
  return p;
}

}  // namespace

ShadowParams shadowOf(const GlowFilter& f) {
  ShadowParams p = commonShadowOf(f);
  // With no distance the angle has no effect, so it keeps its default.
  p.distance = 0;
  return p;
}

ShadowParams shadowOf(const DropShadowFilter& f) {
  ShadowParams p = commonShadowOf(f);
  p.hideObject = f.hideObject;
  p.distance = f.distance;
  p.angle = f.angle;
  return p;
}

FilterExtent extentOf(const BitmapFilter& f) {
  // The casts are unchecked: kind() must name the object's real class.
  switch (f.kind()) {
    case FilterKind::Glow:
      return shadowExtent(shadowOf(static_cast<const GlowFilter&>(f)));
    case FilterKind::DropShadow:
      return shadowExtent(shadowOf(static_cast<const DropShadowFilter&>(f)));
    case FilterKind::Blur: {
      const auto& b = static_cast<const BlurFilter&>(f);
      return blurExtent(b.blurX, b.blurY, b.quality);
    }
    // Recolours pixels in place, so it spreads nothing.
    case FilterKind::ColorMatrix:
      break;
  }
  return {};
}

double filterReach(const DisplayObject& object) {
  double reach = 0;
  for (const auto& f : object.filters()) {
    const FilterExtent e = extentOf(*f);
    // Reaches add up, as for filters stacked on each other: 3 and 5 give 8.
    reach += std::max({e.left, e.top, e.right, e.bottom});
  }
  return reach;
}

}  // namespace platform
