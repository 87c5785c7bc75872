/*
 * Builds a fixed set of colour matrix, glow and drop shadow filters and hands them out by
 * reference. Each accessor keeps its object in a function-local static, so the filter is made on
 * the first call, thread-safely, and later calls return the same one. Whatever is changed through
 * a returned pointer therefore shows wherever that filter is in use. In the matrices each row
 * yields one output channel from red, green, blue and alpha weights plus an offset.
 */
#include "core/utils/FilterUtils.h"

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"

namespace core {

using platform::ColorMatrixFilter;
using platform::DropShadowFilter;
using platform::GlowFilter;

// The three colour rows are equal, so red, green and blue come out the same and the hue is lost.
// The weights add up to 0.9, so white at 255 drops to about 229.
const std::shared_ptr<ColorMatrixFilter>& FilterUtils::filter1() {
  static const auto filter =
      std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::Values{0.3, 0.3, 0.3, 0, 0,  //
                                                                    0.3, 0.3, 0.3, 0, 0,  //
                                                                    0.3, 0.3, 0.3, 0, 0,  //
                                                                    0,   0,   0,   1, 1});
  return filter;
}

// Holds the same object as filter1(), which is created here if nobody asked for it before.
const std::vector<platform::BitmapFilterPtr>& FilterUtils::grayFilterArr() {
  static const std::vector<platform::BitmapFilterPtr> list{filter1()};
  return list;
}

// Each colour row adds up to 0.798 and the offset is 3.1, so a neutral 100 becomes 82.9 in all
// three channels. A channel's own weight is 0.12 above its weight in the other rows, which lets a
// little of the original colour through.
const std::shared_ptr<ColorMatrixFilter>& FilterUtils::filterGray2() {
  static const auto filter =
      std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::Values{0.329, 0.414, 0.055, 0, 3.1,  //
                                                                    0.209, 0.534, 0.055, 0, 3.1,  //
                                                                    0.209, 0.414, 0.175, 0, 3.1,  //
                                                                    0,     0,     0,     1, 0});
  return filter;
}

const std::shared_ptr<GlowFilter>& FilterUtils::filter2() {
  static const auto filter = std::make_shared<GlowFilter>(0x000000, 1, 2, 2, 4, 1);
  return filter;
}

const std::shared_ptr<GlowFilter>& FilterUtils::itemTipFilter() {
  static const auto filter = std::make_shared<GlowFilter>(0x000000, 1, 4, 4, 10, 3);
  return filter;
}

const std::shared_ptr<GlowFilter>& FilterUtils::filter4() {
  static const auto filter = std::make_shared<GlowFilter>(0xFFFF00, 1, 3, 3, 4, 1);
  return filter;
}

// The weights leave each channel as it is and the offset adds 45, so 100 becomes 145; alpha is
// unchanged.
const std::shared_ptr<ColorMatrixFilter>& FilterUtils::filter6() {
  static const auto filter =
      std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::Values{1, 0, 0, 0, 45,  //
                                                                    0, 1, 0, 0, 45,  //
                                                                    0, 0, 1, 0, 45,  //
                                                                    0, 0, 0, 1, 0});
  return filter;
}

const std::shared_ptr<DropShadowFilter>& FilterUtils::dropFilter() {
  static const auto filter = std::make_shared<DropShadowFilter>(0, 45, 0x000000, 1, 2, 2, 10, 1);
  return filter;
}

// Red passes in full, green is dropped and blue keeps 0.3, so white turns into 255, 0, 76.5.
const std::shared_ptr<ColorMatrixFilter>& FilterUtils::filterRed() {
  static const auto filter =
      std::make_shared<ColorMatrixFilter>(ColorMatrixFilter::Values{1, 0, 0,   0, 0,  //
                                                                    0, 0, 0,   0, 0,  //
                                                                    0, 0, 0.3, 0, 0,  //
                                                                    0, 0, 0,   1, 0});
  return filter;
}

}  // namespace core
