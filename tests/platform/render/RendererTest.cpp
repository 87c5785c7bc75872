/*
 * Tests what the renderer puts on its cairo surface, and how much work it takes to get there. Most
 * tests fill the fixture's 200 by 120 stage, render, and read single pixels back against colours
 * worked out by hand. Others count filter passes, kept pictures or dropped frames, and compare the
 * surface byte for byte with that of a new renderer or of rendertest::drawnWhole, so that a
 * shortcut can never change the picture. Where a test runs a table of steps, the steps share one
 * scene and their order matters. The last tests use drawToBitmap and applyFilter on bitmaps
 * directly, without a stage.
 */
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>

#include "DrawnWhole.h"
#include "OversizedBar.h"
#include "platform/core/LogOutput.h"
#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/DrawToBitmap.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"
#include "support/TempDir.h"

namespace {

using namespace platform;

// Channels from 0 to 255, kept as int so that sums and differences of them cannot wrap.
struct Rgb {
  int r, g, b;
};

class RendererTest : public testing::Test {
 protected:
  // The initialisers rely on the order in which the members are declared: the loop first, then the
  // stage built on it, then the reference to that stage.
  RendererTest() : stagePtr(std::make_shared<Stage>(loop, 200, 120)), stage(*stagePtr) {}

  void render() { renderer.render(stage); }

  // Rows are found by cairo's stride, which counts bytes, before the cast to 32-bit pixels.
  // Nothing checks x and y, so they must lie on the surface. The surface is asked for at every
  // call, as a resized stage changes it.
  std::uint32_t pixel(int x, int y) const {
    cairo_surface_t* s = renderer.surface();
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                             y * cairo_image_surface_get_stride(s));
    return row[x];
  }
  // Drops the top byte. The colours can be compared as they are because the frame is drawn over a
  // white stage; a spot where nothing is drawn reads 255, 255, 255.
  Rgb rgb(int x, int y) const {
    const std::uint32_t p = pixel(x, y);
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
            static_cast<int>(p & 0xFF)};
  }
  // The default tolerance of 2 absorbs rounding in blends. Tests pass 0 where pixels must arrive
  // unaltered, as for unsmoothed bitmaps.
  void expectRgb(int x, int y, Rgb want, int tolerance = 2) const {
    const Rgb got = rgb(x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
  }

  // The rectangle is in the shape's own coordinates and the shape stays at 0, so a later setX
  // moves it by that much. Returning the shape lets a test set filters or a blend mode in the same
  // statement.
  ShapePtr addShape(std::uint32_t color, double alpha, double x, double y, double w, double h) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(color, alpha);
    shape->graphics().drawRect(x, y, w, h);
    shape->graphics().endFill();
    stage.addChild(shape);
    return shape;
  }

  // A bitmap to put on the stage, with its place, scales and alpha.
  struct Placed {
    // With a scaleX of -1 the bitmap extends to the left of x: one 12 pixels wide placed at 60
    // covers x 48..60.
    BitmapDataPtr data;
    double x, y, scaleX, scaleY, alpha;
  };
  // Adds the bitmaps in list order, so a later entry lies over an earlier one where they overlap.
  void place(const std::vector<Placed>& placed) {
    for (const Placed& p : placed) {
      auto bitmap = std::make_shared<Bitmap>(p.data);
      bitmap->setX(p.x);
      bitmap->setY(p.y);
      bitmap->setScaleX(p.scaleX);
      bitmap->setScaleY(p.scaleY);
      bitmap->setAlpha(p.alpha);
      stage.addChild(bitmap);
    }
  }

  Loop loop{Loop::Clock::Manual};
  StagePtr stagePtr;  // display objects live in shared pointers, the stage too
  Stage& stage;
  Renderer renderer;
};

TEST_F(RendererTest, SceneOfShapesBitmapTextAndGlow) {
  addShape(0xFF0000, 1, 10, 10, 40, 30);
  auto circle = std::make_shared<Shape>();
  circle->graphics().beginFill(0x0000FF, 0.5);
  circle->graphics().drawCircle(50, 40, 15);
  stage.addChild(circle);
  addShape(0x00FF00, 1, 120, 10, -20, 20);  // covers x 100..120

  // Four different colours, black, yellow, cyan and magenta, so that a swapped row or column
  // shows. Doubled at (140, 60) they cover x 140..144 and y 60..64.
  auto pixels = std::make_shared<BitmapData>(2, 2, false, 0xFF000000);
  pixels->setPixel(1, 0, 0xFFFF00);
  pixels->setPixel(0, 1, 0x00FFFF);
  pixels->setPixel(1, 1, 0xFF00FF);
  auto bitmap = std::make_shared<Bitmap>(pixels, PixelSnapping::Never, false);
  bitmap->setX(140);
  bitmap->setY(60);
  bitmap->setScaleX(2);
  bitmap->setScaleY(2);
  stage.addChild(bitmap);

  auto field = std::make_shared<TextField>();
  field->setX(10);
  field->setY(70);
  field->setWidth(100);
  field->setHeight(40);
  field->setHtmlText("<font color='#ff0000' size='24'>中文</font>");
  stage.addChild(field);

  auto glowing = addShape(0x00FF00, 1, 150, 90, 20, 20);
  glowing->setFilters({std::make_shared<GlowFilter>(0xFF00FF, 1, 6, 6, 3, 1)});

  render();

  expectRgb(30, 15, {255, 0, 0});
  expectRgb(50, 50, {127, 127, 255});  // the half-alpha circle over white
  expectRgb(45, 35, {127, 0, 127});    // over the red rectangle
  expectRgb(110, 20, {0, 255, 0});
  // The rectangle was given a width of -20 from x 120, so it extends to the left: 110 is inside it
  // and 122 is already white.
  expectRgb(122, 20, {255, 255, 255});
  // Unsmoothed and doubled: each source pixel is a 2×2 block, no blending at the seams.
  expectRgb(141, 61, {0, 0, 0}, 0);
  expectRgb(142, 61, {255, 255, 0}, 0);
  expectRgb(141, 62, {0, 255, 255}, 0);
  expectRgb(143, 63, {255, 0, 255}, 0);
  // The glow tints the white just outside the shape's edge, the shape stays green.
  const Rgb beside = rgb(148, 100);
  // The point lies two pixels left of the shape, whose edge is at 150. Magenta over white lowers
  // green alone, so red and blue must stay high while green drops.
  EXPECT_GT(beside.r, 200);
  EXPECT_LT(beside.g, 200);
  EXPECT_GT(beside.b, 200);
  expectRgb(160, 100, {0, 255, 0});
  expectRgb(140, 100, {255, 255, 255});

  // Counts clearly red pixels instead of testing fixed ones, since the exact outline of the glyphs
  // depends on the font and its antialiasing.
  int redInk = 0;
  for (int y = 70; y < 110; ++y)
    for (int x = 10; x < 110; ++x) {
      const Rgb c = rgb(x, y);
      if (c.r > 180 && c.g < 120 && c.b < 120) ++redInk;
    }
  EXPECT_GT(redInk, 40) << "the Chinese glyphs are drawn in red";

  support::TempDir dir;
  EXPECT_EQ(writePng(renderer.surface(), (dir / "scene.png").string()), "");
  std::ifstream png(dir / "scene.png", std::ios::binary);
  char magic[4] = {};
  png.read(magic, 4);
  // A PNG file starts with one non-text byte followed by the letters PNG, hence the comparison
  // from the second byte. The buffer starts as zeros, so a file that cannot be read fails the
  // check instead of comparing leftover memory.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  // Writes the scene to a path of the caller's choice for looking at by eye. The result is
  // ignored, so a bad path does not fail the test.
  if (const char* out = std::getenv("VORN_RENDER_TEST_PNG")) writePng(renderer.surface(), out);
}

TEST_F(RendererTest, GlowOnTextOutlinesTheGlyphs) {
  // Dark means all three channels below 90. Red text over white keeps its red channel high even at
  // soft edges, so it counts nothing until the black glow is added.
  auto countDark = [&] {
    int dark = 0;
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 120; ++x) {
        const Rgb c = rgb(x, y);
        if (c.r < 90 && c.g < 90 && c.b < 90) ++dark;
      }
    return dark;
  };
  auto field = std::make_shared<TextField>();
  field->setWidth(120);
  field->setHeight(50);
  field->setHtmlText("<font color='#ff0000' size='24'>中文</font>");
  stage.addChild(field);
  render();
  EXPECT_EQ(countDark(), 0);
  // The field has already been drawn once, so this also shows that setting filters alone leads to
  // a new frame.
  field->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 2, 2, 5, 1)});
  render();
  EXPECT_GT(countDark(), 40);
}

TEST_F(RendererTest, NestedAlphasMultiplyAndLayerFlattensOverlaps) {
  for (BlendMode mode : {BlendMode::Normal, BlendMode::Layer}) {
    // The stage is shared by both turns; without this the first group would still lie under the
    // second and darken the pixels.
    stage.removeChildren();
    auto group = std::make_shared<Sprite>();
    group->setAlpha(0.5);
    group->setBlendMode(mode);
    // The squares cover x 0..40 and 20..60, so x 20..40 is where they overlap.
    for (double x : {0.0, 20.0}) {
      auto square = std::make_shared<Shape>();
      square->graphics().beginFill(0x000000);
      square->graphics().drawRect(x, 0, 40, 40);
      group->addChild(square);
    }
    auto faded = std::make_shared<Shape>();
    faded->graphics().beginFill(0xFF0000);
    faded->graphics().drawRect(100, 0, 20, 20);
    faded->setAlpha(0.5);
    group->addChild(faded);
    stage.addChild(group);
    render();
    SCOPED_TRACE(mode == BlendMode::Layer ? "layer" : "normal");
    expectRgb(10, 10, {127, 127, 127});
    // Faded one by one, two black squares halve white twice, 255 to 127 to 63. As a layer the
    // group is first flattened to plain black and then faded once, which gives 127.
    const int overlap = mode == BlendMode::Layer ? 127 : 63;
    expectRgb(30, 10, {overlap, overlap, overlap});
    // The group's 0.5 times the child's 0.5 leaves a quarter of red over white: green and blue
    // drop to 255 × 0.75, about 191.
    expectRgb(110, 10, {255, 191, 191});
  }
}

TEST_F(RendererTest, AnObjectScaledToZeroLeavesWhatFollowsDrawn) {
  for (const bool bitmap : {false, true}) {
    stage.removeChildren();
    auto bar = std::make_shared<Sprite>();
    if (bitmap) {
      bar->addChild(
          std::make_shared<Bitmap>(std::make_shared<BitmapData>(10, 10, false, 0xFF00FF)));
    } else {
      bar->graphics().beginFill(0xFF00FF);
      bar->graphics().drawRect(0, 0, 10, 10);
    }
    // A scale of zero makes a matrix that cannot be inverted. cairo puts a context given such a
    // matrix into an error state, in which it draws nothing more, so the green square added after
    // the bar tells whether that happened.
    bar->setScaleX(0);
    stage.addChild(bar);
    addShape(0x00FF00, 1, 50, 50, 20, 20);
    render();
    SCOPED_TRACE(bitmap ? "bitmap" : "shape");
    expectRgb(60, 60, {0, 255, 0});
  }
}

TEST_F(RendererTest, BlendModesAgainstGrey) {
  struct Case {
    BlendMode mode;
    int expected;
  };
  // With both greys at about one half, screen gives 1 - 0.5 × 0.5 = 0.75 or 0xC0, multiply gives
  // 0.25 or 0x40, add reaches the top and stops at 0xFF, and darken keeps the smaller of two equal
  // values.
  const Case cases[] = {
      {BlendMode::Normal, 0x80}, {BlendMode::Screen, 0xC0}, {BlendMode::Multiply, 0x40},
      {BlendMode::Add, 0xFF},    {BlendMode::Darken, 0x80},
  };
  for (const auto& c : cases) {
    stage.removeChildren();
    addShape(0x808080, 1, 0, 0, 50, 50);
    addShape(0x808080, 1, 10, 10, 20, 20)->setBlendMode(c.mode);
    render();
    SCOPED_TRACE(static_cast<int>(c.mode));
    expectRgb(20, 20, {c.expected, c.expected, c.expected});
    // A point on the backdrop outside the small square, to show that the blend mode changes
    // nothing beyond the object's own pixels.
    expectRgb(5, 5, {0x80, 0x80, 0x80});
  }
}

TEST_F(RendererTest, FiltersThroughTheRenderer) {
  // Each row of five makes one output channel from red, green, blue, alpha and an offset. Pure red
  // therefore gives 0.3 × 255 = 76.5 in the three colours, which the check below takes as 77.
  const ColorMatrixFilter::Values gray = {0.3, 0.3, 0.3, 0, 0, 0.3, 0.3, 0.3, 0, 0,
                                          0.3, 0.3, 0.3, 0, 0, 0,   0,   0,   1, 1};
  addShape(0xFF0000, 1, 10, 10, 20, 20)->setFilters({std::make_shared<ColorMatrixFilter>(gray)});
  addShape(0x000000, 1, 60, 10, 20, 20)->setFilters({std::make_shared<BlurFilter>(8, 8, 2)});
  render();
  expectRgb(20, 20, {77, 77, 77});
  // Ten pixels from the nearest edge the blurred square should still be nearly black; the wider
  // tolerance allows a little white to have come in.
  expectRgb(70, 20, {0, 0, 0}, 8);
  // Two pixels outside the square's left edge at 60. The blur must darken it below 230, yet not as
  // far as the square itself.
  const Rgb spread = rgb(58, 20);
  EXPECT_LT(spread.r, 230) << "the blur reaches beyond the edge";
  EXPECT_GT(spread.r, 100);
}

TEST_F(RendererTest, BitmapSmoothingBlendsOnlyWhenOn) {
  auto pixels = std::make_shared<BitmapData>(2, 1, false, 0xFF000000);
  pixels->setPixel(1, 0, 0xFFFFFF);
  for (bool smooth : {false, true}) {
    stage.removeChildren();
    auto bitmap = std::make_shared<Bitmap>(pixels, PixelSnapping::Never, smooth);
    bitmap->setScaleX(8);
    bitmap->setScaleY(8);
    stage.addChild(bitmap);
    render();
    // Scaled by 8, the black pixel covers x 0..8 and the white one 8..16. Smoothing mixes some
    // white into x 7, while without it the value must be exactly 0.
    const int seam = rgb(7, 4).r;  // the last pixel of the black half
    EXPECT_EQ(seam > 0, smooth) << "smooth " << smooth;
  }
}

TEST_F(RendererTest, AMirroredBitmapSnapsAsAnUnscaledOneAndShowsItsColumnsReversed) {
  // Three columns of different colours, red, green and blue, make a reversal visible, and one
  // clear pixel at the lower right shows whether transparency survives the mirroring.
  auto pixels = std::make_shared<BitmapData>(3, 2, true, 0xFFFF0000);
  pixels->setPixel32(1, 0, 0xFF00FF00);
  pixels->setPixel32(2, 0, 0xFF0000FF);
  pixels->setPixel32(2, 1, 0x00000000);
  struct Case {
    PixelSnapping snapping;
    double x;
    bool smooth;
  };
  // The last case stands at 20.4 and must snap to 20, so that the same pixel checks serve for all
  // three.
  for (const Case& c : {Case{PixelSnapping::Never, 20, false}, Case{PixelSnapping::Never, 20, true},
                        Case{PixelSnapping::Auto, 20.4, true}}) {
    stage.removeChildren();
    auto bitmap = std::make_shared<Bitmap>(pixels, c.snapping, c.smooth);
    bitmap->setScaleX(-1);
    bitmap->setX(c.x);
    bitmap->setY(5);
    stage.addChild(bitmap);
    render();
    expectRgb(16, 5, {255, 255, 255}, 0);
    // Mirrored at x 20, the bitmap covers x 17..20: column 2 (blue) lands on 17, column 1 on 18
    // and column 0 on 19. The white pixels at 16 and 20 show that nothing spills over either side.
    expectRgb(17, 5, {0, 0, 255}, 0);
    expectRgb(18, 5, {0, 255, 0}, 0);
    expectRgb(19, 5, {255, 0, 0}, 0);
    expectRgb(20, 5, {255, 255, 255}, 0);
    expectRgb(17, 6, {255, 255, 255}, 0);  // a clear pixel lets the stage through
  }
  pixels->setPixel32(0, 0, 0xFF000000);
  renderer.invalidate();
  render();
  // Column 0 lies next to the bitmap's x, at 19, so the pixel just set to black must show there in
  // place of red.
  expectRgb(19, 5, {0, 0, 0}, 0);
}

TEST_F(RendererTest, AMirroredCopyLivesAsLongAsItsBitmap) {
  auto pixels = std::make_shared<BitmapData>(3, 2, true, 0xFFFF0000);
  auto bitmap = std::make_shared<Bitmap>(pixels);
  bitmap->setScaleX(-1);
  bitmap->setX(20);
  stage.addChild(bitmap);
  render();
  EXPECT_EQ(renderer.mirroredBitmapCount(), 1u);

  // Frames that do not draw it keep the copy while the bitmap lives.
  stage.removeChild(bitmap);
  render();
  // A tiny extra shape gives the renderer another reason to draw, so the copy has to survive two
  // frames that do not show its bitmap.
  addShape(0x00FF00, 1, 0, 0, 1, 1);
  render();
  EXPECT_EQ(renderer.mirroredBitmapCount(), 1u);
  // A changed bitmap is copied again.
  pixels->setPixel32(0, 0, 0xFF0000FF);
  stage.addChild(bitmap);
  render();
  // The pixel changed while the bitmap was off the stage. Column 0 is at 19 and must now be blue,
  // with column 1 still red at 18; a stale copy would show red at both.
  expectRgb(19, 0, {0, 0, 255}, 0);
  expectRgb(18, 0, {255, 0, 0}, 0);

  stage.removeChild(bitmap);
  // Only the display object goes here. The test still holds the pixels, so it is their disposal on
  // the next line that must release the copy.
  bitmap.reset();
  pixels->dispose();
  render();
  EXPECT_EQ(renderer.mirroredBitmapCount(), 0u) << "a disposed bitmap lets its copy go";
  pixels.reset();
  render();
  EXPECT_EQ(renderer.mirroredBitmapCount(), 0u);

  // Many short-lived bitmaps leave no copies behind.
  for (int i = 0; i < 50; ++i) {
    auto passing = std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 4, true, 0xFF00FF00));
    passing->setScaleX(-1);
    passing->setX(40 + i);
    stage.addChild(passing);
    render();
    // Off the stage and with its last pointer in the test gone at the end of the turn, the bitmap
    // and its pixels can die before the next render. The copy made in the last turn is left for
    // the render after the loop.
    stage.removeChild(passing);
  }
  render();
  EXPECT_EQ(renderer.mirroredBitmapCount(), 0u);
}

TEST_F(RendererTest, FadedAndTintedTextDrawsItsWholeBoxAndNothingBeyond) {
  auto field = std::make_shared<TextField>();
  // The fractional position makes the box's edges cross pixels, so the outermost rows and columns
  // are only partly covered. A faded or tinted drawing that rounded its area inwards would lose
  // them.
  field->setX(10.5);
  field->setY(20.25);
  field->setWidth(120);
  field->setHeight(40);
  field->setBackground(true);
  field->setBackgroundColor(0xCCCCFF);
  field->setBorder(true);
  field->setBorderColor(0x000000);
  field->setHtmlText("<font color='#ff0000' size='24'>中文</font>");
  stage.addChild(field);
  render();
  // Holds the opaque frame row by row, 200 pixels to a row, so (x, y) is found at y * 200 + x. It
  // serves as the reference for both cases.
  std::vector<Rgb> opaque;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) opaque.push_back(rgb(x, y));

  struct Case {
    const char* name;
    ColorTransform ct;
  };
  // Half alpha and an added green. The offset shifts the colours, so for this case the loop only
  // compares which pixels are white.
  ColorTransform tinted;
  tinted.alphaMultiplier = 0.5;
  tinted.greenOffset = 40;
  for (const Case& c : {Case{"faded", ColorTransform{1, 1, 1, 0.5}}, Case{"tinted", tinted}}) {
    field->setColorTransform(c.ct);
    render();
    int differing = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 200; ++x) {
        const Rgb was = opaque[y * 200 + x];
        const Rgb now = rgb(x, y);
        const bool wasWhite = was.r == 255 && was.g == 255 && was.b == 255;
        const bool nowWhite = now.r == 255 && now.g == 255 && now.b == 255;
        // Counts in both directions: ink missing where the opaque field had some, and ink on a
        // pixel that was white.
        if (wasWhite != nowWhite) ++differing;
        if (c.ct.greenOffset == 0) {
          // Half alpha over white lands midway between the opaque value and 255. The background's
          // red of 204 becomes (204 + 255) / 2 = 229 in integers, with one level allowed for
          // rounding.
          EXPECT_NEAR(now.r, (was.r + 255) / 2, 1) << c.name << " at " << x << "," << y;
          EXPECT_NEAR(now.b, (was.b + 255) / 2, 1) << c.name << " at " << x << "," << y;
        }
      }
    EXPECT_EQ(differing, 0) << c.name << ": the ink covers the opaque field's pixels exactly";
  }
}

TEST_F(RendererTest, ButtonsDrawTheirCurrentState) {
  auto state = [](std::uint32_t color) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(color);
    shape->graphics().drawRect(0, 0, 10, 10);
    return shape;
  };
  // The checks tie the first picture to the state a new button starts in and the third to Down.
  // With the button at x 5, the pixel at 8 is the picture's column 3.
  auto button = std::make_shared<SimpleButton>(state(0xFF0000), state(0x00FF00), state(0x0000FF),
                                               state(0x000000));
  button->setX(5);
  stage.addChild(button);
  render();
  expectRgb(8, 5, {255, 0, 0});
  button->setState(SimpleButton::State::Down);
  render();
  expectRgb(8, 5, {0, 0, 255});
}

TEST_F(RendererTest, MaskClipsAndIsNotDrawn) {
  auto content = std::make_shared<Sprite>();
  content->graphics().beginFill(0xFF0000);
  content->graphics().drawRect(0, 0, 100, 100);
  auto mask = std::make_shared<Shape>();
  mask->graphics().beginFill(0x0000FF, 0.2);  // masks clip by shape, whatever their alpha
  mask->graphics().drawCircle(0, 0, 10);
  mask->setX(40);
  mask->setY(40);
  stage.addChild(content);
  stage.addChild(mask);
  content->setMask(mask);
  render();
  expectRgb(40, 40, {255, 0, 0});
  // Seven pixels from the centre lies inside the circle of radius 10; the point at 60 is twenty
  // away and must be white. The content shows red at the centre, not the mask's blue.
  expectRgb(47, 40, {255, 0, 0});
  expectRgb(20, 20, {255, 255, 255});
  expectRgb(60, 40, {255, 255, 255});

  // The content covers x 0..100, so it has pixels to show at the new place; just the window moves.
  mask->setX(80);  // moving the mask moves the hole
  render();
  expectRgb(80, 40, {255, 0, 0});
  expectRgb(40, 40, {255, 255, 255});
}

TEST_F(RendererTest, ARectangleMaskClipsWhetherTheObjectIsDrawnStraightOrAsAGroup) {
  // A red square with a blue one over its lower right quarter, seen through a 40×40 window.
  auto content = std::make_shared<Sprite>();
  content->graphics().beginFill(0xFF0000);
  content->graphics().drawRect(0, 0, 100, 100);
  auto over = std::make_shared<Shape>();
  over->graphics().beginFill(0x0000FF);
  over->graphics().drawRect(50, 50, 50, 50);
  content->addChild(over);
  auto mask = std::make_shared<Shape>();
  mask->graphics().beginFill(0x000000);
  mask->graphics().drawRect(0, 0, 40, 40);
  mask->graphics().endFill();
  // The window covers 30..70 both ways. Of the points tested, (40, 40) and (60, 60) lie inside,
  // while x 25 and x 75 lie just beyond its sides.
  mask->setX(30);
  mask->setY(30);
  stage.addChild(content);
  stage.addChild(mask);
  content->setMask(mask);

  struct Case {
    const char* name;
    double alpha;
    Rgb red, blue;  // seen at (40,40) and (60,60)
  };
  // At half alpha the object is one group: the blue square hides the red under it.
  for (const Case& c : {Case{"opaque", 1, {255, 0, 0}, {0, 0, 255}},
                        Case{"half", 0.5, {255, 128, 128}, {128, 128, 255}}}) {
    SCOPED_TRACE(c.name);
    content->setAlpha(c.alpha);
    render();
    expectRgb(40, 40, c.red);
    expectRgb(60, 60, c.blue);
    expectRgb(25, 40, {255, 255, 255});
    expectRgb(75, 60, {255, 255, 255});
  }

  content->setAlpha(1);
  // The content now spans x -20..80 and its blue square starts at x 30, y 50. Inside the window
  // (31, 31) is still above the blue and so red, (69, 69) is blue, and x 29 is outside.
  content->setX(-20);  // scrolled: the window stays where the mask is
  render();
  expectRgb(31, 31, {255, 0, 0});
  expectRgb(69, 69, {0, 0, 255});
  expectRgb(29, 50, {255, 255, 255});
}

TEST_F(RendererTest, GraphicsPaths) {
  auto shape = std::make_shared<Shape>();
  Graphics& g = shape->graphics();
  // Two nested squares in one fill leave a hole (even-odd).
  g.beginFill(0x000000);
  g.drawRect(0, 0, 40, 40);
  g.drawRect(10, 10, 20, 20);
  // A quadratic arch from (50, 10) to (150, 10) that dips to y = 60 in the middle.
  g.beginFill(0x0000FF);
  g.moveTo(50, 10);
  // The control point lies at y 110, but a quadratic curve passes halfway to it: 0.25 × 10 + 0.5 ×
  // 110 + 0.25 × 10 = 60. That puts (100, 50) inside and (100, 70) outside. At x 60 the curve is
  // at y 28, so (60, 40) is outside too.
  g.curveTo(100, 110, 150, 10);
  g.lineTo(50, 10);
  g.endFill();
  // Rounded corners leave the corner pixel empty.
  g.beginFill(0x00FF00);
  g.drawRoundRect(160, 0, 40, 40, 20, 20);
  g.endFill();
  // A 2 px line without a fill.
  g.lineStyle(2, 0xFF0000);
  g.moveTo(0, 100);
  g.lineTo(100, 100);
  stage.addChild(shape);
  render();

  expectRgb(5, 5, {0, 0, 0});
  expectRgb(20, 20, {255, 255, 255});
  expectRgb(100, 50, {0, 0, 255});
  expectRgb(100, 70, {255, 255, 255});
  expectRgb(60, 40, {255, 255, 255});
  expectRgb(180, 20, {0, 255, 0});
  expectRgb(160, 0, {255, 255, 255});
  expectRgb(50, 100, {255, 0, 0});
  expectRgb(50, 103, {255, 255, 255});
}

TEST_F(RendererTest, BitmapAndGradientFills) {
  auto tile = std::make_shared<BitmapData>(2, 1, false, 0xFF0000FF);
  tile->setPixel(1, 0, 0xFFFF00);
  auto shape = std::make_shared<Shape>();
  Graphics& g = shape->graphics();
  // The identity matrix ties the tile to the shape's origin, not to the rectangle's corner, so
  // with repetition even columns are blue and odd ones yellow.
  g.beginBitmapFill(tile, Matrix{}, true, false);
  g.drawRect(0, 0, 10, 10);
  g.beginBitmapFill(tile, Matrix{}, false, false);
  // This rectangle lies wholly to the right of the unrepeated tile, which covers x 0..2, so it
  // shows nothing but the stretched last column, yellow.
  g.drawRect(20, 0, 10, 10);
  Matrix box;
  // The gradient's box matches the rectangle drawn below, 100 wide from x 0 and at y 50, so the
  // colours run from end to end. At x 2 about 2.5 per cent of the way is done, and red is near
  // 249.
  box.createGradientBox(100, 10, 0, 0, 50);
  g.beginGradientFill(GradientType::Linear, {0xFF0000, 0x0000FF}, {1, 1}, {0, 255}, box);
  g.drawRect(0, 50, 100, 10);
  g.endFill();
  stage.addChild(shape);
  render();

  expectRgb(0, 5, {0, 0, 255}, 0);
  expectRgb(1, 5, {255, 255, 0}, 0);
  expectRgb(4, 5, {0, 0, 255}, 0);     // repeated
  expectRgb(24, 5, {255, 255, 0}, 0);  // unrepeated: the edge pixel stretches

  const Rgb left = rgb(2, 55);
  const Rgb right = rgb(97, 55);
  EXPECT_GT(left.r, 230);
  EXPECT_LT(left.b, 25);
  EXPECT_GT(right.b, 230);
  EXPECT_LT(right.r, 25);
}

TEST_F(RendererTest, ColourTransformsReachShapesBitmapsAndChildren) {
  auto group = std::make_shared<Sprite>();
  auto red = std::make_shared<Shape>();
  red->graphics().beginFill(0xFF0000);
  red->graphics().drawRect(0, 0, 20, 20);
  group->addChild(red);
  auto bitmap = std::make_shared<Bitmap>(std::make_shared<BitmapData>(10, 10, false, 0xFFFF0000));
  bitmap->setX(40);
  group->addChild(bitmap);
  // Red times 0 and blue plus 255 turn pure red into pure blue. The transform is set on the group
  // alone, so the children can only have it by inheritance.
  ColorTransform toBlue;
  toBlue.redMultiplier = 0;
  toBlue.blueOffset = 255;
  group->setColorTransform(toBlue);
  stage.addChild(group);
  render();
  expectRgb(10, 10, {0, 0, 255});
  expectRgb(45, 5, {0, 0, 255});
}

TEST_F(RendererTest, RedrawsOnlyWhenSomethingChanged) {
  auto shape = addShape(0xFF0000, 1, 0, 0, 10, 10);
  auto data = std::make_shared<BitmapData>(4, 4, false, 0xFF00FF00);
  auto bitmap = std::make_shared<Bitmap>(data);
  bitmap->setX(50);
  stage.addChild(bitmap);
  EXPECT_TRUE(renderer.render(stage));
  // A second call without a change must report that nothing was drawn, and must not raise the
  // count either.
  EXPECT_FALSE(renderer.render(stage));
  EXPECT_EQ(renderer.redrawCount(), 1u);

  shape->setX(20);
  EXPECT_TRUE(renderer.render(stage));
  expectRgb(25, 5, {255, 0, 0});
  expectRgb(5, 5, {255, 255, 255});

  // The pixel is set on the data, and no method of the Bitmap that shows it is called.
  data->setPixel(0, 0, 0x0000FF);
  EXPECT_TRUE(renderer.render(stage)) << "a bitmap's pixels count as a change";
  expectRgb(50, 0, {0, 0, 255});

  stage.setStageSize(100, 60);
  EXPECT_TRUE(renderer.render(stage));
  EXPECT_EQ(cairo_image_surface_get_width(renderer.surface()), 100);
  EXPECT_FALSE(renderer.render(stage));
  // Four frames were drawn: the first, the moved shape, the changed pixel and the new stage size.
  // The two calls that returned false are not counted.
  EXPECT_EQ(renderer.redrawCount(), 4u);
}

// Sizes and strides are compared first and && stops at the first mismatch, so memcmp never reads
// past the smaller surface. It compares whole rows, which for 32-bit pixels means the pixels
// themselves. No tolerance is given.
bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
  const int h = cairo_image_surface_get_height(a);
  const int stride = cairo_image_surface_get_stride(a);
  return cairo_image_surface_get_width(a) == cairo_image_surface_get_width(b) &&
         h == cairo_image_surface_get_height(b) && stride == cairo_image_surface_get_stride(b) &&
         std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                     static_cast<std::size_t>(stride) * h) == 0;
}

// A glowing name in a walking figure, and a blurred frame around a glowing picture: each
// change either reuses the filtered pictures or filters again the ones it touched, and the
// frame always equals what a renderer without kept pictures draws.
TEST_F(RendererTest, FilteredPicturesAreKeptUntilTheirContentOrFiltersChange) {
  // The same filter object is set on two display objects, the name and the picture, yet each needs
  // a filtered picture of its own.
  const auto glow = std::make_shared<GlowFilter>(0x000000, 1, 2, 2, 4, 1);
  auto figure = std::make_shared<Sprite>();
  auto name = std::make_shared<TextField>();
  name->setWidth(80);
  name->setHeight(24);
  name->setHtmlText("<font color='#ffffff' size='14'>行者</font>");
  name->setFilters({glow});
  figure->addChild(name);
  figure->setX(10.25);
  figure->setY(20);
  stage.addChild(figure);

  auto pixels = std::make_shared<BitmapData>(8, 8, false, 0xFF0000FF);
  auto picture = std::make_shared<Sprite>();
  picture->addChild(std::make_shared<Bitmap>(pixels));
  picture->setFilters({glow});
  auto frame = std::make_shared<Sprite>();
  frame->addChild(picture);
  frame->setFilters({std::make_shared<BlurFilter>(2, 2, 1)});
  frame->setX(120);
  frame->setY(60);
  stage.addChild(frame);
  auto other = addShape(0x00FF00, 1, 150, 10, 10, 10);
  render();
  // One pass for the name's glow, one for the picture's glow and one for the blur of the frame
  // around it.
  ASSERT_EQ(renderer.filterPassCount(), 3u);

  ColorTransform reddish;
  reddish.redOffset = 80;
  struct Case {
    const char* change;
    std::function<void()> apply;
    int filtered;  // filter passes the next frame takes
  };
  // The cases run in order on one scene, and each starts from what the earlier ones left. The
  // "same text" and "same format" cases hold only before the text, colour and width are changed
  // further down, so a new case has to fit its place.
  const Case cases[] = {
      {"another object moves", [&] { other->setX(other->x() + 3); }, 0},
      {"the figure walks part of a pixel", [&] { figure->setX(figure->x() + 0.4); }, 0},
      {"the figure walks further", [&] { figure->setX(figure->x() + 7.3); }, 0},
      {"the name moves in the figure", [&] { name->setY(name->y() + 2); }, 0},
      {"the figure fades", [&] { figure->setAlpha(0.5); }, 0},
      {"the name is tinted", [&] { name->setColorTransform(reddish); }, 0},
      {"another object moves after the tint", [&] { other->setX(other->x() + 3); }, 0},
      {"the same text is set again",
       [&] { name->setHtmlText("<font color='#ffffff' size='14'>行者</font>"); }, 0},
      {"the same format and width are set again",
       [&] {
         // Only the colour is set, to the white the HTML text already has, so applying the format
         // changes nothing that is drawn.
         TextFormat white;
         white.color = 0xFFFFFF;
         name->setTextFormat(white);
         name->setWidth(80);
       },
       0},
      {"the same filters are set again",
       [&] { name->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 2, 2, 4, 1)}); }, 0},
      {"the text changes", [&] { name->setHtmlText("<font color='#ffffff' size='14'>行</font>"); },
       1},
      {"the text's format changes",
       [&] {
         TextFormat red;
         red.color = 0xFF0000;
         name->setTextFormat(red);
       },
       1},
      {"the field widens", [&] { name->setWidth(90); }, 1},
      {"the glow grows stronger",
       [&] { name->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 2, 2, 6, 1)}); }, 1},
      {"the figure scales", [&] { figure->setScaleX(1.5); }, 1},
      {"the picture moves in its frame", [&] { picture->setX(2); }, 1},
      {"a bitmap's pixels change in place", [&] { pixels->setPixel(0, 0, 0xFFFFFF); }, 2},
      {"a child joins the frame", [&] { frame->addChild(std::make_shared<Shape>()); }, 1},
      {"the frame goes half out of view, its pictures drawn whole", [&] { frame->setX(196); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    const std::uint64_t before = renderer.filterPassCount();
    c.apply();
    render();
    // The counter runs on over the renderer's life, so the difference is what this frame cost.
    // Changed pixels cost two passes because the glowing picture lies inside the blurred frame;
    // moving that picture costs one, as its own glow is reused and the blur alone runs again.
    EXPECT_EQ(renderer.filterPassCount() - before, static_cast<std::uint64_t>(c.filtered));
    // A renderer made here has no pictures kept from earlier frames, so it has to filter
    // everything anew. Equality with it shows that reuse did not leave a stale picture behind.
    Renderer fresh;
    fresh.render(stage);
    EXPECT_TRUE(samePixels(renderer.surface(), fresh.surface()));
  }
}

// A filtered picture no larger than the stage is drawn whole, so that it serves again as its
// object crosses the stage's edge; a wider one is drawn only as far as the stage reaches.
TEST_F(RendererTest, AFilteredPictureServesAcrossTheStageEdgeWhenItFitsTheStage) {
  const auto glow = std::make_shared<GlowFilter>(0x000000, 1, 2, 2, 4, 1);
  auto small = addShape(0xFF0000, 1, 0, 0, 30, 20);
  small->setFilters({glow});
  small->setX(10);
  // At 260 pixels this shape is wider than the 200 of the stage, while the small one, 30 by 20,
  // fits with its glow.
  auto wide = addShape(0x0000FF, 1, 0, 0, 260, 10);
  wide->setFilters({glow});
  wide->setY(80);
  render();
  ASSERT_EQ(renderer.filterPassCount(), 2u);
  struct Case {
    const char* change;
    std::function<void()> apply;
    int filtered;
  };
  const Case cases[] = {
      {"the small one crosses the right edge", [&] { small->setX(185); }, 0},
      {"it crosses the bottom edge", [&] { small->setY(110); }, 0},
      {"it crosses the left edge",
       [&] {
         small->setX(-12);
         small->setY(40);
       },
       0},
      {"the wide one moves along", [&] { wide->setX(-20); }, 1},
      {"the small one leaves the stage", [&] { small->setX(-40); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    const std::uint64_t before = renderer.filterPassCount();
    c.apply();
    render();
    EXPECT_EQ(renderer.filterPassCount() - before, static_cast<std::uint64_t>(c.filtered));
    Renderer fresh;
    fresh.render(stage);
    EXPECT_TRUE(samePixels(renderer.surface(), fresh.surface()));
  }
  // The small shape now covers x -40..-10, out of view even with its glow, so the one picture left
  // is the wide shape's.
  EXPECT_EQ(renderer.filterPictureCount(), 1u) << "a picture out of view is let go";
}

// A layer of many figures, most of them beyond the stage's right edge: a figure wholly out of
// view is skipped, and each change that brings part of one into view (a move of the figure or
// of a shape inside it, a shape that grows, a hidden shape shown, a glow that spreads past the
// edge) draws it as a fresh renderer does.
TEST_F(RendererTest, FiguresOutOfViewAreSkippedUntilTheyOrTheirContentReachIt) {
  auto layer = std::make_shared<Sprite>();
  stage.addChild(layer);
  std::vector<ShapePtr> bodies;
  std::vector<SpritePtr> figures;
  for (int i = 0; i < 20; ++i) {
    auto figure = std::make_shared<Sprite>();
    auto body = std::make_shared<Shape>();
    body->graphics().beginFill(0x0000FF, 1);
    body->graphics().drawRect(0, 0, 10, 10);
    figure->addChild(body);
    // Figure 0 stands in view at 20. The others start at 230 + 15 = 245 and go on to 515, beyond
    // the right edge at 200, so their bodies are out of view at first.
    figure->setX(i == 0 ? 20 : 230 + 15 * i);
    figure->setY(50);
    layer->addChild(figure);
    bodies.push_back(body);
    figures.push_back(figure);
  }
  // The second figure's body sits 4 pixels past the edge and glows inside a holder.
  auto holder = std::make_shared<Sprite>();
  figures[1]->removeChild(bodies[1]);
  figures[1]->addChild(holder);
  holder->addChild(bodies[1]);
  // The body now covers x 204..214. The extra holder puts the glow added later on an object
  // between the figure and the shape, so the figure has to learn of it from below.
  figures[1]->setX(204);
  figures[1]->setY(80);
  // The sixth figure holds a hidden shape that lies in view.
  auto hidden = std::make_shared<Shape>();
  hidden->graphics().beginFill(0x0000FF, 1);
  // Figure 5 stands at 230 + 75 = 305, y 50, so this shape would cover x 155..165 and y 70..80, on
  // the stage but hidden.
  hidden->graphics().drawRect(-150, 20, 10, 10);
  hidden->setVisible(false);
  figures[5]->addChild(hidden);
  render();
  expectRgb(25, 55, {0, 0, 255});
  expectRgb(198, 85, {255, 255, 255});

  struct Case {
    const char* change;
    std::function<void()> apply;
    int x, y;  // a pixel the change draws on, white before
  };
  // Places follow from the figures' own: body 2 at 260 - 100 covers x 160..170, body 3 redrawn
  // from 275 - 120 covers x 155..285, and figure 4 moved to 100 covers x 100..110. The changes
  // stay in force, so each frame also holds the earlier ones.
  const Case cases[] = {
      {"a shape inside a figure moves into view", [&] { bodies[2]->setX(-100); }, 165, 55},
      {"a shape grows into view",
       [&] {
         bodies[3]->graphics().clear();
         bodies[3]->graphics().beginFill(0x0000FF, 1);
         bodies[3]->graphics().drawRect(-120, 0, 130, 10);
       },
       160, 55},
      {"a figure walks into view", [&] { figures[4]->setX(100); }, 105, 55},
      {"a hidden shape inside a figure is shown", [&] { hidden->setVisible(true); }, 158, 75},
      {"a glow inside a figure spreads past the edge",
       [&] { holder->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 16, 16, 4, 1)}); }, 199,
       85},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    c.apply();
    render();
    // Red is the channel that tells in every case: it is high on the white stage and low under
    // both the blue shapes and the black glow.
    EXPECT_LT(rgb(c.x, c.y).r, 200);
    Renderer fresh;
    fresh.render(stage);
    EXPECT_TRUE(samePixels(renderer.surface(), fresh.surface()));
  }
}

// Bitmaps at whole pixels are blitted from the part of them that draws, found on their second
// draw: mirrored or not, faded or not, partly off the stage, and after their pixels change, the
// frame equals the one a fresh renderer draws from the whole bitmaps.
TEST_F(RendererTest, BitmapsBlitTheirDrawnPartAlone) {
  auto figure = std::make_shared<BitmapData>(12, 16, true, 0);
  // The drawn part is a 5 by 11 block with clear columns and rows around it, and the lone
  // half-transparent pixel below and to the right widens that part beyond the block.
  figure->fillRect({3, 2, 5, 11}, 0xFF00FF00);
  figure->setPixel32(9, 14, 0x80FF0000);
  auto solid = std::make_shared<BitmapData>(6, 6, true, 0xFF123456);
  auto clear = std::make_shared<BitmapData>(5, 5, true, 0);
  // The entries at -5 and 203 cross the stage's edges. The mirrored one at 203 covers x 191..203
  // and starts above the top, so both its right and upper sides are cut.
  place({{figure, 20, 10, 1, 1, 1},
         {figure, 60, 10, -1, 1, 1},
         {figure, 80, 30, 1, 1, 0.5},
         {figure, -5, 110, 1, 1, 1},
         {figure, 203, -4, -1, 1, 1},
         {solid, 100, 50, 1, 1, 1},
         {solid, 110, 50, 1, 1, 0.5},
         {clear, 30, 30, 1, 1, 1}});
  // Nothing on the stage changes between some steps, and render would then skip the frame;
  // invalidating makes it draw the same bitmaps once more.
  const auto again = [&] { renderer.invalidate(); };
  // Each change of pixels is followed by another draw, so the frame is checked both right after
  // the change and once the drawn part can have been found again. The three changes grow that
  // part, put a clear pixel into a solid bitmap, and give an empty bitmap its first pixel.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"first draw", [] {}},
      {"second draw", again},
      {"a pixel outside the drawn part shows", [&] { figure->setPixel32(0, 0, 0xFF0000FF); }},
      {"the next draw", again},
      {"the solid one gets a clear pixel", [&] { solid->setPixel32(2, 2, 0); }},
      {"the next draw", again},
      {"the clear one gets a pixel", [&] { clear->setPixel32(4, 4, 0xFFFF00FF); }},
      {"the next draw", again},
  };
  for (const auto& [step, apply] : steps) {
    SCOPED_TRACE(step);
    apply();
    render();
    Renderer fresh;
    fresh.render(stage);
    EXPECT_TRUE(samePixels(renderer.surface(), fresh.surface()));
  }
  expectRgb(24, 15, {0, 255, 0}, 0);
  // Mirrored at 60, pixel 53 shows column 60 - 1 - 53 = 6, inside the block's columns 3 to 7.
  // Pixel 47 is just left of the bitmap, which starts at 48.
  expectRgb(53, 15, {0, 255, 0}, 0);
  expectRgb(47, 15, {255, 255, 255}, 0);
}

// A frame lays plain pictures (bitmaps at whole pixels, scaled bitmaps without smoothing,
// filtered pictures) straight onto its pixels; each lands as cairo draws it elsewhere, to the
// last level, faded by alphas at cairo's limits too.
TEST_F(RendererTest, PicturesLaidStraightOntoTheFrameMatchCairosDrawing) {
  auto figure = std::make_shared<BitmapData>(12, 16, true, 0);
  figure->fillRect({3, 2, 5, 11}, 0xFF00FF00);
  // Written after the green block and over its lowest row, this half-transparent strip gives the
  // picture partial alpha beside opaque and clear pixels.
  figure->fillRect({1, 12, 10, 3}, 0x80402010);
  auto solid = std::make_shared<BitmapData>(6, 6, false, 0xFF123456);
  // The list mixes the ways a picture can be laid: opaque and faded, mirrored, scaled up and down
  // at fractional places, and cut by the left, right and bottom edges. A difference in any of them
  // fails the one comparison below.
  place({{figure, 20, 10, 1, 1, 1},
         {figure, 40, 10, 1, 1, 0.5},
         {figure, 60, 10, 1, 1, 0.998},
         {figure, 80, 10, 1, 1, 0.003},
         {figure, 100, 10, -1, 1, 0.7},
         {solid, 120, 10, 1, 1, 0.6},
         {figure, 10.3, 40.75, 0.5, 0.5, 1},
         {figure, 30.5, 40.5, 0.5, 0.5, 0.7},
         {figure, 50.2, 40.6, 2, 1.5, 0.4},
         {figure, -3.3, 100.2, 0.5, 0.5, 1},
         {solid, 190.6, 115.1, 2, 2, 1},
         {figure, -4, 108, 1, 1, 1},
         {figure, 195, 50, 1, 1, 1}});
  for (const double alpha : {1.0, 0.45}) {
    auto name = std::make_shared<TextField>();
    name->setText("名字");
    name->setFilters({std::make_shared<GlowFilter>(0x000000, 1, 2, 2, 4, 1)});
    name->setX(120);
    // The opaque name stands at y 50 and the faded one at y 80, so the same filtered text is tried
    // with and without alpha.
    name->setY(alpha < 1 ? 80 : 50);
    name->setAlpha(alpha);
    stage.addChild(name);
  }
  render();
  cairo_surface_t* drawn = rendertest::drawnWhole(stage, 200, 120);
  EXPECT_TRUE(samePixels(renderer.surface(), drawn));
  cairo_surface_destroy(drawn);
  expectRgb(24, 15, {0, 255, 0}, 0);
  // The half-size figure starts at (10.3, 40.75). The centre of this pixel maps back to column
  // (12.5 - 10.3) / 0.5 = 4.4 and row (44.5 - 40.75) / 0.5 = 7.5, inside the green block.
  expectRgb(12, 44, {0, 255, 0}, 0);
}

// Bitmap fills of upright rectangles on whole pixels without smoothing (the pieces of a
// nine-slice frame) are laid straight too: repeated and padded, scaled by either sign, faded
// and tinted, each as cairo draws it. Where a device pixel's centre falls on the edge between
// two rows, cairo's rounding picks either; the frame picks the first, in a partial frame as in
// a whole one.
TEST_F(RendererTest, BitmapFillsLaidStraightMatchCairosDrawing) {
  auto tile = std::make_shared<BitmapData>(6, 5, true, 0);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 6; ++x) {
      // Rows 0 and 1 are opaque and row 2 half-transparent; in rows 3 and 4 columns 0 and 3 are
      // clear and the rest mostly opaque. Red grows with the column and green with the row, so a
      // colour tells which tile pixel was laid.
      const std::uint32_t alpha = y < 2 ? 0xFF : y == 2 ? 0x80 : x % 3 == 0 ? 0 : 0xC0;
      tile->setPixel32(x, y, alpha << 24 | (40 * x) << 16 | (50 * y) << 8 | 0x30);
    }
  }
  struct Fill {
    // Maps tile pixels to the shape's coordinates. The rectangle below is given in those same
    // coordinates, so moving the rectangle does not move the pattern.
    Matrix fill;
    bool repeat;
    double x, y, width, height, alpha;
    ColorTransform tint;
  };
  const auto add = [&](const Fill& f) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginBitmapFill(tile, f.fill, f.repeat, false);
    shape->graphics().drawRect(f.x, f.y, f.width, f.height);
    shape->graphics().endFill();
    shape->setAlpha(f.alpha);
    shape->setColorTransform(f.tint);
    stage.addChild(shape);
  };
  const Fill fills[] = {
      {{1, 0, 0, 1, 0, 0}, true, 2, 3, 20, 14, 1, {}},            // repeated past its size
      {{2, 0, 0, 0.5, 30, 2}, false, 24, 0, 30, 12, 1, {}},       // padded past its edges
      {{-1, 0, 0, -2, 80, 30}, true, 60, 2, 25, 30, 1, {}},       // mirrored both ways
      {{3, 0, 0, 17.5, 90, 40.25}, true, 90, 40, 40, 70, 1, {}},  // a stretched frame piece
      {{1, 0, 0, 1, 130, 5}, false, 130, 5, 6, 2, 1, {}},         // opaque rows alone
      {{1, 0, 0, 1, 0, 0}, true, 140, 10, 12, 10, 0.5, {}},       // faded
      {{1, 0, 0, 1, 0, 0}, true, 160, 10, 12, 10, 0.002, {}},     // faded past cairo's limit
      {{1, 0, 0, 1, 0, 0}, true, 140, 30, 12, 10, 1, {0.5, 1, 1, 1, 0, 40, 0, 0}},  // tinted
      {{1, 0, 0, 1, 0, 0}, true, 185, 100, 30, 30, 1, {}},  // across the stage's corner
      {{1, 0, 0, 1, 0, 0}, true, 10.5, 60, 12, 10, 1, {}},  // off whole pixels: cairo's
  };
  for (const Fill& f : fills) add(f);
  render();
  cairo_surface_t* drawn = rendertest::drawnWhole(stage, 200, 120);
  EXPECT_TRUE(samePixels(renderer.surface(), drawn));
  cairo_surface_destroy(drawn);
  // Column 8 repeats column 8 - 6 = 2, where red is 40 × 2 = 80, and row 5 repeats row 0, where
  // green is 0.
  expectRgb(8, 5, {80, 0, 0x30}, 0);  // the tile repeated: its first row again

  // Row 92's centre lies on the edge between the tile's rows 2 and 3.
  add({{3, 0, 0, 17.5, 10, 40}, true, 10, 80, 30, 30, 1, {}});
  render();
  // Compared with a fresh renderer and not with drawnWhole, because on such an edge cairo may pick
  // the other row. What must hold is that a partial and a whole frame agree.
  Renderer fresh;
  fresh.render(stage);
  EXPECT_TRUE(samePixels(renderer.surface(), fresh.surface()));
  // The row's centre maps to (92.5 - 40) / 17.5 = 3 exactly, the edge named above. Tile pixel (0,
  // 2) has colour 0, 100, 48 and alpha 128: green comes to 100 × 128 / 255 + 127 = 177, or 0xb1,
  // and red to the 127 of the white behind.
  expectRgb(10, 92, {0x7f, 0xb1, 0x97}, 0);  // row 2, half see-through over white
}

TEST_F(RendererTest, FilteredPicturesGoWithTheirObjects) {
  auto name = std::make_shared<TextField>();
  name->setText("name");
  name->setFilters({std::make_shared<GlowFilter>()});
  stage.addChild(name);
  render();
  EXPECT_EQ(renderer.filterPictureCount(), 1u);

  name->setVisible(false);
  render();
  EXPECT_EQ(renderer.filterPictureCount(), 0u) << "a picture not drawn in a frame is let go";
  name->setVisible(true);
  render();
  // The second pass belongs to the frame that shows the name again, since its picture was let go
  // while it was hidden.
  EXPECT_EQ(renderer.filterPassCount(), 2u);

  stage.removeChild(name);
  // Drops the test's last pointer, so the next field may be given the same address. A picture
  // looked up by address alone could then be taken for the new object's.
  name.reset();
  auto next = std::make_shared<TextField>();
  next->setText("next");
  next->setFilters({std::make_shared<GlowFilter>()});
  stage.addChild(next);
  render();
  EXPECT_EQ(renderer.filterPassCount(), 3u) << "a new object never takes a gone one's picture";
  EXPECT_EQ(renderer.filterPictureCount(), 1u);
}

TEST_F(RendererTest, AFrameCairoFailsIsDroppedAndTheNextDrawsNormally) {
  addShape(0x0000FF, 1, 0, 0, 30, 30);
  render();
  // A gradient bar 2.6e11 pixels wide puts cairo's surface in an error state for good; drawn
  // plain and inside a filtered group.
  auto huge = [] {
    auto bar = rendertest::barBeyondCairosLimits();
    bar->setY(50);
    return bar;
  };
  auto glowing = std::make_shared<Sprite>();
  glowing->addChild(huge());
  glowing->setFilters({std::make_shared<GlowFilter>(0xFF00FF, 1, 4, 4, 2, 1)});
  // The messages must be on for the check on stderr and are turned off again after the loop. The
  // expectations in between do not leave the test early, so that line is reached.
  LogOutput::setEnabled(true);
  for (const DisplayObjectPtr& bad : {DisplayObjectPtr(huge()), DisplayObjectPtr(glowing)}) {
    SCOPED_TRACE(bad == glowing ? "in a filtered group" : "plain");
    const std::uint64_t dropped = renderer.droppedFrameCount();
    stage.addChild(bad);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(renderer.render(stage));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("frame dropped"), std::string::npos);
    EXPECT_EQ(renderer.droppedFrameCount(), dropped + 1);
    // The bad frame also held the blue square, so what matters is that the surface can still be
    // read and is complete. A surface left in cairo's error state would not give these pixels.
    expectRgb(10, 10, {0, 0, 255}, 0);  // the last complete frame stays

    stage.removeChild(bad);
    // The next frame includes a filter, so the recovery covers the drawing of filtered pictures as
    // well as plain shapes.
    addShape(0x00FF00, 1, 40, 0, 10, 10)
        ->setFilters({std::make_shared<GlowFilter>(0xFF00FF, 1, 4, 4, 2, 1)});
    EXPECT_TRUE(renderer.render(stage));
    expectRgb(45, 5, {0, 255, 0}, 0);
    expectRgb(10, 10, {0, 0, 255}, 0);
  }
  LogOutput::setEnabled(false);
  EXPECT_EQ(renderer.droppedFrameCount(), 2u);

  // Drawn into a bitmap, the failed drawing leaves the renderer fit for the next.
  BitmapData target(20, 20, true, 0);
  Matrix far;
  // Shifts the bar left by half its width, so the small target lies over its middle and the
  // drawing cannot be skipped as out of reach.
  far.translate(-1.3e11, 0);
  drawToBitmap(target, *huge(), far, nullptr, nullptr, false, &renderer);
  EXPECT_EQ(renderer.droppedFrameCount(), 3u);
  // Child 0 is the blue square added at the start, 30 pixels wide, so (5, 5) lies inside it. The
  // same renderer is passed again to show that the failure before has not stuck to it.
  drawToBitmap(target, *stage.getChildAt(0), Matrix{}, nullptr, nullptr, false, &renderer);
  EXPECT_EQ(target.getPixel32(5, 5), 0xFF0000FFu);
}

TEST(DrawToBitmapTest, DrawsAShapeThroughAMatrixAndClip) {
  auto shape = std::make_shared<Shape>();
  shape->graphics().beginFill(0xFF0000);
  shape->graphics().drawRect(0, 0, 10, 10);
  shape->setX(100);  // the source's own transform is not used
  shape->setAlpha(0.2);

  BitmapData target(20, 20, true, 0);
  Matrix m;
  // Moves the 10 by 10 square to 5..15 on the target: 7 and 14 are inside, 2 and 16 outside. The
  // full alpha read below shows that the shape's own 0.2 was left out.
  m.translate(5, 5);
  drawToBitmap(target, *shape, m);
  EXPECT_EQ(target.getPixel32(7, 7), 0xFFFF0000u);
  EXPECT_EQ(target.getPixel32(14, 14), 0xFFFF0000u);
  EXPECT_EQ(target.getPixel32(2, 2), 0u);
  EXPECT_EQ(target.getPixel32(16, 16), 0u);

  BitmapData clipped(20, 20, true, 0);
  // The clip is in the target's coordinates: (12, 12) is covered by the square at 5..15 but lies
  // outside 0..10 and stays empty. Taken in the shape's coordinates the clip would have let it
  // through.
  const Rectangle clip{0, 0, 10, 10};
  ColorTransform half;
  half.alphaMultiplier = 0.5;
  drawToBitmap(clipped, *shape, m, &half, &clip);
  EXPECT_EQ(clipped.getPixel32(12, 12), 0u);
  EXPECT_NEAR(static_cast<int>(clipped.getPixel32(7, 7) >> 24), 128, 1);
  // The colour reads as full red although the alpha is half, so getPixel32 gives colours that are
  // not multiplied by alpha.
  EXPECT_EQ(clipped.getPixel32(7, 7) & 0xFFFFFF, 0xFF0000u);

  BitmapData copy(40, 40, true, 0);
  Matrix twice;
  // Doubling takes the red square from 5..15 to 10..30, which makes 10 and 29 its first and last
  // pixels and 9 and 30 empty.
  twice.scale(2, 2);
  drawToBitmap(copy, target, twice);  // a bitmap source, doubled
  EXPECT_EQ(copy.getPixel32(10, 10), 0xFFFF0000u);
  EXPECT_EQ(copy.getPixel32(29, 29), 0xFFFF0000u);
  EXPECT_EQ(copy.getPixel32(9, 9), 0u);
  EXPECT_EQ(copy.getPixel32(30, 30), 0u);
}

TEST(DrawToBitmapTest, AColourMatrixRunsOverTheBitmapInsideItsRectangle) {
  const ColorMatrixFilter grey({0.3, 0.3, 0.3, 0, 0, 0.3, 0.3, 0.3, 0, 0,  //
                                0.3, 0.3, 0.3, 0, 0, 0,   0,   0,   1, 0});
  BitmapData target(4, 2, true, 0xFFFF0000);
  target.setPixel32(3, 1, 0);
  target.setPixel32(3, 0, 0x80FF0000);
  // Read after the pixels are set up, so that the rise checked below can come from the filter
  // alone.
  const std::uint64_t before = target.version();
  // Reaches beyond the 4 by 2 bitmap above, below and to the right, so it has to be cut to it:
  // columns 2 and 3 in both rows are filtered, columns 0 and 1 are not.
  const Rectangle right{2, -5, 10, 10};
  applyFilter(target, grey, &right);
  EXPECT_EQ(target.getPixel32(1, 0), 0xFFFF0000u) << "outside the rectangle";
  EXPECT_EQ(target.getPixel32(2, 0), 0xFF4D4D4Du) << "0.3 × 255 in each channel";
  EXPECT_EQ(target.getPixel32(3, 0) >> 24, 0x80u) << "alpha kept";
  EXPECT_EQ(target.getPixel32(3, 1), 0u) << "see-through stays so";
  EXPECT_GT(target.version(), before);

  BitmapData opaque(2, 2, false, 0xFF0000FF);
  // Keeps the three colours and multiplies alpha by 0, which would clear a transparent bitmap; on
  // one without transparency the alpha must still read 0xFF.
  const ColorMatrixFilter clearAlpha({1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0});
  applyFilter(opaque, clearAlpha);
  EXPECT_EQ(opaque.getPixel32(1, 1) >> 24, 0xFFu) << "an opaque bitmap keeps its alpha";
}

}  // namespace
