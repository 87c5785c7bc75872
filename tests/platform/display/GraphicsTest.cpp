/*
 * Draws into a Graphics directly, with no display object around it, and checks the three things it
 * gives back: bounds, hits and the list of commands. Bounds are asked for twice, with and without
 * strokes, and compared within a small tolerance.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Graphics.h"

namespace platform {
namespace {

TEST(Graphics, BoundsOfShapes) {
  // An empty optional means that nothing was drawn, which is different from a rectangle of zero
  // size such as the bare line's height of 0.
  struct Case {
    const char* name;
    std::function<void(Graphics&)> draw;
    std::optional<Rectangle> withStrokes;
    std::optional<Rectangle> without;
  };
  const std::vector<Case> cases = {
      {"nothing", [](Graphics&) {}, std::nullopt, std::nullopt},
      {"negative width and height draw mirrored",
       [](Graphics& g) {
         g.beginFill(0);
         // The corner moves to 10 - 30 = -20 and 10 - 5 = 5, and the sizes come out positive.
         g.drawRect(10, 10, -30, -5);
       },
       Rectangle{-20, 5, 30, 5}, Rectangle{-20, 5, 30, 5}},
      {"a move alone draws nothing", [](Graphics& g) { g.moveTo(50, 50); }, std::nullopt,
       std::nullopt},
      {"line from the pen widened by half the thickness",
       [](Graphics& g) {
         g.lineStyle(2);
         g.moveTo(0, 0);
         g.lineTo(10, 0);
       },
       Rectangle{-1, -1, 12, 2}, Rectangle{0, 0, 10, 0}},
      {"circle and ellipse",
       [](Graphics& g) {
         g.beginFill(0);
         g.drawCircle(10, 10, 5);
         // An ellipse is placed by the corner of its box, a circle by its centre. Together they
         // span 5 to 30 across and 0 to 15 down.
         g.drawEllipse(20, 0, 10, 4);
       },
       Rectangle{5, 0, 25, 15}, Rectangle{5, 0, 25, 15}},
      {"quadratic curve reaches its extreme, not its control point",
       [](Graphics& g) {
         g.lineStyle(0);
         g.moveTo(0, 0);
         // Halfway along, the curve is at half the control point's height, 10 / 2 = 5. The line of
         // thickness 0 adds nothing around it.
         g.curveTo(5, 10, 10, 0);
       },
       Rectangle{0, 0, 10, 5}, Rectangle{0, 0, 10, 5}},
      {"a line style ended keeps later shapes tight",
       [](Graphics& g) {
         g.lineStyle(10);
         g.lineStyle();
         g.beginFill(0);
         g.drawRoundRect(0, 0, 20, 10, 8, 8);
       },
       Rectangle{0, 0, 20, 10}, Rectangle{0, 0, 20, 10}},
  };
  for (const Case& c : cases) {
    Graphics g;
    c.draw(g);
    const auto with = g.bounds(true);
    const auto without = g.bounds(false);
    ASSERT_EQ(with.has_value(), c.withStrokes.has_value()) << c.name;
    if (!with) continue;
    for (auto [got, want] : {std::pair{*with, *c.withStrokes}, std::pair{*without, *c.without}}) {
      EXPECT_NEAR(got.x, want.x, 1e-9) << c.name;
      EXPECT_NEAR(got.y, want.y, 1e-9) << c.name;
      EXPECT_NEAR(got.width, want.width, 1e-9) << c.name;
      EXPECT_NEAR(got.height, want.height, 1e-9) << c.name;
    }
  }
}

TEST(Graphics, HitTestFillsEvenOddAndStrokes) {
  Graphics g;
  g.beginFill(0x000000, 0);  // invisible fills still take the pointer
  g.drawRect(0, 0, 100, 100);
  g.drawRect(25, 25, 50, 50);  // a hole: even-odd within one fill
  g.endFill();
  g.beginFill(0xFF0000);
  g.drawCircle(50, 50, 10);  // a second fill over the hole
  g.endFill();
  g.lineStyle(4);
  g.moveTo(200, 0);
  g.lineTo(200, 100);

  struct Case {
    double x, y;
    bool hit;
  };
  // (30, 30) lies in both rectangles and so in the hole, which the circle fills again at (50, 50).
  // The stroke reaches 2 either side of x 200, so 201.5 hits and 203 misses. The rectangle was
  // drawn before the line style was set, so -1 misses.
  const Case cases[] = {
      {10, 10, true},    {30, 30, false},  {50, 50, true},  {150, 50, false},
      {201.5, 50, true}, {203, 50, false}, {-1, 50, false},
  };
  for (const Case& c : cases) EXPECT_EQ(g.hitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(Graphics, CommandsAreKeptInOrderAndClearEmpties) {
  Graphics g;
  g.beginFill(0x1FFFFFF, 0.5);
  g.drawRect(-1, -2, -3, -4);
  g.endFill();
  ASSERT_EQ(g.commands().size(), 3u);
  const auto& fill = std::get<Graphics::BeginFill>(g.commands()[0]);
  // Bits above the 24 of the colour are dropped.
  EXPECT_EQ(fill.color, 0xFFFFFFu);
  // The command keeps the negative width as it was given.
  EXPECT_EQ(std::get<Graphics::DrawRect>(g.commands()[1]).width, -3);
  g.clear();
  EXPECT_TRUE(g.empty());
  EXPECT_FALSE(g.hitTest(0, 0));
}

}  // namespace
}  // namespace platform
