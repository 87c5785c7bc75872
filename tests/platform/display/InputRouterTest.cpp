/*
 * Drives simulated pointer, wheel, key and text input through a stage's router and checks which
 * object is hit and which events arrive in which order. The fixture holds a manually clocked loop,
 * a stage built on it and a reference to that stage's router. Tests add named sprites, attach
 * recording listeners, feed input at stage coordinates, then compare the shared log or the
 * object's state. Time moves only when a test advances the loop, so the click timing is exact.
 * Drag, focus and button tests depend on the router remembering the last pointer position, the
 * pressed object and the focus between calls.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Loop.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/InputRouter.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"

namespace platform {
namespace {

// The rectangle is drawn at x, y inside the sprite's own space and the sprite's position is left
// alone, so a test that needs an offset object calls setX afterwards. With alpha 0 the fill is
// invisible but still there to be hit.
SpritePtr panel(const std::string& name, double x, double y, double w, double h, double alpha = 1) {
  auto s = std::make_shared<Sprite>();
  s->setName(name);
  s->graphics().beginFill(0x000000, alpha);
  s->graphics().drawRect(x, y, w, h);
  s->graphics().endFill();
  return s;
}

// The cast also yields null for a null pointer, so a missing target and a dispatcher that is no
// display object both read "?".
std::string nameOf(EventDispatcher* d) {
  auto* o = dynamic_cast<DisplayObject*>(d);
  return o ? o->name() : "?";
}

// A focusable object, as an editable text field is.
class Editable : public Sprite {
 public:
  bool takesFocusOnPress() const override { return true; }
};

// Members initialise in declaration order: the stage needs the loop, and the input reference needs
// the stage, so the order must stay as it is.
class InputRouterTest : public ::testing::Test {
 protected:
  Loop loop{Loop::Clock::Manual};
  StagePtr stage = std::make_shared<Stage>(loop);
  InputRouter& input = stage->input();
  std::vector<std::string> log;

  // An entry reads "listener type <target>", so "outer mouseOut <first>" is an event of first
  // heard by outer while bubbling. The object is captured as a raw pointer because it holds the
  // listener itself; a shared pointer there would keep it alive in a cycle. The type strings are
  // kept as pointers and must outlive the listeners, as the event constants do.
  void record(const DisplayObjectPtr& on, const std::vector<const char*>& types) {
    for (const char* type : types) {
      on->addEventListener(type, [this, on = on.get(), type](Event& e) {
        log.push_back(on->name() + " " + type + " <" + nameOf(e.target()) + ">");
      });
    }
  }
  std::string targetName(double x, double y) { return input.targetAt(x, y)->name(); }
};

TEST_F(InputRouterTest, HitTestingPicksTheRightTarget) {
  auto back = panel("back", 0, 0, 100, 100, 0);  // alpha 0 still takes taps
  auto layer = std::make_shared<Sprite>();
  layer->setName("layer");
  layer->graphics().beginFill(0);
  layer->graphics().drawRect(0, 0, 100, 100);  // the layer's own drawing lets taps through
  layer->setMouseEnabled(false);
  auto item = panel("item", 10, 10, 20, 20);
  layer->addChild(item);
  auto shapeOnly = std::make_shared<Shape>();
  shapeOnly->graphics().beginFill(0);
  shapeOnly->graphics().drawRect(50, 50, 10, 10);
  layer->addChild(shapeOnly);  // a shape in a disabled layer: through as well
  auto button = panel("button", 70, 0, 20, 20);
  button->setMouseChildren(false);
  auto label = panel("label", 70, 0, 10, 10);
  button->addChild(label);
  auto hidden = panel("hidden", 0, 80, 20, 20);
  hidden->setVisible(false);
  auto holder = std::make_shared<Sprite>();
  holder->setName("holder");
  auto deco = std::make_shared<Shape>();
  deco->graphics().beginFill(0);
  deco->graphics().drawRect(0, 90, 5, 5);
  holder->addChild(deco);  // a shape hit makes its container the target
  // Later children lie on top. With back at the bottom, each object that lets a point through
  // shows up as a hit on back.
  for (const auto& o : std::vector<DisplayObjectPtr>{back, layer, button, hidden, holder}) {
    stage->addChild(o);
  }

  // Traced examples: (72, 2) lies on label, but its parent has mouse children off, so button is
  // the target; (10, 85) lies on the invisible panel and falls to back; (300, 300) is outside
  // everything and gives the stage itself.
  struct Case {
    double x, y;
    const char* target;
  };
  const Case cases[] = {
      {15, 15, "item"},   {40, 40, "back"}, {55, 55, "back"},  {72, 2, "button"},
      {85, 15, "button"}, {10, 85, "back"}, {2, 92, "holder"}, {300, 300, "stage"},
  };
  for (const Case& c : cases) EXPECT_EQ(targetName(c.x, c.y), c.target) << c.x << "," << c.y;

  button->setMouseEnabled(false);  // and no children either: fully transparent
  EXPECT_EQ(targetName(72, 2), "back");
}

// The mask lies above the content, yet (10, 10) gives content: a mask is no target of its own.
// (70, 70) is inside the content's square but outside the 50 by 50 mask, so the hit falls through
// to the stage.
TEST_F(InputRouterTest, MasksAreSkippedAndClipHits) {
  auto content = panel("content", 0, 0, 100, 100);
  auto mask = panel("mask", 0, 0, 50, 50);
  stage->addChild(content);
  stage->addChild(mask);
  content->setMask(mask);
  EXPECT_EQ(targetName(10, 10), "content");
  EXPECT_EQ(targetName(70, 70), "stage");
}

TEST_F(InputRouterTest, ClickNeedsPressAndReleaseOnOneTarget) {
  auto a = panel("a", 0, 0, 10, 10);
  auto b = panel("b", 20, 0, 10, 10);
  stage->addChild(a);
  stage->addChild(b);
  // Listening on the stage puts the bubbled events of both panels into one log, which makes their
  // relative order visible.
  record(stage, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});

  // Pressed on a and released on b: both get their own event, but no click follows.
  input.pointerDown(5, 5);
  input.pointerUp(25, 5);
  input.pointerDown(25, 5);
  // The release is one pixel away from the press in both directions; a click needs the same
  // target, not the same point.
  input.pointerUp(26, 6);
  EXPECT_EQ(log, (std::vector<std::string>{"stage mouseDown <a>", "stage mouseUp <b>",
                                           "stage mouseDown <b>", "stage mouseUp <b>",
                                           "stage click <b>"}));
}

TEST_F(InputRouterTest, DoubleClickReplacesTheSecondClickWhenEnabled) {
  auto a = panel("a", 0, 0, 10, 10);
  stage->addChild(a);
  record(a, {MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK});
  auto tap = [&] {
    input.pointerDown(5, 5);
    input.pointerUp(5, 5);
  };
  tap();
  tap();  // not enabled: two clicks
  a->setDoubleClickEnabled(true);
  // A full doubleClickMs since the last tap is already too long to pair with it, so the next tap
  // is a plain click.
  loop.advance(InputRouter::doubleClickMs);
  tap();
  // The second tap comes 100 ms after the first, inside the window, and gives doubleClick in place
  // of click.
  loop.advance(100);
  tap();
  loop.advance(InputRouter::doubleClickMs);
  tap();
  EXPECT_EQ(log, (std::vector<std::string>{"a click <a>", "a click <a>", "a click <a>",
                                           "a doubleClick <a>", "a click <a>"}));
}

// Roll events go to one object each and do not bubble, while over and out go to the hovered object
// and bubble. On entry the rolls come first, outermost object first; on leaving, the bubbling out
// comes first and the rolls follow from the innermost outwards.
TEST_F(InputRouterTest, OverOutBubbleWhileRollsGoToEachObjectEnteredOrLeft) {
  auto outer = panel("outer", 0, 0, 100, 100);
  auto first = panel("first", 0, 0, 10, 10);
  auto second = panel("second", 50, 0, 10, 10);
  outer->addChild(first);
  outer->addChild(second);
  stage->addChild(outer);
  const std::vector<const char*> types = {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT,
                                          MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT};
  record(outer, types);
  record(first, types);
  record(second, types);

  input.pointerMove(5, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"outer rollOver <outer>", "first rollOver <first>",
                                           "first mouseOver <first>", "outer mouseOver <first>"}));
  log.clear();
  input.pointerMove(55, 5);  // from one child to its sibling: the outer one is not left
  EXPECT_EQ(log,
            (std::vector<std::string>{"first mouseOut <first>", "outer mouseOut <first>",
                                      "first rollOut <first>", "second rollOver <second>",
                                      "second mouseOver <second>", "outer mouseOver <second>"}));
  log.clear();
  // Leaving the window acts like moving to nowhere: the whole hovered chain is left, outer
  // included.
  input.pointerLeave();
  EXPECT_EQ(log, (std::vector<std::string>{"second mouseOut <second>", "outer mouseOut <second>",
                                           "second rollOut <second>", "outer rollOut <outer>"}));
  log.clear();
  input.pointerMove(5, 5);
  outer->removeChild(first);  // the hovered object leaves the stage: no out for it
  input.pointerMove(500, 5);
  EXPECT_EQ(log.back(), "outer rollOut <outer>");
  // The log still holds the entry at (5, 5), but that only adds over events, so a count of zero
  // means that first heard no out after its removal.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.starts_with("first mouseOut"); }),
            0);
}

// The stage is an ancestor of the target, so it hears one click twice: in phase 1 (capture) and in
// phase 3 (bubble).
TEST_F(InputRouterTest, StageHearsTapsInCaptureAndBubble) {
  auto a = panel("a", 0, 0, 10, 10);
  stage->addChild(a);
  std::vector<std::string> phases;
  for (bool capture : {true, false}) {
    stage->addEventListener(
        MouseEvent::CLICK,
        [&phases](Event& e) { phases.push_back(std::to_string(int(e.eventPhase()))); }, capture);
  }
  // After the dispatch the pointer is only compared with null; the coordinates are read from the
  // copy taken inside the listener, when the event is certain to exist.
  MouseEvent* seen = nullptr;
  MouseEvent copy(MouseEvent::CLICK);
  a->addEventListener(MouseEvent::CLICK, [&](Event& e) {
    seen = dynamic_cast<MouseEvent*>(&e);
    if (seen) copy = *seen;
  });
  // With the sprite moved by 100, stage x 103 becomes local x 3, which tells the two coordinate
  // pairs apart.
  a->setX(100);
  input.pointerDown(103, 4);
  input.pointerUp(103, 4);
  EXPECT_EQ(phases, (std::vector<std::string>{"1", "3"}));
  ASSERT_NE(seen, nullptr);
  EXPECT_DOUBLE_EQ(copy.localX, 3);
  EXPECT_DOUBLE_EQ(copy.stageX, 103);
}

TEST_F(InputRouterTest, DragFollowsThePointerClampedToItsBounds) {
  auto parent = std::make_shared<Sprite>();
  parent->setX(100);
  stage->addChild(parent);
  auto knob = panel("knob", 0, 0, 10, 10);
  knob->setX(10);
  parent->addChild(knob);

  // The knob's left edge is at stage x 110 (parent 100 plus its own 10), so the press grabs it 2
  // pixels in and 3 down.
  input.pointerDown(112, 3);
  // Bounds are in the parent's space; a height of 0 pins y to 0.
  knob->startDrag(false, Rectangle{0, 0, 50, 0});
  EXPECT_TRUE(knob->isDragging());
  struct Case {
    double pointerX, pointerY, x, y;
  };
  // The grab offset is kept: pointer 122 is 22 in the parent, minus 2 gives x 20. Pointer 500
  // would give 398 and is held at 50; pointer 0 would give -102 and is held at 0.
  const Case cases[] = {{122, 40, 20, 0}, {500, 3, 50, 0}, {0, -8, 0, 0}};
  for (const Case& c : cases) {
    input.pointerMove(c.pointerX, c.pointerY);
    EXPECT_DOUBLE_EQ(knob->x(), c.x) << c.pointerX;
    EXPECT_DOUBLE_EQ(knob->y(), c.y) << c.pointerX;
  }
  knob->stopDrag();
  EXPECT_FALSE(knob->isDragging());
  // The move no longer shifts the knob, which stays at the 0 of the last case, but the router
  // still notes the position that the next drag starts from.
  input.pointerMove(140, 3);
  EXPECT_DOUBLE_EQ(knob->x(), 0);

  knob->startDrag(true);  // registration point jumps under the pointer
  // No move follows startDrag: the remembered pointer (140, 3) is used at once, and 140 minus the
  // parent's 100 gives 40.
  EXPECT_DOUBLE_EQ(knob->x(), 40);
  EXPECT_DOUBLE_EQ(knob->y(), 3);
  knob->stopDrag();
}

// The dragged icon travels with the pointer and lies above slot, so it has to be left out of the
// search or it would be its own drop target.
TEST_F(InputRouterTest, DropTargetIsWhatLiesBeneath) {
  auto slot = panel("slot", 0, 0, 50, 50);
  auto icon = panel("icon", 0, 0, 10, 10);
  stage->addChild(slot);
  stage->addChild(icon);
  input.pointerDown(5, 5);
  icon->startDrag(true);
  input.pointerMove(30, 30);
  icon->stopDrag();
  EXPECT_EQ(icon->dropTarget(), slot);
}

TEST_F(InputRouterTest, PressMovesFocusAndKeysGoToTheFocus) {
  auto field = std::make_shared<Editable>();
  field->setName("field");
  field->graphics().beginFill(0);
  field->graphics().drawRect(0, 0, 50, 20);
  auto plain = panel("plain", 100, 0, 50, 20);
  stage->addChild(field);
  stage->addChild(plain);
  record(field, {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT, KeyboardEvent::KEY_DOWN,
                 TextEvent::TEXT_INPUT});
  // The stage listener shows where a key event started: <field> while the field has the focus,
  // <stage> when nothing has.
  record(stage, {KeyboardEvent::KEY_DOWN});

  input.pointerDown(5, 5);
  input.pointerUp(5, 5);
  EXPECT_EQ(stage->focus(), field);
  input.keyDown(Keyboard::ENTER, 13);
  input.textInput("a");
  input.pointerDown(105, 5);  // not focusable: focus goes to none
  input.keyDown(Keyboard::ESCAPE);
  EXPECT_EQ(stage->focus(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"field focusIn <field>", "field keyDown <field>",
                                           "stage keyDown <field>", "field textInput <field>",
                                           "field focusOut <field>", "stage keyDown <stage>"}));

  // A listener of the press may keep the focus where it was.
  stage->setFocus(field);
  // The press at (105, 5) lands on plain, which by itself clears the focus as in the earlier
  // press; here the listener's choice has to win.
  stage->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { stage->setFocus(field); });
  input.pointerDown(105, 5);
  EXPECT_EQ(stage->focus(), field);

  stage->removeChild(field);  // the focus leaves with it
  EXPECT_EQ(stage->focus(), nullptr);

  // With no focus the key goes to the stage, where this listener cancels it; keyDown reports the
  // cancelled default by returning false.
  stage->addEventListener(KeyboardEvent::KEY_DOWN, [](Event& e) { e.preventDefault(); });
  EXPECT_FALSE(input.keyDown(Keyboard::ESCAPE));
}

// The press is remembered while the pointer is away: moving off shows Up, coming back shows Down
// again, and the release there still counts as one click. The steps build on each other, so their
// order matters.
TEST_F(InputRouterTest, ButtonStatesFollowThePointer) {
  auto up = panel("up", 0, 0, 20, 20);
  auto over = panel("over", 0, 0, 20, 20);
  auto down = panel("down", 0, 0, 20, 20);
  auto button = std::make_shared<SimpleButton>(up, over, down, up);
  button->setName("button");
  stage->addChild(button);
  record(button, {MouseEvent::CLICK});

  using S = SimpleButton::State;
  input.pointerMove(5, 5);
  EXPECT_EQ(button->state(), S::Over);
  EXPECT_TRUE(input.handCursor());
  input.pointerDown(5, 5);
  EXPECT_EQ(button->state(), S::Down);
  EXPECT_EQ(button->currentState(), down);
  input.pointerMove(50, 50);
  EXPECT_EQ(button->state(), S::Up);
  input.pointerMove(5, 5);
  EXPECT_EQ(button->state(), S::Down);
  input.pointerUp(5, 5);
  EXPECT_EQ(button->state(), S::Over);
  EXPECT_EQ(log, (std::vector<std::string>{"button click <button>"}));
  EXPECT_DOUBLE_EQ(button->width(), 20);
}

TEST_F(InputRouterTest, WheelCarriesItsDelta) {
  auto list = panel("list", 0, 0, 50, 50);
  stage->addChild(list);
  int delta = 0;
  list->addEventListener(MouseEvent::MOUSE_WHEEL,
                         [&](Event& e) { delta = dynamic_cast<MouseEvent&>(e).delta; });
  // The wheel call carries no coordinates, so this move decides which object receives it.
  input.pointerMove(10, 10);
  input.wheel(-3);
  EXPECT_EQ(delta, -3);
}

}  // namespace
}  // namespace platform
