/*
 * Checks the two guide bubbles, one pointing sideways and one up or down. A bubble consists of an
 * arrow picture with a text field above it; setDir mirrors and places the arrow and puts the text
 * beside it, and setText chooses between one line and wrapped text. Movement needs both a
 * direction and a parent container, and it goes on with the frames until clear() ends it. The
 * tests step the frames by hand, so each offset is exact.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "hud/guide/GuideLR.h"
#include "hud/guide/GuideTB.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace hud {
namespace {

// The "Guide" movie over the view root; frames come from the manual clock.
class GuideBubbleTest : public shell::testing::WindowFixture {
 protected:
  GuideBubbleTest() {
    packMovie("guide");
    EXPECT_TRUE(loadResources({Guide::ASSET}));
  }

  static platform::TextFieldPtr info(const Guide& guide) {
    return std::dynamic_pointer_cast<platform::TextField>(guide.getChild("_Info"));
  }
  // The arrow is the lowest child, at index 0.
  static platform::BitmapPtr arrow(const Guide& guide) {
    return std::dynamic_pointer_cast<platform::Bitmap>(guide.content()->getChildAt(0));
  }

  // Never put on the stage here, so having a parent is enough to make a bubble bob.
  platform::SpritePtr holder = std::make_shared<platform::Sprite>();
};

TEST_F(GuideBubbleTest, BubbleIsNamedForTheHudWithItsArrowBelowAndItsTextOnTop) {
  GuideLR lr;
  GuideTB tb;
  for (const Guide* guide : {static_cast<Guide*>(&lr), static_cast<Guide*>(&tb)}) {
    EXPECT_EQ(guide->content()->name(), "Guide_Arrow");
    ASSERT_TRUE(arrow(*guide));
    EXPECT_TRUE(arrow(*guide)->bitmapData());
    const auto& children = guide->content()->children();
    // The last child is drawn on top, so the text is not hidden by the arrow.
    EXPECT_EQ(children.back(), info(*guide));
  }
  lr.clear();
  tb.clear();
}

TEST_F(GuideBubbleTest, BubbleBobsOnlyInAContainerSevenPixelsAndBackIn28Frames) {
  struct Case {
    const char* dir;
    bool lr;
    int sense;
  };
  // The sense is the sign of the first movement along the bubble's axis: left and top start
  // towards larger coordinates, right and bottom towards smaller ones.
  const Case cases[] = {
      {"left", true, 1}, {"right", true, -1}, {"top", false, 1}, {"bottom", false, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    std::unique_ptr<Guide> guide;
    if (c.lr) {
      guide = std::make_unique<GuideLR>();
    } else {
      guide = std::make_unique<GuideTB>();
    }
    guide->setX(100);
    guide->setY(50);
    const auto along = [&] { return c.lr ? guide->x() - 100 : guide->y() - 50; };
    advanceFrames(4);  // no direction yet
    guide->setDir(c.dir);
    // These frames must not count, or the bubble would already be off its place when it is added.
    advanceFrames(6);  // in no container
    EXPECT_EQ(guide->offset(), 0);
    EXPECT_EQ(along(), 0);
    holder->addChild(guide->content());
    // One pixel in two frames: 14 frames lead 7 pixels out, and the next 14 lead back to 0.
    advanceFrames(14);
    EXPECT_EQ(guide->offset(), 7 * c.sense);
    EXPECT_EQ(along(), 7 * c.sense);
    // The other axis keeps the value it was given, y at 50 for the sideways bubble and x at 100
    // for the other.
    EXPECT_EQ(c.lr ? guide->y() : guide->x(), c.lr ? 50 : 100);
    advanceFrames(14);
    EXPECT_EQ(guide->offset(), 0);
    EXPECT_EQ(along(), 0);
    advanceFrames(2);
    EXPECT_EQ(along(), c.sense);
    // Taken out, it stops where it was; cleared, it bobs no more.
    holder->removeChild(guide->content());
    advanceFrames(6);
    EXPECT_EQ(guide->offset(), c.sense);
    holder->addChild(guide->content());
    guide->clear();
    advanceFrames(6);
    // Still one pixel out, although the bubble has a parent again. Without clear() these six
    // frames would have moved it three pixels further.
    EXPECT_EQ(along(), c.sense);
    holder->removeChildren();
  }
}

TEST_F(GuideBubbleTest, SideTextStaysOneLineUpToItsWidthAndWrapsBeyondOrAtABreak) {
  struct Case {
    std::string text;
    bool multiline;
    double height;
    platform::TextFormatAlign align;
  };
  // The short text fits on one line of 40 pixels. The long one wraps and is aligned left, while
  // the one with a line break also takes 60 pixels but stays centred.
  const Case cases[] = {
      {"点击背包", false, 40, platform::TextFormatAlign::Center},
      {"点击这里打开背包然后选择你的第一件装备穿上吧", true, 60, platform::TextFormatAlign::Left},
      {"打开\n背包", true, 60, platform::TextFormatAlign::Center},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GuideLR guide;
    // Set before the text on purpose, because the height is known only once the text is in, and
    // the field must then be placed again.
    guide.setDir("right");
    guide.setText(c.text);
    const auto field = info(guide);
    EXPECT_EQ(field->multiline(), c.multiline);
    EXPECT_EQ(field->wordWrap(), c.multiline);
    EXPECT_EQ(field->height(), c.height);
    EXPECT_EQ(field->width(), Guide::TEXT_WIDTH);
    EXPECT_EQ(field->getTextFormat().align, c.align);
    EXPECT_TRUE(field->getTextFormat().bold.value_or(false));
    EXPECT_FALSE(field->mouseEnabled());
    // The direction set before places the text again: beside the arrow, centred on it.
    EXPECT_EQ(field->x(), -176);
    // Half the difference in height, rounded down, plus 5: a field of 60 pixels starts 10 pixels
    // higher than one of 40.
    EXPECT_EQ(field->y(),
              arrow(guide)->y() + std::floor((arrow(guide)->height() - field->height()) / 2) + 5);
    guide.clear();
  }
}

TEST_F(GuideBubbleTest, DirectionsMirrorTheArrowAndPlaceTheText) {
  GuideLR lr;
  lr.setText("背包");
  lr.setDir("left");
  EXPECT_EQ(arrow(lr)->scaleX(), -1);
  // A scale of -1 draws the picture to the left of its origin, so x has to move right by about its
  // width.
  EXPECT_EQ(arrow(lr)->x(), std::floor(arrow(lr)->width() - 10));
  EXPECT_EQ(arrow(lr)->y(), -33);
  EXPECT_EQ(info(lr)->x(), 20);
  lr.setDir("right");
  EXPECT_EQ(arrow(lr)->scaleX(), 1);
  EXPECT_EQ(arrow(lr)->x(), -186);

  GuideTB tb;
  tb.setText("全屏");
  tb.setDir("bottom");
  EXPECT_EQ(arrow(tb)->scaleY(), 1);
  EXPECT_EQ(arrow(tb)->x(), -65);
  EXPECT_EQ(arrow(tb)->y(), -75);
  EXPECT_EQ(info(tb)->y(), -65);
  // The text is centred on x = 3 whatever its width.
  EXPECT_EQ(info(tb)->x(), 3 - info(tb)->width() / 2);
  tb.setDir("top");
  EXPECT_EQ(arrow(tb)->scaleY(), -1);
  // Mirrored vertically, the arrow takes the opposite offset, 75 in place of -75.
  EXPECT_EQ(arrow(tb)->y(), 75);
  // Changing the direction keeps the text that was set before.
  EXPECT_EQ(info(tb)->text(), "全屏");
  lr.clear();
  tb.clear();
}

}  // namespace
}  // namespace hud
