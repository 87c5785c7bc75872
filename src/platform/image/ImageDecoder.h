#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/declarations.h"
#include "platform/image/DecodedImage.h"

namespace platform {

// PNG and JPEG bytes to premultiplied ARGB32 pixels. Other formats, damaged files and
// images over the size caps (a guard against decompression bombs: the header is checked
// before any pixel is unpacked) give a null result and an error text.
class ImageDecoder {
 public:
  static constexpr int kMaxSide = 16384;
  static constexpr std::uint64_t kMaxPixels = 16ull * 1024 * 1024;

  // Safe on any thread.
  static std::optional<DecodedImage> decodePixels(const std::uint8_t* data, std::size_t size,
                                                  std::string& error);
  // On the loop thread: decodes into a transparent BitmapData.
  static BitmapDataPtr decode(const std::uint8_t* data, std::size_t size, std::string& error);
  static BitmapDataPtr toBitmapData(const DecodedImage& image);
};

}  // namespace platform
