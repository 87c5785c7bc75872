/*
 * Centres text vertically, then raises it 3 pixels: height 30, size 12 gives 6.
 */
#include "ui/SkinUtils.h"

#include <cstdint>

namespace ui {

int SkinUtils::textPosY(double height, double fontSize) {
  const auto difference = static_cast<std::int32_t>(height - fontSize);
  return (difference >> 1) - 3;
}

}  // namespace ui
