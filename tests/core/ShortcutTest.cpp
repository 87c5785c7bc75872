/*
 * Tests keyboard shortcuts that walk a highlight around the buttons of the focused window and run
 * the highlighted one. addTarget asks the function set in getRelatedView which window a button
 * belongs to and puts the button on that window's ring. moveUp, moveDown and execute then work on
 * the ring of the focused window and report whether the key was used. This state is static, so the
 * fixture sets it up and takes it down around each test.
 */
#include <gtest/gtest.h>

#include "core/Shortcut.h"
#include "core/mvc/window/IView.h"
#include "platform/display/Sprite.h"

namespace core {
namespace {

class Window : public IView {
 public:
  std::string sign() const override { return "test::Window"; }
  bool inStage() const override { return true; }
  bool ignoreKeyboardEvent() const override { return false; }
  void show() override {}
  void close() override {}
  void clear() override {}
};

// One open window holding three buttons side by side.
class ShortcutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      auto button = std::make_shared<platform::Sprite>();
      button->graphics().beginFill(0xFF0000);
      button->graphics().drawRect(0, 0, 40, 20);
      button->setX(50.0 * i);
      content->addChild(button);
      buttons.push_back(button);
    }
    // A button belongs to the window when it sits directly in `content`; for other sprites the
    // answer is null.
    Shortcut::getRelatedView() = [this](const platform::DisplayObjectPtr& target) -> IView* {
      return target && target->parent() == content ? &window : nullptr;
    };
    Shortcut::focusView(&window);
  }
  void TearDown() override {
    // The ring is keyed by this fixture's window and the function captures `this`, so both have to
    // go before the fixture does.
    Shortcut::removeView(&window);
    Shortcut::focusView(nullptr);
    Shortcut::getRelatedView() = nullptr;
  }
  void addAll() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      Shortcut::addTarget(buttons[i],
                          [this, i](const std::vector<std::any>& args) {
                            // Logs ten times the button's index plus its argument, which is the
                            // index again: button 1 logs 11. A mix-up of callbacks and arguments
                            // would show in the number.
                            ran.push_back(static_cast<int>(i) * 10 +
                                          (args.empty() ? 0 : std::any_cast<int>(args[0])));
                          },
                          {std::any(static_cast<int>(i))});
    }
  }
  // Needs a ring to exist, so a target must have been added first.
  int index() { return Shortcut::ringOf(&window)->index; }

  Window window;
  std::shared_ptr<platform::Sprite> content = std::make_shared<platform::Sprite>();
  std::vector<std::shared_ptr<platform::Sprite>> buttons;
  std::vector<int> ran;
};

TEST_F(ShortcutTest, NoTargetsMeansTheKeysAreNotUsed) {
  EXPECT_FALSE(Shortcut::moveUp());
  EXPECT_FALSE(Shortcut::moveDown());
  EXPECT_FALSE(Shortcut::execute());
  // This sprite has no parent, so no window is found for it and no ring is made.
  Shortcut::addTarget(std::make_shared<platform::Sprite>(), [](const auto&) {});
  EXPECT_EQ(Shortcut::ringOf(&window), nullptr);
}

TEST_F(ShortcutTest, FirstTargetOfTheFocusedWindowIsHighlightedAndMovesWrap) {
  addAll();
  EXPECT_EQ(index(), 0);
  const auto hotspot = Shortcut::ringOf(&window)->hotspot;
  ASSERT_TRUE(hotspot);
  // The highlight is the last child, so it is drawn over the buttons, and it takes no mouse input
  // that is meant for them.
  EXPECT_EQ(content->children().back(), hotspot);
  EXPECT_FALSE(hotspot->mouseEnabled());

  EXPECT_TRUE(Shortcut::moveUp());
  EXPECT_EQ(index(), 2);
  // Going up from 0 wraps to button 2, which stands at 50 * 2 = 100.
  EXPECT_EQ(hotspot->x(), 100);
  EXPECT_DOUBLE_EQ(hotspot->width(), 40);
  EXPECT_TRUE(Shortcut::moveDown());
  EXPECT_EQ(index(), 0);
  EXPECT_EQ(hotspot->x(), 0);

  EXPECT_TRUE(Shortcut::execute());
  EXPECT_EQ(ran, std::vector<int>{0});
  Shortcut::moveDown();
  Shortcut::execute();
  EXPECT_EQ(ran, (std::vector<int>{0, 11}));
}

TEST_F(ShortcutTest, ExecuteAfterRemovingTheHighlightedLastEntryReportsFalse) {
  addAll();
  Shortcut::moveUp();
  Shortcut::removeTarget(buttons[2]);
  // Two entries are left, at 0 and 1, while the index still says 2. Execute has to notice that it
  // is out of range and run nothing.
  EXPECT_EQ(index(), 2);
  EXPECT_FALSE(Shortcut::execute());
  EXPECT_TRUE(ran.empty());
}

TEST_F(ShortcutTest, ClearAllTargetTakesTheHighlightOffAndKeepsTheIndex) {
  addAll();
  Shortcut::moveDown();
  // One button is enough to name the window; the whole ring is emptied, not just that button's
  // entry.
  Shortcut::clearAllTarget(buttons[0]);
  const auto* ring = Shortcut::ringOf(&window);
  EXPECT_TRUE(ring->list.empty());
  EXPECT_EQ(ring->index, 1);
  EXPECT_EQ(ring->hotspot->parent(), nullptr);
  EXPECT_FALSE(Shortcut::moveDown());
}

TEST_F(ShortcutTest, UnfocusedWindowRingIsNotMoved) {
  Shortcut::focusView(nullptr);
  addAll();
  // Without focus nothing is highlighted and the index stays at -1, so the first move down after
  // focusing lands on 0.
  EXPECT_EQ(index(), -1);
  EXPECT_FALSE(Shortcut::moveDown());
  Shortcut::focusView(&window);
  EXPECT_TRUE(Shortcut::moveDown());
  EXPECT_EQ(index(), 0);
  Shortcut::removeView(&window);
  EXPECT_FALSE(Shortcut::execute());
}

}  // namespace
}  // namespace core
