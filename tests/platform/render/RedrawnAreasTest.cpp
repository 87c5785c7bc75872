/*
 * Checks that a renderer which draws only the changed part of a frame ends up with the picture a
 * whole redraw gives. The fixture owns a stage and one renderer kept from frame to frame; a test
 * changes display objects, renders, and compares the kept surface with one that
 * rendertest::drawnWhole makes of the same stage. Keeping the renderer matters, because the area
 * it draws depends on the frame before. The first tests each set up one situation by hand, while
 * the last builds a random tree from a seed and applies random changes to it for hundreds of
 * frames.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>

#include "DrawnWhole.h"
#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextField.h"

namespace {

using namespace platform;

// The stage gets this size, and differenceOf loops over these constants rather than asking the
// surfaces. A test that resized the stage would have to change that loop too, or it would read
// outside a smaller surface.
constexpr int kWidth = 160;
constexpr int kHeight = 100;

// How two frames of the stage differ.
struct Difference {
  int largest = 0;  // of a colour or alpha channel
  int pixels = 0;   // that differ by more than a few levels
};

// Walks both surfaces as 32-bit pixels, using the stride of the first for both, so the two must
// have the same width and pixel format and be at least kWidth by kHeight.
Difference differenceOf(cairo_surface_t* a, cairo_surface_t* b) {
  // A pixel off by 8 levels still counts as equal, one off by 9 does not; `largest` records the
  // small differences as well.
  constexpr int kFewLevels = 8;
  Difference d;
  const int stride = cairo_image_surface_get_stride(a);
  for (int y = 0; y < kHeight; ++y) {
    const auto* ra =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(a) + y * stride);
    const auto* rb =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(b) + y * stride);
    for (int x = 0; x < kWidth; ++x) {
      int most = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const int ca = static_cast<int>((ra[x] >> shift) & 0xFF);
        const int cb = static_cast<int>((rb[x] >> shift) & 0xFF);
        // Takes the worst of the four channels, so a pixel counts once however many channels
        // differ. Channels off by 3, 12, 0 and 0 give 12, which adds one to `pixels`.
        most = std::max(most, std::abs(ca - cb));
      }
      d.largest = std::max(d.largest, most);
      d.pixels += most > kFewLevels;
    }
  }
  return d;
}

// googletest builds a new fixture for each test, so every test starts with an empty stage and a
// renderer that has not drawn a frame yet.
class RedrawnAreasTest : public testing::Test {
 protected:
  // Renders the stage with the kept renderer, which draws what changed, and expects its
  // frame to match the stage drawn whole by another renderer (which draws without recording,
  // as a second renderer of a stage would take the records over). cairo clips a path to the
  // target's extents before it fills it, so antialiased edges that cross a drawn area's
  // border come out some levels apart, at a few pixels.
  void expectAWholeFrame(const std::string& after) {
    // The result is ignored on purpose: when the test has already rendered the change, or nothing
    // changed, the surface still holds the last frame and must match all the same.
    kept.render(stage);
    cairo_surface_t* whole = rendertest::drawnWhole(stage, kWidth, kHeight);
    const Difference d = differenceOf(kept.surface(), whole);
    // The surface from drawnWhole belongs to the caller and has to be released here, before the
    // expectations.
    cairo_surface_destroy(whole);
    EXPECT_LE(d.largest, 48) << after;
    // Both limits must hold: six pixels off by 48 pass, while a single pixel off by 49 fails, and
    // so do seven pixels off by 9.
    EXPECT_LE(d.pixels, 6) << after;
  }

  // The rectangle lies at (x, y) in the shape's own coordinates and the shape itself stays at 0. A
  // later setX(20) therefore shifts the box by 20 from where it was drawn; it does not place its
  // left edge at 20.
  static ShapePtr box(std::uint32_t color, double x, double y, double w, double h) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(color);
    shape->graphics().drawRect(x, y, w, h);
    shape->graphics().endFill();
    return shape;
  }

  // Members are built in this order and destroyed in reverse: the loop must exist before the stage
  // that is given it, and stagePtr before the reference taken from it.
  Loop loop{Loop::Clock::Manual};
  StagePtr stagePtr = std::make_shared<Stage>(loop, kWidth, kHeight);
  Stage& stage = *stagePtr;
  Renderer kept;
};

TEST_F(RedrawnAreasTest, AFrameDrawsOnlyWhereSomethingChanged) {
  auto still = box(0x3366CC, 100, 10, 40, 40);
  auto moving = box(0xCC3333, 0, 0, 10, 10);
  stage.addChild(still);
  stage.addChild(moving);
  ASSERT_TRUE(kept.render(stage));
  EXPECT_EQ(kept.lastDrawnArea(), (Rectangle{0, 0, kWidth, kHeight})) << "the first frame is whole";

  // The box leaves x 0..10 and arrives at x 20..30. Both places need drawing, the old one to
  // remove the box and the new one to show it, hence the rectangle 0..30 by 0..10 below. The still
  // box starts at x 100, which leaves room for a margin around the change.
  moving->setX(20);
  ASSERT_TRUE(kept.render(stage));
  const Rectangle drawn = kept.lastDrawnArea();
  EXPECT_TRUE(drawn.containsRect({0, 0, 30, 10})) << "where it was and where it is";
  EXPECT_LT(drawn.right(), 100) << "the still box is not drawn again";
  expectAWholeFrame("a move");

  // A change that touches no pixel of the stage draws no frame.
  moving->setY(-500);
  // Leaving the stage is still a visible change, since the place where the box stood has to be
  // painted over. Only the next move, from one spot above the stage to another, touches nothing.
  ASSERT_TRUE(kept.render(stage));
  moving->setX(60);
  const auto frames = kept.redrawCount();
  EXPECT_FALSE(kept.render(stage));
  EXPECT_EQ(kept.redrawCount(), frames);

  // Restacking draws the restacked object's area again.
  moving->setY(20);
  // At (110, 20) the box lies wholly over the still one, which covers x 100..140 and y 10..50.
  // Moving it to index 0 then hides it completely, so a missed restacking would show in the
  // comparison.
  moving->setX(110);
  kept.render(stage);
  stage.setChildIndex(moving, 0);
  ASSERT_TRUE(kept.render(stage));
  EXPECT_TRUE(kept.lastDrawnArea().containsRect({110, 20, 10, 10}));
  expectAWholeFrame("a restacking");
}

// A button's states are not its children: a change inside the state shown, as a guide bubble
// that bobs inside it, still reaches the frame; so does a mask moved by its own ancestors.
TEST_F(RedrawnAreasTest, ChangesInsideButtonStatesAndToMasksThroughTheirAncestorsAreDrawn) {
  auto state = std::make_shared<Sprite>();
  auto bubble = box(0xFFCC33, 0, 0, 20, 10);
  state->addChild(bubble);
  auto button = std::make_shared<SimpleButton>(state);
  button->setX(20);
  stage.addChild(button);
  auto masked = box(0x3366CC, 80, 10, 60, 60);
  auto maskHolder = std::make_shared<Sprite>();
  // The mask covers x 80..100 and y 10..30. Its holder is never added to the stage, so a move of
  // the holder can reach the frame only by way of the object that uses the mask.
  auto mask = box(0, 80, 10, 20, 20);
  maskHolder->addChild(mask);
  masked->setMask(mask);
  stage.addChild(masked);
  kept.render(stage);

  // On the stage the bubble goes from y 0..10 to y 40..50, at x 20..40 because the button stands
  // at 20.
  bubble->setY(40);
  expectAWholeFrame("the bubble moved");
  // The window slides from x 80..100 to x 110..130, so the blue box must vanish from the first
  // stretch and appear in the second.
  maskHolder->setX(30);
  expectAWholeFrame("the mask's holder, off the stage, moved");
}

// A snapped bitmap on a half pixel, crossing the left edge of an area drawn alone.
TEST_F(RedrawnAreasTest, ABitmapOnAHalfPixelLandsWhereAWholeFrameDrawsIt) {
  auto pixels = std::make_shared<BitmapData>(20, 10, false, 0xFF000000);
  pixels->fillRect({10, 0, 10, 10}, 0xFFFFFFFF);
  auto bitmap = std::make_shared<Bitmap>(pixels);
  bitmap->setX(12.5);
  bitmap->setY(20.5);
  stage.addChild(bitmap);
  auto moving = box(0xCC3333, 0, 0, 4, 4);
  moving->setX(24);
  moving->setY(24);
  stage.addChild(moving);
  kept.render(stage);
  // The small box goes from x 24..28 to 26..30, well inside the bitmap's 12.5..32.5, so the area
  // to draw cuts through the bitmap instead of holding all of it.
  moving->setX(26);
  ASSERT_TRUE(kept.render(stage));
  // Guards the premise: if the drawn area took in the bitmap's left edge, the comparison below
  // would pass without trying the case.
  ASSERT_GT(kept.lastDrawnArea().x, 12.5) << "the area starts inside the bitmap";
  expectAWholeFrame("the box moved over the bitmap");
}

// While most of the stage changes at every frame, the renderer stops looking for what changed
// and draws it whole; once the changes are few again, it draws them alone within a second.
TEST_F(RedrawnAreasTest, ACrowdThatStopsLetsFramesDrawInPartAgain) {
  auto crowd = box(0x336699, 0, 0, kWidth, kHeight);
  auto walker = box(0xCC3333, 0, 0, 10, 10);
  stage.addChild(crowd);
  stage.addChild(walker);
  kept.render(stage);
  const Rectangle all{0, 0, kWidth, kHeight};
  for (int frame = 0; frame < 40; ++frame) {
    // The position alternates between 1 and 2 and never returns to the starting 0, so even the
    // first turn is a real change.
    crowd->setX(1 + frame % 2);
    ASSERT_TRUE(kept.render(stage));
    ASSERT_EQ(kept.lastDrawnArea(), all);
  }
  int wholeFrames = 0;
  // Ends as soon as a frame is drawn in part, or after 30 turns. The frame that ends it is counted
  // too, so the limit below asks for a partial frame by the 29th turn at the latest.
  for (int frame = 0; frame < 30 && kept.lastDrawnArea() == all; ++frame) {
    walker->setX(walker->x() + 1);
    kept.render(stage);
    ++wholeFrames;
    // This renders once more with nothing changed, so each turn makes two render calls for one
    // step of the walker.
    expectAWholeFrame("frame " + std::to_string(frame) + " of the walker alone");
  }
  EXPECT_NE(kept.lastDrawnArea(), all);
  EXPECT_LT(wholeFrames, 30);
}

// A tree of containers with shapes, bitmaps and texts, some filtered, masked, blended or
// faded, changed at random one to three times a frame.
class RandomChangesTest : public RedrawnAreasTest, public testing::WithParamInterface<unsigned> {};

TEST_P(RandomChangesTest, APartlyDrawnFrameEqualsAWholeOne) {
  // The seed fixes the sequence for one build only. The standard leaves the distributions'
  // algorithms open, and the order in which arguments are evaluated as well, so another compiler
  // or library may grow a different tree from the same seed.
  std::mt19937 random(GetParam());
  auto between = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
  // Gives an index from 0 to n - 1. n must be at least 1, as 0 - 1 would wrap to a huge bound; the
  // lists picked from below are never empty.
  auto pick = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const std::uint32_t colors[] = {0xFF0000, 0x00AA00, 0x2244FF, 0xFFFF00, 0x000000, 0xFFFFFF};
  auto color = [&] { return colors[pick(std::size(colors))]; };

  std::vector<SpritePtr> containers;
  std::vector<DisplayObjectPtr> objects;
  auto randomShape = [&]() -> DisplayObjectPtr {
    auto shape = std::make_shared<Shape>();
    auto& g = shape->graphics();
    if (chance(0.3)) g.lineStyle(between(0, 3), color());
    g.beginFill(color(), between(0.3, 1));
    if (chance(0.5))
      g.drawRect(between(-10, 10), between(-10, 10), between(2, 40), between(2, 30));
    else
      g.drawCircle(0, 0, between(2, 15));
    g.endFill();
    return shape;
  };
  auto randomLeaf = [&]() -> DisplayObjectPtr {
    // One leaf in six is a bitmap, one in six a text field, and the other four numbers, 2 to 5,
    // give a shape.
    const int kind = static_cast<int>(pick(6));
    if (kind == 0) {
      // Half-transparent pixels, with some colour bits set in every case: 0x80FF8800 | 0x2244FF
      // gives 0x80FFCCFF.
      auto data = std::make_shared<BitmapData>(12, 9, true, 0x80FF8800 | color());
      auto bitmap = std::make_shared<Bitmap>(data);
      bitmap->setSmoothing(chance(0.5));
      return bitmap;
    }
    if (kind == 1) {
      auto field = std::make_shared<TextField>();
      field->setText(chance(0.5) ? "ab" : "xyz");
      field->setTextColor(color());
      return field;
    }
    return randomShape();
  };
  auto place = [&](const DisplayObjectPtr& object) {
    object->setX(between(-20, kWidth));
    object->setY(between(-20, kHeight));
    if (chance(0.2)) object->setRotation(between(-90, 90));
    if (chance(0.2)) object->setScaleX(between(0.5, 2));
    if (chance(0.2)) object->setAlpha(between(0, 1));
  };
  // The fourth pick returns an empty list, which is how the "filter" change also takes filters off
  // an object.
  auto filtersOf = [&]() -> std::vector<BitmapFilterPtr> {
    switch (pick(4)) {
      case 0:
        return {std::make_shared<GlowFilter>(color(), 1, between(2, 8), between(2, 8))};
      case 1:
        return {std::make_shared<BlurFilter>(between(1, 6), between(1, 6), 1 + int(pick(2)))};
      case 2:
        return {std::make_shared<DropShadowFilter>(between(1, 5))};
    }
    return {};
  };
  // The root container is left out of `objects`, so the random changes never pick it as the object
  // to change.
  containers.push_back(std::make_shared<Sprite>());
  stage.addChild(containers[0]);
  for (int i = 0; i < 40; ++i) {
    // Picked before the new sprite joins `containers`, so a sprite cannot become its own parent.
    // The pointer is copied, because push_back may move the vector's elements.
    const auto parent = containers[pick(containers.size())];
    DisplayObjectPtr object;
    if (chance(0.25)) {
      auto sprite = std::make_shared<Sprite>();
      if (chance(0.4)) {
        sprite->graphics().beginFill(color(), 0.5);
        sprite->graphics().drawRect(0, 0, between(5, 30), between(5, 30));
      }
      containers.push_back(sprite);
      object = sprite;
    } else {
      object = randomLeaf();
    }
    place(object);
    if (chance(0.15)) object->setFilters(filtersOf());
    if (chance(0.1)) object->setBlendMode(chance(0.5) ? BlendMode::Multiply : BlendMode::Screen);
    parent->addChild(object);
    objects.push_back(object);
  }

  // Whether `to` can take `o` as a child: not o itself nor one of o's descendants.
  auto canHold = [](const SpritePtr& to, const DisplayObjectPtr& o) {
    // The cast gives null for an object that holds no children; such an object can go anywhere, as
    // it cannot have `to` below it.
    const auto* c = dynamic_cast<const DisplayObjectContainer*>(o.get());
    return to != o && !(c && c->contains(to));
  };
  // The name goes into the failure message. The functions capture the test's locals by reference,
  // so a Change must not outlive the test body.
  struct Change {
    const char* name;
    std::function<void(const DisplayObjectPtr&)> apply;
  };
  // A seed's meaning depends on this list: adding, removing or reordering an entry, or drawing one
  // more random number in it, alters everything a seed does afterwards.
  const std::vector<Change> changes = {
      {"move", [&](const DisplayObjectPtr& o) { o->setX(o->x() + between(-30, 30)); }},
      {"rotate", [&](const DisplayObjectPtr& o) { o->setRotation(between(-180, 180)); }},
      {"fade", [&](const DisplayObjectPtr& o) { o->setAlpha(between(0, 1)); }},
      {"show or hide", [&](const DisplayObjectPtr& o) { o->setVisible(!o->visible()); }},
      {"filter", [&](const DisplayObjectPtr& o) { o->setFilters(filtersOf()); }},
      {"recolour",
       [&](const DisplayObjectPtr& o) {
         // Shapes, texts and bitmaps each get new content by their own means; an object of another
         // kind is left as it is.
         if (auto shape = std::dynamic_pointer_cast<Shape>(o)) {
           shape->graphics().clear();
           shape->graphics().beginFill(color());
           shape->graphics().drawRect(0, 0, between(2, 40), between(2, 40));
         } else if (auto field = std::dynamic_pointer_cast<TextField>(o)) {
           field->setText(field->text() + "w");
         } else if (auto bitmap = std::dynamic_pointer_cast<Bitmap>(o)) {
           // The new pixels measure 8 by 14 where the first ones were 12 by 9, so the object's
           // bounds change along with its colour.
           bitmap->setBitmapData(std::make_shared<BitmapData>(8, 14, true, 0xFF000000 | color()));
         }
       }},
      {"repaint a bitmap",
       [&](const DisplayObjectPtr& o) {
         // Paints into the pixels the bitmap already shows. No setter of the display object is
         // called, so the renderer has to notice the change from the data itself.
         if (auto bitmap = std::dynamic_pointer_cast<Bitmap>(o))
           bitmap->bitmapData()->fillRect({0, 0, 4, 4}, 0xFF000000 | color());
       }},
      {"restack",
       [&](const DisplayObjectPtr& o) {
         if (auto parent = o->parent()) parent->setChildIndex(o, int(pick(parent->numChildren())));
       }},
      {"take off or put back",
       [&](const DisplayObjectPtr& o) {
         // An object taken off stays alive through `objects` and may return later under any
         // container that is neither itself nor below it. That container may be off the stage too,
         // and then nothing becomes visible.
         if (auto parent = o->parent()) {
           if (o != containers[0]) parent->removeChild(o);
         } else if (const auto to = containers[pick(containers.size())]; canHold(to, o)) {
           to->addChild(o);
         }
       }},
      {"move to another parent",
       [&](const DisplayObjectPtr& o) {
         const auto to = containers[pick(containers.size())];
         if (o != containers[0] && canHold(to, o)) to->addChild(o);
       }},
      {"mask",
       [&](const DisplayObjectPtr& o) {
         // Works as a switch. Unsetting the mask leaves the mask's box in the parent, so it stays
         // in the tree as an ordinary child; being absent from `objects`, it is never picked for a
         // change itself.
         if (o->mask()) {
           o->setMask(nullptr);
         } else if (auto parent = o->parent()) {
           auto mask = box(0, o->x() + between(-10, 10), o->y() + between(-10, 10), 20, 15);
           parent->addChild(mask);
           o->setMask(mask);
         }
       }},
      {"move its mask",
       [&](const DisplayObjectPtr& o) {
         if (auto mask = o->mask()) mask->setY(mask->y() + between(-10, 10));
       }},
  };

  int partial = 0;
  for (int step = 0; step < 300; ++step) {
    std::string done;
    // One to three changes go into one frame, and they may fall on the same object.
    for (int n = 1 + int(pick(3)); n > 0; --n) {
      const auto& object = objects[pick(objects.size())];
      const Change& change = changes[pick(changes.size())];
      change.apply(object);
      done += std::string(change.name) + " ";
    }
    expectAWholeFrame("step " + std::to_string(step) + " after " + done);
    // The expectations in the helper do not stop the test. Returning here keeps the report to the
    // first bad step, since later frames are drawn over the wrong one.
    if (HasFailure()) return;
    if (kept.lastDrawnArea() != Rectangle{0, 0, kWidth, kHeight}) ++partial;
  }
  // Without this a renderer that always drew the whole stage would pass. More than 60 of the 300
  // frames must be partial.
  EXPECT_GT(partial, 60) << "many frames draw a part of the stage";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomChangesTest, testing::Values(3u, 7u, 20u, 53u));

}  // namespace
