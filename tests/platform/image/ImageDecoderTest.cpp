/*
 * Encodes small PNG and JPEG images in memory with stb_image_write and gives them to ImageDecoder,
 * so the tests need no image files on disk. The encoder passes its output to a callback that grows
 * a byte vector, and that vector goes on to decode or decodePixels. Decoded pixels are checked as
 * 32-bit words with alpha in the top byte, and refusals by a null result.
 */
#include <cstdlib>
#include <stb/stb_image_write.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"
#include "platform/image/ImageDecoder.h"

namespace platform {
namespace {

// The encoder may deliver one image in several pieces, so this adds to the end of the vector
// behind context and never replaces what is there.
void append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

// RGBA rows of a 2×2 image: opaque red, half-transparent white, transparent, opaque blue.
const std::uint8_t kRgba[] = {255, 0, 0, 255, 255, 255, 255, 128, 0, 0, 0, 0, 0, 0, 255, 255};

std::vector<std::uint8_t> png(int w, int h, const std::uint8_t* rgba) {
  std::vector<std::uint8_t> out;
  // The last argument is the distance between rows in bytes: a row of 2 pixels with 4 channels
  // takes 8.
  stbi_write_png_to_func(append, &out, w, h, 4, rgba, w * 4);
  return out;
}

TEST(ImageDecoderTest, DecodesPngToPremultipliedArgb) {
  const auto bytes = png(2, 2, kRgba);
  std::string error;
  BitmapDataPtr bitmap = ImageDecoder::decode(bytes.data(), bytes.size(), error);
  ASSERT_TRUE(bitmap) << error;
  EXPECT_EQ(bitmap->width(), 2);
  EXPECT_EQ(bitmap->height(), 2);
  // Pixels lie row by row, so p[3] of this 2-wide image is x 1, y 1, the same one getPixel32 reads
  // below.
  const std::uint32_t* p = bitmap->data();
  EXPECT_EQ(p[0], 0xFFFF0000u);
  EXPECT_EQ(p[1], 0x80808080u);  // white at alpha 128, premultiplied
  EXPECT_EQ(p[2], 0x00000000u);
  EXPECT_EQ(p[3], 0xFF0000FFu);
  EXPECT_EQ(bitmap->getPixel32(1, 1), 0xFF0000FFu);
}

TEST(ImageDecoderTest, DecodesJpegOpaque) {
  std::vector<std::uint8_t> rgb(8 * 8 * 3);
  for (std::size_t i = 0; i < rgb.size(); i += 3) rgb[i + 1] = 200;  // green
  std::vector<std::uint8_t> jpeg;
  ASSERT_TRUE(stbi_write_jpg_to_func(append, &jpeg, 8, 8, 3, rgb.data(), 95));
  std::string error;
  const auto image = ImageDecoder::decodePixels(jpeg.data(), jpeg.size(), error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 8);
  // Index 27 is row 3, column 3 (3 * 8 + 3). JPEG is lossy, so the colours get a tolerance of 4,
  // but it stores no alpha and the top byte must be exactly 0xFF.
  const std::uint32_t pixel = image->pixels[27];
  EXPECT_EQ(pixel >> 24, 0xFFu);
  EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), 200, 4);
  EXPECT_LE(static_cast<int>((pixel >> 16) & 0xFF), 4);
}

TEST(ImageDecoderTest, FailsCleanlyOnWhatItCannotDecode) {
  std::vector<std::uint8_t> truncated = png(2, 2, kRgba);
  // Half the file still begins with the PNG signature, so the signature alone cannot give this
  // input away.
  truncated.resize(truncated.size() / 2);
  const std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
  const std::vector<std::uint8_t> garbage(64, 0x5A);
  const std::vector<std::uint8_t> jpegMagicOnly = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0};
  const std::vector<const std::vector<std::uint8_t>*> inputs = {&truncated, &gif, &garbage,
                                                                &jpegMagicOnly};
  for (const auto* bytes : inputs) {
    std::string error;
    EXPECT_FALSE(ImageDecoder::decode(bytes->data(), bytes->size(), error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_FALSE(ImageDecoder::decodePixels(nullptr, 0, error));
}

TEST(ImageDecoderTest, RefusesAnImageOverTheCapFromItsHeaderAlone) {
  // A valid header claiming 10000×10000 followed by no pixel data: refused before unpacking.
  auto bytes = png(1, 1, kRgba);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    // PNG stores numbers with the high byte first: 10000 is 0x2710 and becomes 00 00 27 10.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
  };
  put32(16, 10000);  // IHDR width
  put32(20, 10000);  // IHDR height
  std::string error;
  EXPECT_FALSE(ImageDecoder::decodePixels(bytes.data(), bytes.size(), error));
  // Unpacked at 4 bytes a pixel, this image would take 400,000,000 bytes.
  EXPECT_NE(error.find("size limit"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
