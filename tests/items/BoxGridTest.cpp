/*
 * Feeds raw pointer events to slot widgets on a bare stage and checks which gestures the slots
 * report. The fixture's handlers write each click, double click and drop into one list of strings,
 * which the tests compare in order. Time comes from a manual clock, so the pauses between taps are
 * exact and a held-back click appears only after loop.advance. The drag image and its layer are
 * shared by all slots.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/mvc/window/BaseSpritePane.h"
#include "items/BoxGrid.h"
#include "items/IBox.h"
#include "items/ItemBase.h"
#include "items/MCPageBox.h"
#include "launcher/NativeOperator.h"
#include "platform/core/Loop.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/storage/FileStorage.h"
#include "platform/text/TextField.h"
#include "support/TempDir.h"
#include "ui/Image.h"

namespace items {
namespace {

// A 40 × 40 slot widget as the "MCPageBox" symbol lays it out.
std::shared_ptr<MCPageBox> slotWidget(double x, double y) {
  auto instance = std::make_shared<platform::Sprite>();
  // The filled square gives the widget an area the pointer can hit; its child sprites are empty.
  instance->graphics().beginFill(0x202020);
  instance->graphics().drawRect(0, 0, 40, 40);
  instance->graphics().endFill();
  for (const char* name : {"MCLight", "MCLock"}) {
    auto child = std::make_shared<platform::Sprite>();
    child->setName(name);
    instance->addChild(child);
  }
  auto num = std::make_shared<platform::TextField>();
  num->setName("TFNum");
  instance->addChild(num);
  instance->setX(x);
  instance->setY(y);
  return std::make_shared<MCPageBox>(instance);
}

class BoxGridTest : public ::testing::Test {
 protected:
  BoxGridTest() {
    launcher::NativeOperator::setup(loop, files);
    stage.addChild(BoxGrid::dragLayer() = std::make_shared<platform::Sprite>());
    BoxGrid::initStatic();
  }
  // Runs before the members are destroyed, so the loop and the file storage handed to setup are
  // still alive here.
  ~BoxGridTest() override { launcher::NativeOperator::shutdown(); }

  std::unique_ptr<BoxGrid> grid(double x, int type = BoxGrid::TypePack, bool withItem = true) {
    auto box = slotWidget(x, 100);
    // Goes to the bottom, so the drag layer stays above the slots. A newer slot therefore lies
    // under an older one at the same place.
    stage.addChildAt(box->content(), 0);
    // Every slot starts with index 0; a test that needs to recognise the drop target sets another.
    auto made = std::make_unique<BoxGrid>(0, type, box);
    if (withItem) made->setItem(ItemBase::CreateItem(12040001));
    made->onClick = [this](BoxGrid&) { gestures.push_back("click"); };
    made->onDoubleClick = [this](BoxGrid&) { gestures.push_back("double"); };
    made->onDrag = [this](BoxGrid& source, BoxGrid* target) {
      // A null target means that the drop was outside the slots.
      gestures.push_back(target == nullptr ? "drop outside"
                                           : "drop on " + std::to_string(target->index));
      (void)source;
    };
    return made;
  }
  // A press and release at a stage point, `hold` ms apart.
  void tap(double x, double y, std::int64_t hold = 0) {
    stage.input().pointerMove(x, y);
    stage.input().pointerDown(x, y);
    loop.advance(hold);
    stage.input().pointerUp(x, y);
  }

  // Members are built in this order: the loop and the directory come before the storage and the
  // stage that use them, and the reference is bound last to a stage that exists.
  platform::Loop loop{platform::Loop::Clock::Manual};
  support::TempDir dir;
  platform::FileStorage files{loop, platform::StorageRoots{dir / "package", dir / "storage"}};
  std::shared_ptr<platform::Stage> stagePtr = std::make_shared<platform::Stage>(loop, 800, 480);
  platform::Stage& stage = *stagePtr;
  std::vector<std::string> gestures;
};

TEST_F(BoxGridTest, ReleasesApartByTheirPauseAreClicksOrADoubleClick) {
  struct Case {
    std::int64_t pause;  // from the first release to the second press
    std::vector<std::string> expected;
  };
  // Each release is 10 ms after its press; the double-click window counts release to release.
  const Case cases[] = {
      {30, {"click"}},             // 40 ms: one click, for the second press
      {40, {"click"}},             // 50 ms exactly: still no double click
      {339, {"click", "double"}},  // 349 ms: the first click's check ran at 200 ms
      {150, {"double"}},           // the second press came before the check
      {240, {"click", "double"}},  // 250 ms after the first release: a click, then the double
      {400, {"click", "click"}},
  };
  for (const Case& c : cases) {
    gestures.clear();
    auto slot = grid(10);
    tap(20, 120, 10);
    // With a pause of 339 the releases fall at 10 and 359 ms. The first click's check runs at 210
    // ms, so "click" is already listed when "double" follows.
    loop.advance(c.pause);
    tap(20, 120, 10);
    // Lets the last pending click check run, so that a late click is in the list before the
    // comparison.
    loop.advance(500);
    EXPECT_EQ(gestures, c.expected) << "pause " << c.pause;
    loop.advance(1000);
    // The stage would keep the old widget, which lies above the next one at the same place and
    // would catch its presses.
    stage.removeChild(slot->box()->content());
  }
}

TEST_F(BoxGridTest, ALockedSlotReportsItsClickEvenEmpty) {
  auto slot = grid(10, BoxGrid::TypePack, false);
  tap(20, 120);
  // Waits past the click check, so an empty list means no click at all and not one still pending.
  loop.advance(400);
  EXPECT_TRUE(gestures.empty());
  slot->setLock(true);
  tap(20, 120);
  loop.advance(300);
  EXPECT_EQ(gestures, (std::vector<std::string>{"click"}));
}

TEST_F(BoxGridTest, SixPixelsOfTravelStartADragAndItsDropFindsTheTarget) {
  auto source = grid(10);
  auto target = grid(200);
  target->index = 7;
  stage.input().pointerMove(20, 120);
  stage.input().pointerDown(20, 120);
  stage.input().pointerMove(23, 122);
  EXPECT_EQ(BoxGrid::dragImage()->parent(), nullptr) << "3 + 2 px starts no drag";
  // Travel is the sum of both axes: 3 + 3 makes the six pixels, one more than the step before.
  stage.input().pointerMove(23, 123);
  EXPECT_EQ(BoxGrid::dragImage()->parent(), BoxGrid::dragLayer());
  EXPECT_FALSE(source->box()->content()->filters().empty());
  stage.input().pointerMove(210, 120);
  // The image follows the pointer with its x 22 px to the left: 210 - 22 = 188.
  EXPECT_DOUBLE_EQ(BoxGrid::dragImage()->x(), 188);
  stage.input().pointerUp(210, 120);
  loop.advance(300);
  EXPECT_EQ(gestures, (std::vector<std::string>{"drop on 7"})) << "and no click";
  EXPECT_EQ(BoxGrid::dragImage()->parent(), nullptr);
  EXPECT_TRUE(source->box()->content()->filters().empty());
}

TEST_F(BoxGridTest, DropsThatSendNothing) {
  auto source = grid(10);
  auto refusing = grid(200);
  // The list names the source types a slot accepts. The dragged slot is a TypePack, so this one
  // turns it away.
  refusing->can = {BoxGrid::TypeRole};
  const auto drag = [this](double toX, double toY) {
    gestures.clear();
    stage.input().pointerMove(20, 120);
    stage.input().pointerDown(20, 120);
    // 10 px from the press, so the drag has started before the move to the drop point, wherever
    // that lies.
    stage.input().pointerMove(30, 120);
    stage.input().pointerMove(toX, toY);
    stage.input().pointerUp(toX, toY);
    loop.advance(300);
  };
  drag(25, 125);
  EXPECT_TRUE(gestures.empty()) << "onto the source";
  drag(210, 120);
  EXPECT_TRUE(gestures.empty()) << "onto a slot that refuses the type";
  // No slot or slot window lies here, so the handler does run, with a null target.
  drag(600, 400);
  EXPECT_EQ(gestures, (std::vector<std::string>{"drop outside"}));
}

// A window layout that holds slots, registered as the window panes are.
struct SlotWindow : core::BaseSpritePane, IBoxPack {
  explicit SlotWindow(platform::SpritePtr instance) {
    instance->setName("slotWindow");
    _spriteInstance = std::move(instance);
    // The pool holds a bare pointer under the sprite's name, so the destructor must take it out
    // again or the entry would outlive the window.
    SpritePools()["slotWindow"] = this;
  }
  ~SlotWindow() override { SpritePools().erase("slotWindow"); }
  const std::vector<std::shared_ptr<IBox>>& boxList() const override { return boxes; }
  std::vector<std::shared_ptr<IBox>> boxes;
};

TEST_F(BoxGridTest, ADropOnASlotWindowOutsideItsSlotsIsNoDrop) {
  auto source = grid(10);
  auto back = std::make_shared<platform::Sprite>();
  back->graphics().beginFill(0x101010);
  back->graphics().drawRect(400, 0, 300, 300);
  back->graphics().endFill();
  SlotWindow window(back);
  stage.addChild(back);
  stage.input().pointerMove(20, 120);
  stage.input().pointerDown(20, 120);
  stage.input().pointerMove(30, 120);
  // The point lies inside the background, which spans 400 to 700 across and 0 to 300 down, and the
  // window's box list is empty. On the bare stage the same release would report "drop outside".
  stage.input().pointerMove(500, 100);
  stage.input().pointerUp(500, 100);
  loop.advance(300);
  EXPECT_TRUE(gestures.empty());
}

TEST_F(BoxGridTest, ShopAndEmptySlotsStartNoDrag) {
  for (const bool shop : {true, false}) {
    gestures.clear();
    auto slot = shop ? grid(10, BoxGrid::TypeShop) : grid(10, BoxGrid::TypePack, false);
    stage.input().pointerMove(20, 120);
    stage.input().pointerDown(20, 120);
    // 20 px would start a drag on a filled bag slot. The point is still over the slot, which spans
    // 10 to 50, so the missing click comes from the travel and not from leaving the slot.
    stage.input().pointerMove(40, 120);
    EXPECT_EQ(BoxGrid::dragImage()->parent(), nullptr);
    stage.input().pointerUp(40, 120);
    loop.advance(300);
    EXPECT_TRUE(gestures.empty()) << "the release is no click either";
    stage.removeChild(slot->box()->content());
  }
}

TEST_F(BoxGridTest, SlotsFillWhileTheirPicturesAreMissing) {
  // The scene's loading picture is missing from its movie, and the icon files are not there.
  ui::Image::loadClass() = [] { return platform::DisplayObjectPtr(); };
  std::vector<std::unique_ptr<BoxGrid>> slots;
  for (int i = 0; i < 3; ++i) ASSERT_NO_THROW(slots.push_back(grid(50.0 * i)));
  const auto iconOf = [](const BoxGrid& slot) {
    return std::dynamic_pointer_cast<ui::Image>(slot.box()->icon()->getChildAt(0));
  };
  for (const auto& slot : slots) {
    ASSERT_NE(iconOf(*slot), nullptr);
    EXPECT_EQ(iconOf(*slot)->numChildren(), 0) << "no placeholder while it loads";
  }
  // The file reads fail in their own time, so this waits up to five seconds for all three. The
  // completions are only queued at this point and the images are still empty.
  ASSERT_TRUE(loop.runUntil([] { return ui::Image::queuedCompletions() == 3; },
                            std::chrono::seconds(5)));
  // The frame step applies the queued completions; only now does each image get its one child.
  ui::Image::enterFrameImage();
  for (const auto& slot : slots) EXPECT_EQ(iconOf(*slot)->numChildren(), 1) << "the error picture";
}

}  // namespace
}  // namespace items
