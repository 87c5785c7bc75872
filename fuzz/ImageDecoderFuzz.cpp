// Arbitrary bytes through the image decoder: a picture within the caps, or no picture and
// an error text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/image/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  std::string error;
  const auto image = platform::ImageDecoder::decodePixels(data, size, error);
  if (!image) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (image->width <= 0 || image->height <= 0 || image->width > platform::ImageDecoder::kMaxSide ||
      image->height > platform::ImageDecoder::kMaxSide ||
      image->pixels.size() != static_cast<std::size_t>(image->width) * image->height)
    std::abort();
  return 0;
}
