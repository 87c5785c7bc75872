// An arbitrary frame-strip header cut against a small strip bitmap, in both cell-size modes,
// and read as the header record. The input is split at its first NUL: the header text, then
// two bytes for the strip's size. Every cell must lie inside the strip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "TwoParts.h"
#include "platform/display/BitmapData.h"
#include "scene/FrameBitmapMovie.h"
#include "scene/FrameData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  const TwoParts input = twoParts(data, size);
  const int width = input.second.size() > 0 ? std::uint8_t(input.second[0]) % 200 + 1 : 60;
  const int height = input.second.size() > 1 ? std::uint8_t(input.second[1]) % 100 + 1 : 20;
  platform::BitmapData strip(width, height, true, 0xFF336699);
  const std::string header(input.first);
  for (bool whole : {true, false}) {
    const auto cells = scene::FrameBitmapMovie::cut(header, strip, whole);
    std::size_t pixels = 0;
    for (const auto& cell : cells) {
      if (cell->width() > width || cell->height() > height || cell->width() < 1) std::abort();
      pixels += std::size_t(cell->width()) * std::size_t(cell->height());
    }
    if (pixels > std::size_t(width) * std::size_t(height)) std::abort();
  }
  scene::FrameData::parse(header);
  return 0;
}
