/*
 * Builds small trees of sprites by hand and checks what the display list promises about them:
 * child order, parent links, refused calls, stage events, roots and point queries. Sprites carry
 * short names, so a child order, an event log or a query result can be compared as plain text.
 * Tests that need a stage make a Loop with a manual clock and declare it ahead of the stage, so
 * that it is destroyed after it.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

SpritePtr named(const std::string& name) {
  auto s = std::make_shared<Sprite>();
  s->setName(name);
  return s;
}

// Joins the child names from index 0, the bottom, upwards without a separator, so children c, a
// and b read as "cab".
std::string names(const DisplayObjectContainer& c) {
  std::string out;
  for (const auto& child : c.children()) out += child->name();
  return out;
}

// Copies the message out while the exception is still alive. A throw of a type not derived from
// std::exception passes through to the test.
template <class Fn>
std::string errorOf(Fn fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(DisplayObjectContainer, OrdersChildrenAndMovesThem) {
  auto box = std::make_shared<Sprite>();
  auto a = named("a"), b = named("b"), c = named("c");
  box->addChild(a);
  box->addChild(b);
  box->addChildAt(c, 0);
  EXPECT_EQ(names(*box), "cab");
  box->addChild(c);  // already a child: to the top
  EXPECT_EQ(names(*box), "abc");
  // c goes from index 2 back to 0, giving "cab". Swapping a and b then gives "cba", which puts a
  // at index 2 for the check below.
  box->setChildIndex(c, 0);
  box->swapChildren(a, b);
  EXPECT_EQ(names(*box), "cba");
  EXPECT_EQ(box->getChildByName("b"), b);
  // An unknown name is an ordinary answer, while asking for the index of an object that is not a
  // child throws.
  EXPECT_EQ(box->getChildByName("zz"), nullptr);
  EXPECT_EQ(box->getChildIndex(a), 2);

  auto other = std::make_shared<Sprite>();
  other->addChild(b);  // taken from its old parent
  EXPECT_EQ(names(*box), "ca");
  EXPECT_EQ(b->parent(), other);
  EXPECT_TRUE(other->contains(b));
  EXPECT_FALSE(box->contains(b));
  // contains counts the container itself, though it is not its own child.
  EXPECT_TRUE(box->contains(box));

  box->addChild(named("d"));
  box->addChild(named("e"));
  // Both ends of the range are included: of "cade" the indices 1 and 2 go, leaving "ce".
  box->removeChildren(1, 2);
  EXPECT_EQ(names(*box), "ce");
  box->removeChildren();
  EXPECT_EQ(box->numChildren(), 0);
  EXPECT_EQ(a->parent(), nullptr);
}

TEST(DisplayObjectContainer, ProgrammingErrorsThrowFixedMessages) {
  auto box = std::make_shared<Sprite>();
  auto inner = named("inner");
  box->addChild(inner);
  auto stranger = named("stranger");
  const std::string bounds = "The supplied index is out of bounds.";
  const std::string notChild = "The supplied DisplayObject must be a child of the caller.";
  struct Case {
    const char* name;
    std::function<void()> call;
    std::string message;
  };
  // The box holds one child, so 0 is its last index and 1 is already too far for getChildAt and
  // setChildIndex. The cases share the box, so a call that changed it before throwing would
  // disturb the ones after it.
  const std::vector<Case> cases = {
      {"getChildAt past the end", [&] { box->getChildAt(1); }, bounds},
      {"getChildAt negative", [&] { box->getChildAt(-1); }, bounds},
      {"addChildAt past the end", [&] { box->addChildAt(stranger, 2); }, bounds},
      {"removeChildAt", [&] { box->removeChildAt(5); }, bounds},
      {"setChildIndex", [&] { box->setChildIndex(inner, 1); }, bounds},
      {"removeChildren range", [&] { box->removeChildren(0, 3); }, bounds},
      {"removeChild of a stranger", [&] { box->removeChild(stranger); }, notChild},
      {"getChildIndex of a stranger", [&] { box->getChildIndex(stranger); }, notChild},
      {"null child", [&] { box->addChild(nullptr); }, "Parameter child must be non-null."},
      {"itself", [&] { box->addChild(box); }, "An object cannot be added as a child of itself."},
      {"its own ancestor", [&] { inner->addChild(box); },
       "An object cannot be added as a child to one of it's children (or children's children, "
       "etc.)."},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.call), c.message) << c.name;
  // A refused call must leave the tree as it was: inner is still the sole child and stranger has
  // no parent.
  EXPECT_EQ(names(*box), "inner");
  EXPECT_EQ(stranger->parent(), nullptr);
}

TEST(DisplayObjectContainer, AddedAndRemovedEventsReachTheSubtree) {
  Loop loop(Loop::Clock::Manual);
  auto stage = std::make_shared<Stage>(loop);
  auto holder = named("holder");
  auto branch = named("branch");
  auto leaf = named("leaf");
  // Joined before the listeners exist, so this addition leaves nothing in the log.
  branch->addChild(leaf);
  std::vector<std::string> log;
  for (const auto& s : {holder, branch, leaf}) {
    for (const char* type :
         {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
      // The listener keeps a raw pointer to its own sprite. A shared pointer stored there would
      // make the sprite own itself and never be freed.
      s->addEventListener(type, [&log, s = s.get(), type](Event& e) {
        log.push_back(s->name() + " " + type + " <" +
                      dynamic_cast<DisplayObject*>(e.target())->name() + "> on stage " +
                      (s->stage() ? "yes" : "no"));
      });
    }
  }
  holder->addChild(branch);  // off stage: ADDED bubbles, nothing about the stage
  EXPECT_EQ(log, (std::vector<std::string>{"branch added <branch> on stage no",
                                           "holder added <branch> on stage no"}));
  log.clear();

  // The added event bubbles from holder, while addedToStage goes to each object of the subtree as
  // its own target, parents before children. If it bubbled, holder would log the branch's and
  // leaf's events too.
  stage->addChild(holder);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "holder added <holder> on stage yes",
                     "holder addedToStage <holder> on stage yes",
                     "branch addedToStage <branch> on stage yes",
                     "leaf addedToStage <leaf> on stage yes",
                 }));
  EXPECT_EQ(leaf->stage(), stage.get());
  log.clear();

  // Both removal events run while the branch can still reach its stage, and its link is null only
  // once they are done. The removed event still bubbles through the old parent.
  holder->removeChild(branch);
  EXPECT_EQ(log, (std::vector<std::string>{
                     "branch removed <branch> on stage yes",
                     "holder removed <branch> on stage yes",
                     "branch removedFromStage <branch> on stage yes",
                     "leaf removedFromStage <leaf> on stage yes",
                 }));
  EXPECT_EQ(leaf->stage(), nullptr);
  EXPECT_EQ(holder->stage(), stage.get());
}

// The document is the answer both times for different reasons: off stage it has no parent, on
// stage it is the child of the stage on the leaf's path.
TEST(DisplayObjectContainer, RootIsTheStagesChildOrTheTopmostAncestor) {
  Loop loop(Loop::Clock::Manual);
  auto stage = std::make_shared<Stage>(loop);
  auto document = named("document");
  auto leaf = named("leaf");
  document->addChild(leaf);
  EXPECT_EQ(leaf->root(), document);
  stage->addChild(document);
  EXPECT_EQ(leaf->root(), document);
  EXPECT_EQ(stage->root(), stage);
}

// A sprite that builds its layer in its constructor, before any owner exists.
class Layered : public Sprite {
 public:
  // Member initialisers run before this body, so layer exists by now. No shared_ptr owns the
  // object yet, so the link to the parent cannot depend on one at this point.
  Layered() { addChild(layer); }
  const SpritePtr layer = named("layer");
};

TEST(DisplayObjectContainer, ChildrenAddedInTheParentsConstructorKnowTheirParent) {
  Loop loop(Loop::Clock::Manual);
  auto stage = std::make_shared<Stage>(loop, 800, 480);
  auto parent = std::make_shared<Layered>();
  stage->addChild(parent);
  EXPECT_EQ(parent->layer->parent(), parent);
  int heard = 0;
  stage->addEventListener("up", [&](Event&) { ++heard; });
  Event up("up", true);
  parent->layer->dispatchEvent(up);
  EXPECT_EQ(heard, 1) << "the event bubbles through the parent to the stage";

  // This copy keeps the layer alive. The stage must let go of the parent before the reset, or the
  // parent would not be destroyed.
  const SpritePtr layer = parent->layer;
  stage->removeChild(parent);
  parent.reset();
  EXPECT_FALSE(layer->parent()) << "a child that outlives its parent is unlinked";
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(DisplayObjectContainer, ObjectsUnderAPointComeBottomFirstAndSkipHiddenOnes) {
  auto square = [](const std::string& name, double x) {
    auto shape = std::make_shared<Shape>();
    shape->setName(name);
    shape->graphics().beginFill(0);
    shape->graphics().drawRect(0, 0, 10, 10);
    shape->setX(x);
    return shape;
  };
  auto root = named("root");
  auto window = named("window");
  window->setX(100);
  window->addChild(square("back", 0));
  window->addChild(square("slot", 0));
  root->addChild(window);
  root->addChild(square("cover", 105));
  auto hidden = square("hidden", 105);
  hidden->setVisible(false);
  root->addChild(hidden);

  std::string found;
  // At x 106 the point is 6 inside the window, within both of its squares, and 1 inside cover. The
  // window's children come before cover because the window lies below it, and the window, which
  // draws nothing itself, is not listed.
  for (const auto& object : root->getObjectsUnderPoint({106, 5})) found += object->name() + " ";
  EXPECT_EQ(found, "back slot cover ");
  EXPECT_TRUE(root->getObjectsUnderPoint({50, 5}).empty());
}

}  // namespace
}  // namespace platform
