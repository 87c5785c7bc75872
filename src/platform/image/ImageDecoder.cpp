/*
 * Turns PNG or JPEG bytes into premultiplied pixels with stb_image, and those into a BitmapData.
 * decodePixels does its checks from cheap to costly: signature, file length, dimensions from the
 * header, then the full decode. decode chains it with toBitmapData, which can also be called later
 * with pixels decoded elsewhere.
 */
#include "platform/image/ImageDecoder.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <stb/stb_image.h>

#include "platform/display/BitmapData.h"

namespace platform {

namespace {

bool isPng(const std::uint8_t* data, std::size_t size) {
  static const std::uint8_t kMagic[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return size >= sizeof kMagic && std::memcmp(data, kMagic, sizeof kMagic) == 0;
}

bool isJpeg(const std::uint8_t* data, std::size_t size) {
  return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

struct StbFree {
  void operator()(stbi_uc* p) const { stbi_image_free(p); }
};

}  // namespace

std::optional<DecodedImage> ImageDecoder::decodePixels(const std::uint8_t* data, std::size_t size,
                                                       std::string& error) {
  // The null test comes first because the signature checks read from data.
  if (!data || !(isPng(data, size) || isJpeg(data, size))) {
    error = "not a PNG or JPEG image";
    return std::nullopt;
  }
  // stb_image takes the length as an int, so the size must fit before the cast.
  if (size > static_cast<std::size_t>(INT_MAX)) {
    error = "image file too large";
    return std::nullopt;
  }
  const int length = static_cast<int>(size);
  int width = 0, height = 0, components = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &components)) {
    error = std::string("unreadable image: ") + stbi_failure_reason();
    return std::nullopt;
  }
  // The sides alone do not bound the memory: 16384x16384 passes the side test but has 268435456
  // pixels, over the cap of 16777216. 4096x4096 just fits.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
      static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > kMaxPixels) {
    error = "image of " + std::to_string(width) + "x" + std::to_string(height) +
            " exceeds the size limit";
    return std::nullopt;
  }
  // The 4 asks for RGBA whatever the file holds; an image without alpha gets 255.
  std::unique_ptr<stbi_uc, StbFree> rgba(
      stbi_load_from_memory(data, length, &width, &height, &components, 4));
  if (!rgba) {
    error = std::string("damaged image: ") + stbi_failure_reason();
    return std::nullopt;
  }
  DecodedImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const stbi_uc* p = rgba.get();
  for (std::uint32_t& out : image.pixels) {
    const std::uint32_t a = p[3];
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255
    // leaves a channel unchanged and no channel exceeds its alpha.
    const auto premultiply = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    out = (a << 24) | (premultiply(p[0]) << 16) | (premultiply(p[1]) << 8) | premultiply(p[2]);
    p += 4;
  }
  return image;
}

BitmapDataPtr ImageDecoder::decode(const std::uint8_t* data, std::size_t size, std::string& error) {
  const std::optional<DecodedImage> image = decodePixels(data, size, error);
  return image ? toBitmapData(*image) : nullptr;
}

// Copies as many values as pixels holds, so that must match width times height.
BitmapDataPtr ImageDecoder::toBitmapData(const DecodedImage& image) {
  auto bitmap = std::make_shared<BitmapData>(image.width, image.height, true, 0);
  if (std::uint32_t* pixels = bitmap->data())
    std::copy(image.pixels.begin(), image.pixels.end(), pixels);
  bitmap->markChanged();
  return bitmap;
}

}  // namespace platform
