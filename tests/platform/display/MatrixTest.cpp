/*
 * Checks the geometry and colour arithmetic of the display code on values worked out by hand, with
 * a tolerance where rotation or division brings rounding.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

namespace platform {
namespace {

TEST(Matrix, ConcatAppliesTheArgumentAfterAndInvertUndoes) {
  Matrix m;
  m.scale(2, 3);
  m.rotate(std::numbers::pi / 2);
  m.translate(10, 0);
  // Steps apply in call order: (1, 1) scales to (2, 3), turns to (-3, 2), then moves to (7, 2).
  const Point p = m.transformPoint({1, 1});
  EXPECT_NEAR(p.x, 10 - 3, 1e-9);
  EXPECT_NEAR(p.y, 2, 1e-9);
  const Point back = m.inverted().transformPoint(p);
  EXPECT_NEAR(back.x, 1, 1e-9);
  EXPECT_NEAR(back.y, 1, 1e-9);

  // Without a usable scale there is nothing to invert, so only the translation is negated.
  Matrix singular{0, 0, 0, 0, 4, 5};
  singular.invert();
  EXPECT_EQ(singular, (Matrix{0, 0, 0, 0, -4, -5}));

  Matrix box;
  box.createGradientBox(100, 50, 0, 10, 20);
  // 819.2 is the far edge of gradient space, so it maps to the box's far corner: 10 + 100 and 20 +
  // 50.
  const Point corner = box.transformPoint({819.2, 819.2});
  EXPECT_NEAR(corner.x, 110, 1e-9);
  EXPECT_NEAR(corner.y, 70, 1e-9);
}

TEST(Rectangle, UnionContainsAndEmptiness) {
  const Rectangle a{0, 0, 10, 10};
  EXPECT_TRUE(a.contains(0, 0));
  EXPECT_FALSE(a.contains(10, 5));  // right edge excluded
  // Spans x 0 to 21 and y -5 to 10, hence 21 by 15.
  EXPECT_EQ(a.unionWith({20, -5, 1, 1}), (Rectangle{0, -5, 21, 15}));
  EXPECT_EQ(a.unionWith({}), a);
  EXPECT_EQ(Rectangle{}.unionWith(a), a);
  EXPECT_TRUE((Rectangle{0, 0, -1, 5}).isEmpty());
  EXPECT_EQ(a.intersection({5, 5, 10, 10}), (Rectangle{5, 5, 5, 5}));
}

TEST(ColorTransform, ConcatAndClampedApply) {
  ColorTransform half{0.5, 0.5, 0.5, 1, 0, 0, 0, 0};
  ColorTransform plus{1, 1, 1, 1, 200, 0, 0, 0};
  half.concat(plus);
  EXPECT_EQ(half.apply(0xFF804020), 0xFFFF2010u);  // red 64 + 200 clamps to 255
  ColorTransform tint;
  tint.setColor(0x123456);
  EXPECT_EQ(tint.color(), 0x123456u);
  // Setting a colour replaces red, green and blue but keeps the pixel's alpha, 0x80.
  EXPECT_EQ(tint.apply(0x80FFFFFF), 0x80123456u);
}

}  // namespace
}  // namespace platform
