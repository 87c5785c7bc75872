/*
 * Holds blur settings as a plain value, which a display object clones when given and compares
 * through equals to spot an unchanged list.
 */
#pragma once

#include <memory>

#include "platform/display/BitmapFilter.h"

namespace platform {

class BlurFilter : public BitmapFilter {
 public:
  BlurFilter(double blurX = 4, double blurY = 4, int quality = 1)
      : blurX(blurX), blurY(blurY), quality(quality) {}

  FilterKind kind() const override { return FilterKind::Blur; }
  BitmapFilterPtr clone() const override { return std::make_shared<BlurFilter>(*this); }
  bool equals(const BitmapFilter& other) const override {
    // The cast gives null for a filter of another class, which makes the result false.
    const auto* o = dynamic_cast<const BlurFilter*>(&other);
    return o && blurX == o->blurX && blurY == o->blurY && quality == o->quality;
  }

  double blurX;
  double blurY;
  int quality;
};

}  // namespace platform
