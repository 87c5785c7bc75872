#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace scene::testing {

// A named bitmap of one colour, as a background movie places its layers.
inline platform::DisplayObjectPtr placedBitmap(const std::string& name, int width, int height,
                                               std::uint32_t argb = 0xFF336699) {
  auto bitmap = std::make_shared<platform::Bitmap>(
      std::make_shared<platform::BitmapData>(width, height, true, argb));
  bitmap->setName(name);
  return bitmap;
}

}  // namespace scene::testing
