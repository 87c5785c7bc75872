/*
 * Applies and combines per-channel changes of the form value * multiplier + offset. concat folds
 * two transforms into one without clamping in between, so the result can differ from two apply
 * calls when the first would have clamped.
 */
#include "platform/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

std::uint32_t channel(std::uint32_t value, double multiplier, double offset) {
  // Clamping comes before the cast because a negative double has no valid unsigned value.
  // Fractions go down: 255 * 0.5 gives 127.
  const double v = std::clamp(std::floor(value * multiplier + offset), 0.0, 255.0);
  return static_cast<std::uint32_t>(v);
}

}  // namespace

void ColorTransform::concat(const ColorTransform& second) {
  // Multiplier 2 and offset 10 followed by 0.5 and 5 give multiplier 1 and offset 10 * 0.5 + 5 =
  // 10.
  redOffset = redOffset * second.redMultiplier + second.redOffset;
  greenOffset = greenOffset * second.greenMultiplier + second.greenOffset;
  blueOffset = blueOffset * second.blueMultiplier + second.blueOffset;
  alphaOffset = alphaOffset * second.alphaMultiplier + second.alphaOffset;
  redMultiplier *= second.redMultiplier;
  greenMultiplier *= second.greenMultiplier;
  blueMultiplier *= second.blueMultiplier;
  alphaMultiplier *= second.alphaMultiplier;
}

bool ColorTransform::isIdentity() const { return *this == ColorTransform{}; }

void ColorTransform::setColor(std::uint32_t rgb) {
  // Alpha's multiplier and offset stay as they were.
  redMultiplier = greenMultiplier = blueMultiplier = 0;
  redOffset = (rgb >> 16) & 0xFF;
  greenOffset = (rgb >> 8) & 0xFF;
  blueOffset = rgb & 0xFF;
}

std::uint32_t ColorTransform::color() const {
  auto c = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0)); };
  return c(redOffset) << 16 | c(greenOffset) << 8 | c(blueOffset);
}

std::uint32_t ColorTransform::apply(std::uint32_t argb) const {
  return channel(argb >> 24, alphaMultiplier, alphaOffset) << 24 |
         channel((argb >> 16) & 0xFF, redMultiplier, redOffset) << 16 |
         channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset) << 8 |
         channel(argb & 0xFF, blueMultiplier, blueOffset);
}

}  // namespace platform
