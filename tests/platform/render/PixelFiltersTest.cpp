/*
 * Runs the blur, colour matrix, shadow and extent functions on tiny pixel buffers and checks
 * single pixels against values that can be worked out by hand. Buffer owns the pixels and lends
 * them out as a PixelView, which the filters change in place. Pixels are 32-bit with premultiplied
 * colour, so no channel may exceed alpha. The shadow tests share one red square, drawn and
 * filtered by shadowed.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/PixelFilters.h"

namespace {

using platform::PixelView;

struct Buffer {
  int w, h;
  std::vector<std::uint32_t> px;
  Buffer(int w, int h, std::uint32_t fill = 0)
      : w(w), h(h), px(static_cast<std::size_t>(w) * h, fill) {}
  // The last value is the stride in pixels, here equal to the width. The view points into px and
  // is valid only while the Buffer lives.
  PixelView view() { return {px.data(), w, h, w}; }
  std::uint32_t& at(int x, int y) { return px[y * w + x]; }
  // The right and bottom edges are exclusive: 4, 4, 7, 7 fills the 3×3 pixels from 4 to 6.
  void fillRect(int x0, int y0, int x1, int y1, std::uint32_t c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) at(x, y) = c;
  }
};

// Alpha sits in the top byte, followed by red, green and blue.
unsigned alpha(std::uint32_t p) { return p >> 24; }
unsigned red(std::uint32_t p) { return (p >> 16) & 0xFF; }
unsigned green(std::uint32_t p) { return (p >> 8) & 0xFF; }
unsigned blue(std::uint32_t p) { return p & 0xFF; }

TEST(PixelFiltersTest, BlurSpreadsOnePixelOverItsBoxAndKeepsItsWeight) {
  Buffer b(9, 9);
  b.at(4, 4) = 0xFFFFFFFF;
  platform::blurPixels(b.view(), 3, 3, 1);
  EXPECT_EQ(alpha(b.at(4, 4)), 28u);  // 255 / 9
  EXPECT_EQ(alpha(b.at(3, 5)), 28u);
  EXPECT_EQ(alpha(b.at(2, 4)), 0u);
  EXPECT_EQ(b.at(4, 4), b.at(5, 3)) << "all channels blur alike";
  unsigned sum = 0;
  for (auto p : b.px) sum += alpha(p);
  // Nine pixels of 28 make 252. Rounding may cost up to one per pixel, hence the tolerance of 9.
  EXPECT_NEAR(sum, 255u, 9u);
}

TEST(PixelFiltersTest, BlurSizesAndPasses) {
  struct Case {
    double bx, by;
    int quality;
    bool reachesX2, reachesY1;
  };
  // The flags tell whether the dot at (5, 5) reaches two pixels right and one pixel down. A box of
  // 3 reaches one pixel to each side, a box of 5 reaches two.
  const Case cases[] = {
      {1, 1, 1, false, false},                         // a box one pixel wide changes nothing
      {3, 1, 1, false, false},                         // only horizontal
      {3, 3, 1, false, true},  {3, 3, 2, true, true},  // a second pass reaches twice as far
      {5, 1, 1, true, false},
  };
  for (const auto& c : cases) {
    Buffer b(11, 11);
    b.at(5, 5) = 0xFFFFFFFF;
    platform::blurPixels(b.view(), c.bx, c.by, c.quality);
    SCOPED_TRACE(testing::Message() << c.bx << "x" << c.by << " q" << c.quality);
    EXPECT_EQ(alpha(b.at(7, 5)) > 0, c.reachesX2);
    EXPECT_EQ(alpha(b.at(5, 6)) > 0, c.reachesY1);
    if (c.bx == 1 && c.by == 1) {
      EXPECT_EQ(b.at(5, 5), 0xFFFFFFFFu);
    }
  }
}

TEST(PixelFiltersTest, BlurKeepsPixelsPremultiplied) {
  Buffer b(16, 16);
  // A fixed seed gives the same pixels on each run.
  std::uint32_t seed = 7;
  for (auto& p : b.px) {
    seed = seed * 1103515245u + 12345u;
    const std::uint32_t a = (seed >> 16) & 0xFF;
    // Blue equals alpha, the highest value allowed, so a blur that rounded colour and alpha
    // differently would push it over.
    p = (a << 24) | ((a * 3 / 4) << 16) | ((a / 2) << 8) | a;
  }
  platform::blurPixels(b.view(), 4, 2.5, 3);
  for (auto p : b.px) {
    ASSERT_LE(red(p), alpha(p));
    ASSERT_LE(green(p), alpha(p));
    ASSERT_LE(blue(p), alpha(p));
  }
}

TEST(PixelFiltersTest, BlurWithinAStridedView) {
  Buffer b(8, 4);
  b.at(2, 1) = 0xFFFFFFFF;
  // The view is 4 wide with a stride of 8, so each row steps over the right half of the buffer.
  PixelView inner{b.px.data(), 4, 4, 8};  // the left half only
  platform::blurPixels(inner, 3, 1, 1);
  EXPECT_GT(alpha(b.at(3, 1)), 0u);
  EXPECT_EQ(b.at(4, 1), 0u) << "pixels right of the view stay untouched";
}

TEST(PixelFiltersTest, ColorMatrixWorksOnUnpremultipliedValues) {
  // Each row of five yields one output channel, in the order red, green, blue, alpha: four factors
  // and then an offset on the 0 to 255 scale. The last row keeps alpha and adds 1, so 0x80 becomes
  // 0x81.
  const std::array<double, 20> gray = {0.3, 0.3, 0.3, 0, 0, 0.3, 0.3, 0.3, 0, 0,
                                       0.3, 0.3, 0.3, 0, 0, 0,   0,   0,   1, 1};
  Buffer b(3, 1);
  b.at(0, 0) = 0xFF6432C8;  // r 100, g 50, b 200
  b.at(1, 0) = 0x80320019;  // half alpha: unpremultiplied r 100, g 0, b 50
  b.at(2, 0) = 0;
  platform::applyColorMatrix(b.view(), gray);
  EXPECT_EQ(b.at(0, 0), 0xFF696969u);  // 0.3 * 350 = 105
  EXPECT_EQ(alpha(b.at(1, 0)), 0x81u);
  EXPECT_NEAR(red(b.at(1, 0)), 45 * 0x81 / 255.0, 1.0);  // 0.3 * 150 = 45, premultiplied again
  EXPECT_EQ(b.at(2, 0), 0x01000000u) << "the offset lifts alpha of empty pixels";

  // From 200 in each channel, red doubles to 400 and is clamped to 255, green drops by 100 to
  // 0x64, and blue stays at 0xC8.
  const std::array<double, 20> clampUp = {2, 0, 0, 0, 0, 0, 1, 0, 0, -100,
                                          0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
  Buffer c(1, 1, 0xFFC8C8C8);
  platform::applyColorMatrix(c.view(), clampUp);
  EXPECT_EQ(c.at(0, 0), 0xFFFF64C8u);
}

// A 3×3 opaque red square in the middle of an 11×11 field, with a green shadow.
Buffer shadowed(const platform::ShadowParams& p) {
  Buffer b(11, 11);
  b.fillRect(4, 4, 7, 7, 0xFFFF0000);
  platform::applyShadow(b.view(), p);
  return b;
}

TEST(PixelFiltersTest, OuterGlowSurroundsTheShapeInItsColour) {
  platform::ShadowParams glow;
  glow.color = 0x00FF00;
  glow.blurX = glow.blurY = 3;
  // The pixel beside the square has 3 of its 9 box pixels covered, about 85 of 255. Five times
  // that is clamped to full, which makes the glow nearly solid there.
  glow.strength = 5;
  glow.distance = 0;
  Buffer b = shadowed(glow);
  EXPECT_EQ(b.at(5, 5), 0xFFFF0000u) << "the object stays on top";
  const std::uint32_t edge = b.at(3, 5);
  EXPECT_GT(alpha(edge), 200u);
  // Premultiplied green equal to alpha, with no red, is the pure glow colour.
  EXPECT_EQ(green(edge), alpha(edge));
  EXPECT_EQ(red(edge), 0u);
  EXPECT_EQ(b.at(0, 0), 0u);
}

TEST(PixelFiltersTest, GlowModes) {
  struct Case {
    bool inner, knockout;
    bool objectCentre;  // the centre keeps the object's red
    bool edgeInsideGreen, edgeOutsideGreen;
  };
  // The blur of 3 reaches one pixel, so an inner glow tints the square's corner at (4, 4) but not
  // its centre. Knockout removes the object's own colour and leaves the glow.
  const Case cases[] = {
      {false, false, true, false, true},
      {false, true, false, false, true},
      {true, false, true, true, false},
      {true, true, false, true, false},
  };
  for (const auto& c : cases) {
    platform::ShadowParams glow;
    glow.color = 0x00FF00;
    glow.blurX = glow.blurY = 3;
    glow.strength = 2;
    glow.distance = 0;
    glow.inner = c.inner;
    glow.knockout = c.knockout;
    Buffer b = shadowed(glow);
    SCOPED_TRACE(testing::Message() << "inner " << c.inner << " knockout " << c.knockout);
    EXPECT_EQ(red(b.at(5, 5)) == 255, c.objectCentre);
    EXPECT_EQ(green(b.at(4, 4)) > 0, c.edgeInsideGreen);
    EXPECT_EQ(green(b.at(3, 5)) > 0, c.edgeOutsideGreen);
  }
}

TEST(PixelFiltersTest, DropShadowFallsAlongItsAngleAtHalfAlpha) {
  platform::ShadowParams shadow;
  shadow.color = 0x000000;
  shadow.alpha = 0.5;
  // A blur of 1 spreads nothing, so the shadow is an exact copy of the square, moved by the
  // distance from columns 4–6 to 7–9. Half alpha gives 0x80.
  shadow.blurX = shadow.blurY = 1;
  shadow.distance = 3;
  shadow.angle = 0;
  Buffer b = shadowed(shadow);
  EXPECT_EQ(b.at(8, 5), 0x80000000u) << "a sharp shadow right of the square";
  EXPECT_EQ(b.at(3, 5), 0u);
  // Angles turn towards growing y, so 90 degrees moves the shadow down.
  shadow.angle = 90;
  Buffer down = shadowed(shadow);
  EXPECT_EQ(down.at(5, 8), 0x80000000u);
  EXPECT_EQ(down.at(8, 5), 0u);
}

TEST(PixelFiltersTest, ExtentsCoverEveryPass) {
  EXPECT_EQ(platform::blurExtent(1, 1, 1).left, 0);
  EXPECT_EQ(platform::blurExtent(2, 2, 1).left, 1);
  // A size of 4 reaches 2 pixels per pass, so three passes give 6; a size of 2 reaches 1 per pass
  // and gives 3.
  EXPECT_EQ(platform::blurExtent(4, 2, 3).right, 6);
  EXPECT_EQ(platform::blurExtent(4, 2, 3).top, 3);
  platform::ShadowParams s;
  s.blurX = s.blurY = 1;
  s.distance = 4;
  s.angle = 180;
  const auto e = platform::shadowExtent(s);
  // At 180 degrees the shadow lies wholly to the left. The far side needs no room and is 0, not
  // -4.
  EXPECT_EQ(e.left, 4);
  EXPECT_EQ(e.right, 0);
}

}  // namespace
