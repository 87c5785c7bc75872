/*
 * Checks how pictures are cut into pieces and stretched, mostly by reading back the recorded
 * drawing commands and, where the visible result matters, by drawing into a bitmap and reading
 * pixels. The later tests look at who owns the bitmaps: sliced images share one cached bitmap per
 * image class, while the background works on a copy of its own. Expected rectangles depend on
 * drawing order, so a change in that order shows up as failures here.
 */
#include <variant>

#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/render/DrawToBitmap.h"
#include "ui/BackGroundImg.h"
#include "ui/BitmapUtils.h"
#include "ui/DataBus.h"
#include "ui/ImageClass.h"
#include "ui/Slice3Img.h"
#include "ui/Slice9Img.h"

namespace {

using platform::Graphics;

// A rectangle together with the bitmap matrix that was in force when it was drawn.
struct Fill {
  platform::Rectangle rect;
  platform::Matrix matrix;
};

// The filled pieces of a drawing, in drawing order.
std::vector<Fill> fillsOf(const Graphics& g) {
  std::vector<Fill> fills;
  platform::Matrix matrix;
  for (const auto& command : g.commands()) {
    // The matrix is carried over from one command to the next, since a fill is begun before the
    // rectangle that uses it.
    if (auto* fill = std::get_if<Graphics::BeginBitmapFill>(&command)) matrix = fill->matrix;
    if (auto* rect = std::get_if<Graphics::DrawRect>(&command)) {
      fills.push_back({{rect->x, rect->y, rect->width, rect->height}, matrix});
    }
  }
  return fills;
}

// Draws the object at its own size into a transparent w × h bitmap and returns the colour without
// alpha, which is why the constants below have six digits.
std::uint32_t pixelAt(const platform::DisplayObject& object, int w, int h, int x, int y) {
  platform::BitmapData target(w, h, true, 0);
  platform::drawToBitmap(target, object);
  return target.getPixel(x, y);
}

// The zones of the stand-in DialogBoxBg picture (hue 30, 90, 90).
constexpr std::uint32_t kCorner = 0x0D2828, kEdge = 0x1E5A5A, kCentre = 0x309090;

class SliceTest : public uitest::ControlsFixture {
 protected:
  // The picture is 100 wide; the two points leave corners of 40 px and a middle of 20 px that is
  // stretched.
  ui::Slice9ImgPtr body() {
    return std::make_shared<ui::Slice9Img>(ui::ImageClass::forName("DialogBoxBg"),
                                           platform::Point{40, 40}, platform::Point{60, 60});
  }
};

TEST_F(SliceTest, NineSlicePiecesKeepCornersAndStretchTheRest) {
  auto img = body();
  EXPECT_EQ(img->width(), 100);  // the picture's own size at first
  img->setWidth(300);
  img->setHeight(200);
  const auto fills = fillsOf(img->graphics());
  // Corners come first, clockwise from the top left, then the left, right, top and bottom edges,
  // then the centre. The middle is 300 − 80 = 220 wide and 200 − 80 = 120 high.
  const platform::Rectangle expected[] = {
      {0, 0, 40, 40},   {260, 0, 40, 40},   {260, 160, 40, 40},
      {0, 160, 40, 40}, {0, 40, 40, 120},   {260, 40, 40, 120},
      {40, 0, 220, 40}, {40, 160, 220, 40}, {40, 40, 220, 120},
  };
  ASSERT_EQ(fills.size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(fills[i].rect, expected[i]) << "piece " << i;
  }
  // Corners unscaled; the top edge stretched 11 times across, the centre both ways.
  EXPECT_DOUBLE_EQ(fills[1].matrix.a, 1);
  // Source x 60 has to land on 260, hence a shift of 200.
  EXPECT_DOUBLE_EQ(fills[1].matrix.tx, 200);
  EXPECT_DOUBLE_EQ(fills[6].matrix.a, 11);
  EXPECT_DOUBLE_EQ(fills[6].matrix.d, 1);
  // Source x 40 scaled by 11 is 440 and has to land on 40, hence −400. The scale itself is 220 /
  // 20.
  EXPECT_DOUBLE_EQ(fills[6].matrix.tx, -400);
  EXPECT_DOUBLE_EQ(fills[8].matrix.d, 6);
  EXPECT_TRUE(img->cacheAsBitmap());

  struct Probe {
    int x, y;
    std::uint32_t rgb;
  } probes[] = {
      {5, 5, kCorner}, {295, 195, kCorner}, {150, 5, kEdge}, {5, 100, kEdge}, {150, 100, kCentre}};
  for (const auto& p : probes) {
    EXPECT_EQ(pixelAt(*img, 300, 200, p.x, p.y), p.rgb) << p.x << "," << p.y;
  }
}

TEST_F(SliceTest, SmallerThanTheInsetsTheMirroredMiddleCoversTheOverlap) {
  auto img = body();
  img->setWidth(60);
  img->setHeight(60);
  const auto fills = fillsOf(img->graphics());
  EXPECT_EQ(fills[1].rect, (platform::Rectangle{20, 0, 40, 40}));
  // The middle is 60 − 80 = −20 wide: it runs from 40 back to 20, mirrored with a scale of −20 /
  // 20 = −1, and covers the strip where the corners overlap.
  EXPECT_EQ(fills[6].rect, (platform::Rectangle{40, 0, -20, 40}));
  EXPECT_DOUBLE_EQ(fills[6].matrix.a, -1);
  EXPECT_EQ(pixelAt(*img, 60, 60, 30, 5), kEdge);
  EXPECT_EQ(pixelAt(*img, 60, 60, 30, 30), kCentre);
  EXPECT_EQ(pixelAt(*img, 60, 60, 5, 5), kCorner);
}

TEST_F(SliceTest, SizesAreWholeNumbersCutTowardZero) {
  auto img = body();
  img->setWidth(120.7);
  EXPECT_EQ(img->width(), 120);
  img->setWidth(120.7);
  // The right corner starts at 120 − 40 = 80, so the pieces use the cut size, not 120.7.
  EXPECT_EQ(fillsOf(img->graphics())[1].rect.x, 80);
  img->setHeight(-3.9);
  EXPECT_EQ(img->height(), -3);
}

TEST_F(SliceTest, AWrittenSizeRedrawsUnlessItIsTheStoredWholeNumber) {
  auto img = body();
  // Each row: the value written and whether it redraws, in order.
  const struct {
    bool width;
    double value;
    bool redraws;
  } writes[] = {
      {true, 120.7, true},  {true, 120.7, true},  {true, 120, false},  {true, 121, true},
      {false, 80.5, true},  {false, 80.5, true},  {false, 80, false},  {false, -3.9, true},
  };
  for (const auto& write : writes) {
    // Emptied first, so any command found after the write proves a redraw. The written value is
    // compared uncut with the stored one: 120.7 differs from 120 each time and redraws again,
    // whereas 120 does not.
    img->graphics().clear();
    write.width ? img->setWidth(write.value) : img->setHeight(write.value);
    EXPECT_EQ(!img->graphics().empty(), write.redraws)
        << (write.width ? "width " : "height ") << write.value;
  }
  EXPECT_EQ(img->width(), 121);
  EXPECT_EQ(img->height(), -3);
}

TEST_F(SliceTest, ThreeSliceBarDrawsRightCapLeftCapThenMiddle) {
  // The source is 216 wide: caps of 10 px and a middle from 10 to 206, which is 196.
  ui::Slice3Img bar(ui::ImageClass::forName("ProgressBarBg"), 10, 206);
  EXPECT_EQ(bar.width(), 216);
  bar.setWidth(400.9);
  bar.setHeight(99);
  EXPECT_EQ(bar.len(), 400);
  // The height written above has no effect; the bar keeps the picture's 18.
  EXPECT_EQ(bar.height(), 18);
  const auto fills = fillsOf(bar.graphics());
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(fills[0].rect, (platform::Rectangle{390, 0, 10, 18}));
  EXPECT_EQ(fills[1].rect, (platform::Rectangle{0, 0, 10, 18}));
  EXPECT_EQ(fills[2].rect, (platform::Rectangle{10, 0, 380, 18}));
  // The middle is 400 − 2 × 10 = 380 wide, stretched from 196.
  EXPECT_DOUBLE_EQ(fills[2].matrix.a, 380.0 / 196);
}

TEST_F(SliceTest, OneCachedBitmapPerImageClassSurvivesItsUsers) {
  auto a = body();
  auto b = body();
  EXPECT_EQ(a->bitmapData(), b->bitmapData());
  EXPECT_EQ(ui::DataBus::findBitmapData(ui::ImageClass::forName("DialogBoxBg")), a->bitmapData());
  auto parent = std::make_shared<platform::Sprite>();
  parent->addChild(a);
  // Takes the image off its parent and clears its drawing, but must leave the shared bitmap alone,
  // because b still draws from it.
  a->destroy();
  EXPECT_FALSE(a->parent());
  EXPECT_TRUE(a->graphics().empty());
  EXPECT_FALSE(b->graphics().empty());
  EXPECT_FALSE(b->bitmapData()->disposed());
}

TEST_F(SliceTest, BackgroundRepeatsItsOwnCopyOfTheTexture) {
  ui::BackGroundImg background;
  auto texture = ui::ImageClass::forName("Img");
  const auto& plain = background.graphics().commands();
  ASSERT_EQ(fillsOf(background.graphics()).size(), 1u);
  EXPECT_EQ(fillsOf(background.graphics())[0].rect, (platform::Rectangle{0, 0, 50, 50}));
  // A copy of the command, so that the bitmap can still be looked at after setSize and destroy
  // have changed the command list.
  auto fill = std::get<Graphics::BeginBitmapFill>(plain[0]);
  EXPECT_TRUE(fill.repeat);
  // The fill must not use the cached bitmap: destroy disposes of the one it uses, which would
  // break other users of the cache.
  EXPECT_NE(fill.bitmap, ui::DataBus::findBitmapData(texture));

  background.setSize(120, 80);
  background.setShowWideLine(true);
  std::vector<Graphics::DrawRoundRect> frames;
  for (const auto& c : background.graphics().commands()) {
    if (auto* r = std::get_if<Graphics::DrawRoundRect>(&c)) frames.push_back(*r);
  }
  ASSERT_EQ(frames.size(), 2u);
  // The second frame is inset by 4 on each side: 120 − 8 = 112.
  EXPECT_EQ(frames[1].x, 4);
  EXPECT_EQ(frames[1].width, 112);
  EXPECT_EQ(frames[1].ellipseWidth, 10);

  background.destroy();
  EXPECT_TRUE(background.graphics().empty());
  EXPECT_TRUE(fill.bitmap->disposed());
}

TEST_F(SliceTest, MissingImageOrKitIsAnError) {
  EXPECT_THROW(ui::DataBus::findBitmapData(ui::ImageClass::forName("NoSuchImage")), std::exception);
  // Comes after the first check because from here on no kit is installed, and creating even an
  // image such as CheckBox0 has to throw.
  ui::ImageClass::installKit(nullptr);
  EXPECT_THROW(ui::ImageClass::forName("CheckBox0")->createInstance(), std::runtime_error);
}

}  // namespace
