/*
 * Holds glow settings as public values, with copying and comparison through the base class and no
 * drawing.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "platform/display/BitmapFilter.h"

namespace platform {

class GlowFilter : public BitmapFilter {
 public:
  GlowFilter(std::uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6,
             double strength = 2, int quality = 1, bool inner = false, bool knockout = false)
      : color(color),
        alpha(alpha),
        blurX(blurX),
        blurY(blurY),
        strength(strength),
        quality(quality),
        inner(inner),
        knockout(knockout) {}

  FilterKind kind() const override { return FilterKind::Glow; }
  BitmapFilterPtr clone() const override { return std::make_shared<GlowFilter>(*this); }
  bool equals(const BitmapFilter& other) const override;

  std::uint32_t color;  // 0xRRGGBB
  double alpha;
  double blurX;
  double blurY;
  double strength;
  int quality;
  bool inner;
  bool knockout;

 private:
  // Equality sees just what is tied here, so a field added to the class has to join this list.
  auto settings() const {
    return std::tie(color, alpha, blurX, blurY, strength, quality, inner, knockout);
  }
};

// A filter of another type fails the cast and compares unequal. Otherwise all settings must match
// exactly, the doubles included.
inline bool GlowFilter::equals(const BitmapFilter& other) const {
  const auto* o = dynamic_cast<const GlowFilter*>(&other);
  return o && settings() == o->settings();
}

}  // namespace platform
