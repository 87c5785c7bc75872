#pragma once

#include <array>
#include <memory>

#include "platform/display/BitmapFilter.h"

namespace platform {

// A 4×5 matrix over unpremultiplied R, G, B, A (rows) with an offset column in 0..255 units;
// results are clamped to 0..255.
class ColorMatrixFilter : public BitmapFilter {
 public:
  using Values = std::array<double, 20>;
  static constexpr Values kIdentity{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

  explicit ColorMatrixFilter(const Values& matrix = kIdentity) : matrix(matrix) {}

  FilterKind kind() const override { return FilterKind::ColorMatrix; }
  BitmapFilterPtr clone() const override { return std::make_shared<ColorMatrixFilter>(*this); }
  bool equals(const BitmapFilter& other) const override {
    const auto* o = dynamic_cast<const ColorMatrixFilter*>(&other);
    return o && matrix == o->matrix;
  }

  Values matrix;
};

}  // namespace platform
