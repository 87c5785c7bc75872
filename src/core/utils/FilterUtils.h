#pragma once

#include <memory>
#include <vector>

#include "platform/display/declarations.h"

namespace platform {
class ColorMatrixFilter;
class DropShadowFilter;
class GlowFilter;
}  // namespace platform

namespace core {

// The shared display filters, made once and never changed.
class FilterUtils {
 public:
  // Grey look of locked icons and disabled buttons.
  static const std::shared_ptr<platform::ColorMatrixFilter>& filter1();
  // [filter1], the list greyed buttons and icons get.
  static const std::vector<platform::BitmapFilterPtr>& grayFilterArr();
  // Warm grey of what is not available yet, or not the current one.
  static const std::shared_ptr<platform::ColorMatrixFilter>& filterGray2();
  // Dark outline of tip texts.
  static const std::shared_ptr<platform::GlowFilter>& filter2();
  // Strong outline of the queue announcement text.
  static const std::shared_ptr<platform::GlowFilter>& itemTipFilter();
  // Yellow highlight under the pointer.
  static const std::shared_ptr<platform::GlowFilter>& filter4();
  // Brightening under the pointer.
  static const std::shared_ptr<platform::ColorMatrixFilter>& filter6();
  // Shadow of floating tip texts.
  static const std::shared_ptr<platform::DropShadowFilter>& dropFilter();
  // Red tint of goods that cannot be bought yet.
  static const std::shared_ptr<platform::ColorMatrixFilter>& filterRed();
};

}  // namespace core
