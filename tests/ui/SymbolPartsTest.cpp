/*
 * Checks that ui::placeInstead swaps a placeholder for a widget in a three-child parent: the
 * placeholder is detached, the widget takes over its x and y, and the depth argument decides the
 * widget's index.
 */
#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "ui/SymbolParts.h"

namespace {

// A parent holding three children, the middle one a placeholder at (12, 34).
struct Layout {
  platform::SpritePtr parent = std::make_shared<platform::Sprite>();
  platform::SpritePtr below = std::make_shared<platform::Sprite>();
  platform::SpritePtr placeholder = std::make_shared<platform::Sprite>();
  platform::SpritePtr above = std::make_shared<platform::Sprite>();
  platform::SpritePtr widget = std::make_shared<platform::Sprite>();

  Layout() {
    placeholder->setX(12);
    placeholder->setY(34);
    for (const auto& child : {below, placeholder, above}) parent->addChild(child);
  }
};

TEST(SymbolPartsTest, PlaceInsteadTakesThePlaceholdersPositionAndDepth) {
  const struct {
    ui::PlaceDepth depth;
    int index;  // where the widget ends among the parent's children
  } cases[] = {{ui::PlaceDepth::Top, 2}, {ui::PlaceDepth::Placeholder, 1}};
  for (const auto& c : cases) {
    // A fresh layout per case, since placeInstead takes the placeholder out of its parent.
    Layout layout;
    ui::placeInstead(*layout.parent, layout.placeholder, layout.widget, c.depth);
    EXPECT_EQ(layout.placeholder->parent(), nullptr);
    EXPECT_EQ(layout.parent->numChildren(), 3);
    // Of three indices, 2 is in front of all the others and 1 lies between below and above.
    EXPECT_EQ(layout.parent->getChildIndex(layout.widget), c.index);
    EXPECT_EQ(layout.widget->x(), 12);
    EXPECT_EQ(layout.widget->y(), 34);
  }
}

}  // namespace
