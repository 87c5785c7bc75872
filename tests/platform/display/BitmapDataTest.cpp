/*
 * Checks an in-memory ARGB bitmap: how colours are stored and read back, how fills, copies and
 * colour transforms change pixels, and what is left after disposal. Pixels are kept multiplied by
 * their alpha and converted back on reading. Fills and transforms must raise the version number,
 * by which a change can be noticed.
 */
#include <gtest/gtest.h>

#include "platform/display/BitmapData.h"

namespace platform {
namespace {

TEST(BitmapData, StoresPremultipliedAndReadsBackUnpremultiplied) {
  BitmapData bmp(4, 2, true, 0x00000000);
  EXPECT_EQ(bmp.stride(), 16);
  bmp.setPixel32(1, 0, 0x80FF0000);
  // Red 0xFF at alpha 0x80 is stored as 255 * 128 / 255 = 128, or 0x80.
  EXPECT_EQ(bmp.data()[1], 0x80800000u);  // the layout the renderer wraps
  EXPECT_EQ(bmp.getPixel32(1, 0), 0x80FF0000u);
  EXPECT_EQ(bmp.getPixel(1, 0), 0xFF0000u);
  bmp.setPixel(1, 0, 0x00FF00);  // keeps alpha
  EXPECT_EQ(bmp.getPixel32(1, 0), 0x8000FF00u);
  EXPECT_EQ(bmp.getPixel32(9, 9), 0u);

  BitmapData opaque(2, 2, false, 0x00123456);
  // Without transparency the alpha given is ignored and reads as 0xFF.
  EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF123456u);
  opaque.setPixel32(0, 0, 0x00FFFFFF);
  EXPECT_EQ(opaque.getPixel32(0, 0), 0xFFFFFFFFu);
}

TEST(BitmapData, FillCopyAndColorTransformBumpTheVersion) {
  BitmapData dst(4, 4, true, 0xFF0000FF);
  BitmapData src(2, 2, true, 0x80FF0000);
  auto v = dst.version();
  dst.fillRect({-1, -1, 2, 2}, 0xFF00FF00);  // clipped to the pixel at (0, 0)
  EXPECT_EQ(dst.getPixel32(0, 0), 0xFF00FF00u);
  EXPECT_EQ(dst.getPixel32(1, 1), 0xFF0000FFu);
  EXPECT_GT(dst.version(), v);

  dst.copyPixels(src, {0, 0, 2, 2}, {2, 2});
  // Without merging, the source pixel replaces the blue one, alpha included.
  EXPECT_EQ(dst.getPixel32(3, 3), 0x80FF0000u);
  dst.copyPixels(src, {0, 0, 2, 2}, {1, 1}, true);  // merged over blue
  const std::uint32_t merged = dst.getPixel32(1, 1);
  EXPECT_EQ(merged >> 24, 0xFFu);
  // Red at alpha 128 over opaque blue leaves 128 red and 255 - 128 = 127 blue; the tolerance of 1
  // allows for rounding.
  EXPECT_NEAR(double((merged >> 16) & 0xFF), 128, 1);
  EXPECT_NEAR(double(merged & 0xFF), 127, 1);

  v = dst.version();
  ColorTransform redOnly{1, 0, 0, 1, 0, 0, 0, 0};
  dst.colorTransform(dst.rect(), redOnly);
  // The pixel was pure green, so keeping only red and alpha leaves opaque black.
  EXPECT_EQ(dst.getPixel32(0, 0), 0xFF000000u);
  EXPECT_GT(dst.version(), v);
}

TEST(BitmapData, CloneIsIndependentAndDisposeIsSafe) {
  BitmapData bmp(3, 3, true, 0xFFFFFFFF);
  auto copy = bmp.clone();
  bmp.setPixel32(0, 0, 0);
  EXPECT_EQ(copy->getPixel32(0, 0), 0xFFFFFFFFu);

  bmp.dispose();
  EXPECT_TRUE(bmp.disposed());
  EXPECT_EQ(bmp.width(), 0);
  EXPECT_EQ(bmp.data(), nullptr);
  // After disposal, writes do nothing and reads give 0. Copying from a disposed bitmap leaves the
  // target as it was.
  bmp.setPixel32(0, 0, 0xFFFFFFFF);
  bmp.fillRect({0, 0, 3, 3}, 0);
  bmp.copyPixels(*copy, copy->rect(), {});
  copy->copyPixels(bmp, {0, 0, 3, 3}, {});
  EXPECT_EQ(bmp.getPixel32(0, 0), 0u);
  EXPECT_EQ(copy->getPixel32(1, 1), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace platform
