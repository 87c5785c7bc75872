#pragma once

#include <cstdint>

namespace platform {

// Per-channel multipliers and offsets (-255..255) applied to unpremultiplied colours.
struct ColorTransform {
  double redMultiplier = 1;
  double greenMultiplier = 1;
  double blueMultiplier = 1;
  double alphaMultiplier = 1;
  double redOffset = 0;
  double greenOffset = 0;
  double blueOffset = 0;
  double alphaOffset = 0;

  // Applies `second` after this one.
  void concat(const ColorTransform& second);
  bool isIdentity() const;
  // Sets the offsets to the colour and the multipliers to 0 (a tint); reads as 0xRRGGBB.
  void setColor(std::uint32_t rgb);
  std::uint32_t color() const;
  // Transforms an unpremultiplied 0xAARRGGBB value, clamping each channel to 0..255.
  std::uint32_t apply(std::uint32_t argb) const;
  bool operator==(const ColorTransform&) const = default;
};

}  // namespace platform
