#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Decoded pixels in BitmapData's layout: 0xAARRGGBB per pixel, premultiplied alpha, rows
// of `width` pixels. Plain data, safe to make on a worker thread.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

}  // namespace platform
