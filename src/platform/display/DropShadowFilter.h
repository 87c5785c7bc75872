/*
 * Holds drop shadow settings as plain public values that can be copied and compared through the
 * base class; no drawing happens here.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "platform/display/BitmapFilter.h"

namespace platform {

class DropShadowFilter : public BitmapFilter {
 public:
  DropShadowFilter(double distance = 4, double angle = 45, std::uint32_t color = 0,
                   double alpha = 1, double blurX = 4, double blurY = 4, double strength = 1,
                   int quality = 1, bool inner = false, bool knockout = false,
                   bool hideObject = false)
      : distance(distance),
        angle(angle),
        color(color),
        alpha(alpha),
        blurX(blurX),
        blurY(blurY),
        strength(strength),
        quality(quality),
        inner(inner),
        knockout(knockout),
        hideObject(hideObject) {}

  FilterKind kind() const override { return FilterKind::DropShadow; }
  BitmapFilterPtr clone() const override { return std::make_shared<DropShadowFilter>(*this); }
  bool equals(const BitmapFilter& other) const override;

  double distance;      // pixels
  double angle;         // degrees
  std::uint32_t color;  // 0xRRGGBB
  double alpha;
  double blurX;
  double blurY;
  double strength;
  int quality;
  bool inner;
  bool knockout;
  bool hideObject;

 private:
  // Ties references, so nothing is copied. A new field must be listed here too, or equals would
  // ignore a difference in it.
  auto settings() const {
    return std::tie(distance, angle, color, alpha, blurX, blurY, strength, quality, inner, knockout,
                    hideObject);
  }
};

// The cast gives null for another kind of filter, which makes the two unequal. Numbers are
// compared exactly, without tolerance, so 4 and 4.0001 differ, and a NaN setting makes a filter
// unequal even to its own clone.
inline bool DropShadowFilter::equals(const BitmapFilter& other) const {
  const auto* o = dynamic_cast<const DropShadowFilter*>(&other);
  return o && settings() == o->settings();
}

}  // namespace platform
