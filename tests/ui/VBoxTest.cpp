/*
 * Stacks rectangles of known height in a ui::VBox and checks the y of each, which is the heights
 * above it plus one spacing per gap. It also covers lookup by name and how the rows close up when
 * one moves or leaves.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "ui/VBox.h"

namespace ui {
namespace {

// The filled rectangle is what gives the sprite its height; without it the rows would not push
// each other down.
platform::SpritePtr row(const char* name, double height) {
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->setName(name);
  sprite->graphics().beginFill(0xffffff);
  sprite->graphics().drawRect(0, 0, 40, height);
  sprite->graphics().endFill();
  return sprite;
}

TEST(VBoxTest, RowsStackBelowEachOtherWithTheSpacingAndAreFoundByName) {
  const struct {
    double spacing;
    double secondY;
    double thirdY;
  } cases[] = {{5, 25, 60}, {0, 20, 50}, {-2, 18, 46}};
  // With spacing -2 the rows overlap: 20 - 2 is 18, and 18 + 30 - 2 is 46.
  for (const auto& each : cases) {
    const auto made = std::make_shared<VBox>(each.spacing);
    VBox& box = *made;
    const auto first = row("a", 20);
    const auto second = row("b", 30);
    const auto third = row("c", 10);
    box.append(first);
    box.append(second);
    box.append(third);
    EXPECT_EQ(first->y(), 0);
    EXPECT_EQ(second->y(), each.secondY) << "spacing " << each.spacing;
    EXPECT_EQ(third->y(), each.thirdY) << "spacing " << each.spacing;
    EXPECT_EQ(box.row("b"), second);
    EXPECT_EQ(box.row("z"), nullptr);
  }
}

TEST(VBoxTest, AHeldRowAppendedAgainMovesToTheBottomAndRemovalClosesTheGap) {
  const auto made = std::make_shared<VBox>(5);
  VBox& box = *made;
  const auto first = row("a", 20);
  const auto second = row("b", 30);
  box.append(first);
  box.append(second);
  // The row leaves the top first, so second rises to 0 and first lands at 30 + 5.
  box.append(first);
  EXPECT_EQ(box.numChildren(), 2);
  EXPECT_EQ(second->y(), 0);
  EXPECT_EQ(first->y(), 35);
  box.removeRow(second);
  EXPECT_EQ(first->y(), 0);
  box.removeAllRows();
  EXPECT_EQ(box.numChildren(), 0);
}

}  // namespace
}  // namespace ui
