/*
 * Checks what display objects report about themselves and how they pass changes and events along.
 * The geometry tests draw simple shapes, place them with transforms and compare sizes, points and
 * hits with values worked out by hand. The filter and revision tests compare counters taken before
 * and after a change, to show which changes reach the parent and the stage. The dispatch tests
 * share a chain of three sprites that logs the listeners as they run, so the order of a whole walk
 * is compared at once.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

// The x and y go into the drawing and not into the sprite's position, so the registration point
// stays at the parent's origin until a test moves it.
SpritePtr box(double x, double y, double w, double h) {
  auto s = std::make_shared<Sprite>();
  s->graphics().beginFill(0);
  s->graphics().drawRect(x, y, w, h);
  s->graphics().endFill();
  return s;
}

TEST(DisplayObjectBounds, CountsHiddenChildrenFractionsAndSkipsEmptyBitmaps) {
  auto root = std::make_shared<Sprite>();
  root->addChild(box(0, 0, 40, 20));
  auto hidden = box(30, 10, 15.5, 26);
  hidden->setVisible(false);
  root->addChild(hidden);
  root->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(0, 0)));
  auto far = std::make_shared<Bitmap>();  // no bitmap at all
  far->setX(500);
  root->addChild(far);

  // The hidden box sets both sizes: it reaches 30 + 15.5 = 45.5 across and 10 + 26 = 36 down, past
  // the 40 by 20 one. If the bitmap at x 500 counted even as an empty point, the width would be at
  // least 500.
  EXPECT_DOUBLE_EQ(root->width(), 45.5);
  EXPECT_DOUBLE_EQ(root->height(), 36);
}

TEST(DisplayObjectBounds, FollowTransformsAndTargetSpace) {
  auto root = std::make_shared<Sprite>();
  auto child = box(0, 0, 10, 20);
  child->setX(5);
  child->setScaleX(2);
  child->setRotation(90);
  root->addChild(child);
  root->setX(100);

  // Scaling makes the box 20 by 20, the quarter turn maps (x, y) to (-y, x) and so puts it between
  // -20 and 0 across, and the offset of 5 moves its left edge to -15.
  const Rectangle inRoot = child->getBounds(root.get());
  EXPECT_NEAR(inRoot.x, -15, 1e-9);
  EXPECT_NEAR(inRoot.width, 20, 1e-9);
  EXPECT_NEAR(inRoot.height, 20, 1e-9);
  // A null target asks for global coordinates, so the root's own offset of 100 is added: -15 + 100
  // = 85.
  EXPECT_NEAR(child->getBounds(nullptr).x, 85, 1e-9);
  EXPECT_NEAR(child->width(), 20, 1e-9);

  // Nothing drawn: an empty rectangle at the registration point.
  auto empty = std::make_shared<Sprite>();
  empty->setX(7);
  root->addChild(empty);
  EXPECT_EQ(empty->getBounds(root.get()), (Rectangle{7, 0, 0, 0}));
}

TEST(DisplayObjectBounds, StrokesWidenGetBoundsButNotGetRect) {
  auto shape = std::make_shared<Shape>();
  shape->graphics().lineStyle(4, 0xFF0000);
  shape->graphics().beginFill(0);
  shape->graphics().drawRect(0, 0, 100, 45);
  // A stroke lies half on each side of the outline, so a thickness of 4 adds 2 all round: 100 by
  // 45 becomes 104 by 49, starting at -2.
  EXPECT_EQ(shape->getBounds(shape.get()), (Rectangle{-2, -2, 104, 49}));
  EXPECT_EQ(shape->getRect(shape.get()), (Rectangle{0, 0, 100, 45}));
}

TEST(DisplayObjectSize, WritingWidthAndHeightScalesToMatch) {
  // expectScale is newWidth over the unscaled rectW. In the second case 10 / 20 gives 0.5 whatever
  // the scale of 3 was before, and a rectangle that starts at -10 changes nothing, since just its
  // size counts.
  struct Case {
    double rectX, rectW, scaleBefore, newWidth, expectScale;
  };
  const Case cases[] = {
      {0, 50, 1, 100, 2},
      {-10, 20, 3, 10, 0.5},  // the old scale does not matter
      {5, 40, 1, 0, 0},
  };
  for (const Case& c : cases) {
    auto s = box(c.rectX, 0, c.rectW, 10);
    s->setScaleX(c.scaleBefore);
    s->setWidth(c.newWidth);
    EXPECT_DOUBLE_EQ(s->scaleX(), c.expectScale) << c.rectW << " -> " << c.newWidth;
    // Reading the width back also covers 0, where the scale has become 0 as well.
    EXPECT_DOUBLE_EQ(s->width(), c.newWidth);
  }
  auto s = box(0, 0, 10, 8);
  s->setHeight(2);
  EXPECT_DOUBLE_EQ(s->scaleY(), 0.25);

  auto nothing = std::make_shared<Sprite>();
  nothing->setWidth(100);  // no bounds to scale: left alone
  EXPECT_DOUBLE_EQ(nothing->scaleX(), 1);
}

TEST(DisplayObjectCoordinates, LocalAndGlobalRoundTrip) {
  auto outer = std::make_shared<Sprite>();
  auto inner = std::make_shared<Sprite>();
  outer->addChild(inner);
  outer->setX(10);
  outer->setScaleX(2);
  inner->setY(5);
  inner->setRotation(90);
  // Transforms apply from the inside out: (1, 0) turns to (0, 1), inner's offset makes it (0, 6),
  // and outer doubles x, still 0, and adds 10, giving (10, 6).
  const Point g = inner->localToGlobal({1, 0});
  EXPECT_NEAR(g.x, 10, 1e-9);
  EXPECT_NEAR(g.y, 6, 1e-9);
  const Point back = inner->globalToLocal(g);
  EXPECT_NEAR(back.x, 1, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
  EXPECT_DOUBLE_EQ(outer->rotation(), 0);
  // The angle is reported as the equal turn nearer to zero: 270 - 360 = -90.
  inner->setRotation(270);
  EXPECT_DOUBLE_EQ(inner->rotation(), -90);
}

TEST(DisplayObjectCoordinates, HitTestPointAndPointerPosition) {
  Loop loop(Loop::Clock::Manual);
  auto stage = std::make_shared<Stage>(loop);
  auto disc = std::make_shared<Sprite>();
  disc->graphics().beginFill(0);
  disc->graphics().drawCircle(0, 0, 10);
  disc->setX(100);
  disc->setScaleY(2);
  stage->addChild(disc);
  // bounds is the answer for the bounding box, shape the one for the drawn outline, which the
  // third argument of hitTestPoint asks for.
  struct Case {
    double x, y;
    bool bounds, shape;
  };
  // The stretched disc spans 90 to 110 across and -20 to 20 down. The point (92, -17) is (-8,
  // -8.5) in the disc's own space, and 64 + 72.25 is more than the squared radius of 100, so it
  // lies in a corner of the box outside the outline.
  const Case cases[] = {
      {100, 0, true, true}, {92, -17, true, false}, {100, 19, true, true}, {100, 21, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(disc->hitTestPoint(c.x, c.y), c.bounds) << c.x << "," << c.y;
    EXPECT_EQ(disc->hitTestPoint(c.x, c.y, true), c.shape) << c.x << "," << c.y;
  }
  // The pointer is 10 right of and 10 below the disc's origin. The vertical scale of 2 halves the
  // second distance in the disc's own space, so mouseY is 5.
  stage->input().pointerMove(110, 10);
  EXPECT_DOUBLE_EQ(disc->mouseX(), 10);
  EXPECT_DOUBLE_EQ(disc->mouseY(), 5);
  EXPECT_DOUBLE_EQ(stage->mouseX(), 110);
}

TEST(DisplayObjectFilters, AreCopiedOnWrite) {
  auto a = std::make_shared<Sprite>();
  auto glow = std::make_shared<GlowFilter>(0x000000, 1, 2, 2, 5);
  a->setFilters({glow});
  // Changing the caller's filter after the call must not reach the copy the sprite holds, which
  // keeps its strength of 5.
  glow->strength = 99;
  ASSERT_EQ(a->filters().size(), 1u);
  EXPECT_DOUBLE_EQ(std::static_pointer_cast<GlowFilter>(a->filters()[0])->strength, 5);

  auto b = std::make_shared<Sprite>();
  b->setFilters(a->filters());
  // Handing one object's filters to another copies them again, so the two never share a filter and
  // clearing a leaves b with its own.
  EXPECT_NE(b->filters()[0], a->filters()[0]);
  a->setFilters({});
  EXPECT_TRUE(a->filters().empty());
  EXPECT_EQ(b->filters().size(), 1u);
}

// Filters with the settings held keep the held copies and change nothing drawn; any setting
// of any kind, another kind, or another count is a change.
TEST(DisplayObjectFilters, TheSameSettingsAgainChangeNothing) {
  Loop loop(Loop::Clock::Manual);
  auto stage = std::make_shared<Stage>(loop);
  auto parent = std::make_shared<Sprite>();
  auto s = box(0, 0, 10, 10);
  parent->addChild(s);
  stage->addChild(parent);
  // These lambdas make new filters at each call, so equal pointers later on can only mean that the
  // sprite kept the copies it had.
  const auto glow = [] { return std::make_shared<GlowFilter>(0x000000, 1, 2, 2, 4, 1); };
  const auto shadow = [] { return std::make_shared<DropShadowFilter>(4, 45, 0, 1, 2, 2, 4, 1); };
  const auto blur = [] { return std::make_shared<BlurFilter>(2, 2, 1); };
  ColorMatrixFilter::Values grey = ColorMatrixFilter::kIdentity;
  grey[0] = 0.3;
  const auto matrix = [&] { return std::make_shared<ColorMatrixFilter>(grey); };
  // The cases below edit entries by position and use static casts, which check nothing at run
  // time, so this order must stay: glow, shadow, blur, matrix.
  const auto all = [&] { return std::vector<BitmapFilterPtr>{glow(), shadow(), blur(), matrix()}; };
  s->setFilters(all());
  struct Case {
    const char* change;
    std::function<std::vector<BitmapFilterPtr>()> filters;
    bool changes;
  };
  const Case cases[] = {
      {"new filters of the same settings", all, false},
      {"the same with a null among them",
       [&] {
         auto list = all();
         // A null must not count as a filter, so this list of five still matches the four that are
         // held.
         list.insert(list.begin() + 1, nullptr);
         return list;
       },
       false},
      {"a glow of another colour",
       [&] {
         auto list = all();
         std::static_pointer_cast<GlowFilter>(list[0])->color = 0xFFFFFF;
         return list;
       },
       true},
      {"a shadow at another angle",
       [&] {
         auto list = all();
         std::static_pointer_cast<DropShadowFilter>(list[1])->angle = 90;
         return list;
       },
       true},
      {"a shadow that hides its object",
       [&] {
         auto list = all();
         std::static_pointer_cast<DropShadowFilter>(list[1])->hideObject = true;
         return list;
       },
       true},
      {"a finer blur",
       [&] {
         auto list = all();
         std::static_pointer_cast<BlurFilter>(list[2])->quality = 2;
         return list;
       },
       true},
      {"another matrix",
       [&] {
         auto list = all();
         std::static_pointer_cast<ColorMatrixFilter>(list[3])->matrix[19] = 10;
         return list;
       },
       true},
      {"a shadow for the glow",
       [&] {
         auto list = all();
         // The count stays at four and just the kind in the first place differs, so comparing
         // lengths alone would miss it.
         list[0] = shadow();
         return list;
       },
       true},
      {"one filter fewer",
       [&] {
         auto list = all();
         list.pop_back();
         return list;
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    // Puts the starting filters back in each round, so that a case is not compared with what the
    // one before it left. The counters are read after this call because it may itself raise them.
    s->setFilters(all());
    const auto held = s->filters();
    const auto above = parent->contentRevision();
    const auto shown = stage->revision();
    s->setFilters(c.filters());
    // Compares pointers and not settings: an unchanged list must keep the very same copies, and a
    // changed one must replace at least one of them.
    EXPECT_EQ(s->filters() != held, c.changes);
    // The change has to show in the parent's content revision and in the stage's revision, or in
    // neither of them.
    EXPECT_EQ(parent->contentRevision() != above, c.changes);
    EXPECT_EQ(stage->revision() != shown, c.changes);
  }
}

TEST(DisplayObjectLife, TheLiveCountFollowsATreeAndItsMaskUntilTheLastOwnerLetsGo) {
  // The count covers the whole process, so the test compares with this starting value and not with
  // zero.
  const std::size_t before = DisplayObject::liveCount();
  auto root = std::make_shared<Sprite>();
  auto child = std::make_shared<Sprite>();
  child->addChild(std::make_shared<Shape>());
  root->addChild(child);
  root->setMask(std::make_shared<Shape>());
  // The four are root, child, the shape inside child, and the mask, which counts though it was
  // never added as a child.
  EXPECT_EQ(DisplayObject::liveCount(), before + 4);
  // Root and its mask go. The local pointer keeps child, and child keeps its shape, so two remain.
  root.reset();
  EXPECT_EQ(DisplayObject::liveCount(), before + 2) << "the child is still held here";
  child.reset();
  EXPECT_EQ(DisplayObject::liveCount(), before);
}

TEST(DisplayObjectRevision, ChangesOnStageBumpTheStage) {
  Loop loop(Loop::Clock::Manual);
  auto stage = std::make_shared<Stage>(loop);
  auto s = std::make_shared<Sprite>();
  const auto offStage = stage->revision();
  // The sprite is not on the stage yet, so this change must leave the stage's revision alone.
  s->setX(3);
  EXPECT_EQ(stage->revision(), offStage);

  stage->addChild(s);
  auto r = stage->revision();
  EXPECT_GT(r, offStage);
  // The bitmap in the last entry is a temporary that no object on the stage shows, yet writing its
  // pixel must still raise the revision.
  const std::vector<std::function<void()>> changes = {
      [&] { s->setAlpha(0.5); },
      [&] { s->graphics().drawCircle(0, 0, 3); },
      [&] { s->addChild(std::make_shared<Shape>()); },
      [&] { s->setFilters({std::make_shared<GlowFilter>()}); },
      [&] { BitmapData(1, 1).setPixel32(0, 0, 0); },  // any bitmap's pixels
  };
  for (const auto& change : changes) {
    change();
    EXPECT_GT(stage->revision(), r);
    // Taking the new value each time makes every change raise the revision by itself, not lean on
    // an earlier one.
    r = stage->revision();
  }
  // The first change above already set the alpha to 0.5.
  s->setAlpha(0.5);  // no change, no bump
  EXPECT_EQ(stage->revision(), r);
}

// --- Event phases

struct Tree {
  SpritePtr top = std::make_shared<Sprite>();
  SpritePtr middle = std::make_shared<Sprite>();
  SpritePtr leaf = std::make_shared<Sprite>();
  std::vector<std::string> log;
  // Links the three in one line, top over middle over leaf, which gives the longest path an event
  // to leaf can take here.
  Tree() {
    top->setName("top");
    middle->setName("middle");
    leaf->setName("leaf");
    top->addChild(middle);
    middle->addChild(leaf);
  }
  // Adds a listener that writes "object:phase/target" to the log. The phase word comes from how
  // the listener was registered and not from the event, so a plain listener on the target itself
  // logs "bubble". The listener holds a pointer to this Tree, so the Tree must stay in place while
  // events run.
  void listen(const SpritePtr& on, bool capture, std::function<void(Event&)> also = {}) {
    on->addEventListener(
        "ping",
        [this, on = on.get(), capture, also](Event& e) {
          const auto* current = dynamic_cast<DisplayObject*>(e.currentTarget());
          const auto* target = dynamic_cast<DisplayObject*>(e.target());
          log.push_back(current->name() + (capture ? ":capture" : ":bubble") + "/" +
                        target->name());
          // Calling an empty std::function throws, and empty is the default here. The line is
          // logged first, so a listener that stops the event still shows up.
          if (also) also(e);
        },
        capture);
  }
};

TEST(DisplayObjectDispatch, CaptureTargetBubbleAndStops) {
  struct Case {
    const char* name;
    std::function<void(Tree&)> setup;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"full walk",
       [](Tree& t) {
         t.listen(t.top, true);
         t.listen(t.middle, true);
         t.listen(t.leaf, true);  // capture listeners on the target do not run
         t.listen(t.leaf, false);
         t.listen(t.middle, false);
         t.listen(t.top, false);
       },
       {"top:capture/leaf", "middle:capture/leaf", "leaf:bubble/leaf", "middle:bubble/leaf",
        "top:bubble/leaf"}},
      {"stopPropagation in the middle lets that object's other listeners run",
       [](Tree& t) {
         t.listen(t.leaf, false);
         // Both listeners on middle log a line, because this stop takes effect between objects and
         // not between the listeners of one object. Top hears nothing.
         t.listen(t.middle, false, [](Event& e) { e.stopPropagation(); });
         t.listen(t.middle, false);
         t.listen(t.top, false);
       },
       {"leaf:bubble/leaf", "middle:bubble/leaf", "middle:bubble/leaf"}},
      {"stopImmediatePropagation ends at once",
       [](Tree& t) {
         // Here the second listener on the same object is cut off too, so one line is all that
         // remains.
         t.listen(t.middle, false, [](Event& e) { e.stopImmediatePropagation(); });
         t.listen(t.middle, false);
         t.listen(t.top, false);
       },
       {"middle:bubble/leaf"}},
      {"listeners on the top only hear both phases",
       [](Tree& t) {
         t.listen(t.top, true);
         t.listen(t.top, false);
       },
       {"top:capture/leaf", "top:bubble/leaf"}},
      {"listeners of another type hear nothing",
       [](Tree& t) {
         for (const auto& object : {t.top, t.middle, t.leaf})
           object->addEventListener("pong", [&t](Event&) { t.log.push_back("pong"); });
       },
       {}},
      {"stopped in capture never reaches the target",
       [](Tree& t) {
         t.listen(t.top, true, [](Event& e) { e.stopPropagation(); });
         t.listen(t.leaf, false);
       },
       {"top:capture/leaf"}},
  };
  for (const Case& c : cases) {
    // A new tree for each case keeps listeners and log lines from carrying over.
    Tree t;
    c.setup(t);
    Event ping("ping", true);
    t.leaf->dispatchEvent(ping);
    EXPECT_EQ(t.log, c.expected) << c.name;
    // The event must come back with no current target and no phase, also in the cases where a
    // listener stopped it early.
    EXPECT_EQ(ping.currentTarget(), nullptr);
    EXPECT_EQ(ping.eventPhase(), EventPhase::None);
  }
}

// An event that does not bubble still goes through the capture phase, so top hears it on the way
// down and its plain listener stays silent.
TEST(DisplayObjectDispatch, NonBubblingEventStopsAtTarget) {
  Tree t;
  t.listen(t.top, true);
  t.listen(t.leaf, false);
  t.listen(t.top, false);
  Event ping("ping", false);
  t.leaf->dispatchEvent(ping);
  EXPECT_EQ(t.log, (std::vector<std::string>{"top:capture/leaf", "leaf:bubble/leaf"}));
}

TEST(DisplayObjectDispatch, ChainIsFrozenWhenAListenerRemovesTheTarget) {
  Tree t;
  t.listen(t.leaf, false, [&t](Event&) {
    // The listener takes the path apart while the event is on it. Middle and top must still hear
    // the event, so the path has to be fixed before the first listener runs. The Tree's own
    // pointers keep the removed sprites alive.
    t.middle->removeChild(t.leaf);
    t.top->removeChild(t.middle);
  });
  t.listen(t.middle, false);
  t.listen(t.top, false);
  Event ping("ping", true);
  t.leaf->dispatchEvent(ping);
  EXPECT_EQ(t.log, (std::vector<std::string>{"leaf:bubble/leaf", "middle:bubble/leaf",
                                             "top:bubble/leaf"}));
  EXPECT_EQ(t.leaf->parent(), nullptr);
}

TEST(DisplayObjectDispatch, ListenerRemovedDuringDispatchDoesNotRun) {
  Tree t;
  // Declared first because the leaf's listener captures it by reference, while the id is not known
  // until the next listener is added. It holds the real id by the time the event is dispatched.
  ListenerId later = 0;
  t.listen(t.leaf, false, [&](Event&) { t.top->removeEventListener(later); });
  later = t.top->addEventListener("ping", [&](Event&) { t.log.push_back("removed one ran"); });
  // Shows that top is still visited and that just the removed listener is missing.
  t.listen(t.top, false);
  Event ping("ping", true);
  t.leaf->dispatchEvent(ping);
  EXPECT_EQ(t.log, (std::vector<std::string>{"leaf:bubble/leaf", "top:bubble/leaf"}));
}

TEST(DisplayObjectDispatch, ListenersKeepPriorityThenRegistrationOrder) {
  Tree t;
  std::vector<int> order;
  t.top->addEventListener("ping", [&](Event&) { order.push_back(1); });
  t.top->addEventListener(
      "ping", [&](Event&) { order.push_back(2); }, false, 5);
  t.top->addEventListener("ping", [&](Event&) { order.push_back(3); });
  t.leaf->dispatchEvent(Event("ping", true));
  // The second listener has priority 5 and runs first. The other two have the default priority and
  // keep the order in which they were added.
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

}  // namespace
}  // namespace platform
