/*
 * Checks the short texts that rise, fade and vanish on a timer of their own. Each show() takes a
 * field from the pool or makes a new one, and each timer step moves the fields on show until they
 * have faded or passed the top edge, after which they return to the pool. The loop runs on a
 * manual clock, so a test decides exactly how many steps have passed.
 */
#include <memory>

#include <gtest/gtest.h>

#include "core/utils/FilterUtils.h"
#include "platform/core/Loop.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/text/TextField.h"
#include "shell/effects/TextTip.h"

namespace shell {
namespace {

class TextTipTest : public ::testing::Test {
 protected:
  platform::TextFieldPtr field(int index) {
    return std::dynamic_pointer_cast<platform::TextField>(tip->getChildAt(index));
  }
  void steps(int n) { loop.advance(n * TextTip::STEP_MS); }

  platform::Loop loop{platform::Loop::Clock::Manual};
  // Declared after `loop`, which its initializer takes.
  std::shared_ptr<TextTip> tip = std::make_shared<TextTip>(loop);
};

// Each step lifts the text by 2.5 pixels: 200 becomes 197.5, then 100 after 40 steps. The first
// step leaves alpha at 1 and each later one takes 0.025, so 39 of them leave 0.025 and the 41st
// step would reach 0.
TEST_F(TextTipTest, ATextRisesFadesAndGoesOnItsFortyFirstStep) {
  tip->show("<b>+100</b>", 30, 200);
  const auto text = field(0);
  EXPECT_EQ(text->text(), "+100");
  EXPECT_EQ(text->x(), 30);
  steps(1);
  EXPECT_EQ(text->y(), 197.5);
  EXPECT_EQ(text->alpha(), 1);
  steps(39);
  EXPECT_EQ(text->y(), 100);
  EXPECT_NEAR(text->alpha(), 0.025, 1e-9);
  EXPECT_EQ(tip->numChildren(), 1);
  steps(1);
  EXPECT_EQ(tip->numChildren(), 0);
  EXPECT_EQ(text->parent(), nullptr);
}

TEST_F(TextTipTest, TextsRiseIndependentlyAndGoPastTheTopEdgeAtOnce) {
  tip->show("first", 0, 300);
  steps(10);
  tip->show("second", 0, 300);
  // From y 50 the text needs 20 steps to reach 0 and is still kept there; the 21st carries it past
  // the edge, long before it has faded.
  tip->show("near the top", 0, 50);
  steps(20);
  EXPECT_EQ(tip->numChildren(), 3);  // the last at y 0
  steps(1);
  ASSERT_EQ(tip->numChildren(), 2);
  EXPECT_EQ(field(0)->text(), "first");
  steps(10);  // 41 steps after the first
  ASSERT_EQ(tip->numChildren(), 1);
  EXPECT_EQ(field(0)->text(), "second");
  EXPECT_EQ(field(0)->y(), 300 - 31 * TextTip::RISE);
  steps(10);
  EXPECT_EQ(tip->numChildren(), 0);
}

TEST_F(TextTipTest, TheTimerStopsAStepAfterTheLastTextAndShowStartsItAgain) {
  // Timeouts are compared with the count before the first show, so others on the loop do not
  // matter.
  const auto idle = loop.pendingTimeouts();
  tip->show("a", 0, 10);
  EXPECT_EQ(loop.pendingTimeouts(), idle + 1);
  steps(5);
  EXPECT_EQ(tip->numChildren(), 0);
  EXPECT_EQ(loop.pendingTimeouts(), idle + 1);
  steps(1);
  EXPECT_EQ(loop.pendingTimeouts(), idle);
  tip->show("b", 0, 10);
  steps(1);
  EXPECT_EQ(field(0)->y(), 10 - TextTip::RISE);
}

TEST_F(TextTipTest, NewFieldsTakeTheCurrentSizePooledOnesKeepTheirs) {
  // From y 1 a single step passes the top edge, which sends the field back to the pool.
  tip->show("a", 0, 1);
  const auto pooled = field(0);
  const auto format = pooled->defaultTextFormat();
  EXPECT_EQ(format.size, 20);
  EXPECT_EQ(format.color, 0xFFFF00u);
  EXPECT_EQ(format.bold, true);
  EXPECT_EQ(format.font, "Verdana");
  EXPECT_FALSE(pooled->mouseEnabled());
  ASSERT_EQ(pooled->filters().size(), 1u);
  const auto shadow = std::dynamic_pointer_cast<platform::DropShadowFilter>(pooled->filters()[0]);
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->strength, core::FilterUtils::dropFilter()->strength);
  steps(1);
  ASSERT_EQ(tip->numChildren(), 0);

  tip->Size = 30;
  tip->show("b", 0, 100);
  // "b" has taken the one pooled field, so this text needs a new one, and that is where the
  // changed Size first applies.
  tip->show("c", 0, 100);
  EXPECT_EQ(field(0), pooled);
  EXPECT_EQ(pooled->text(), "b");
  EXPECT_EQ(pooled->alpha(), 1);
  EXPECT_EQ(pooled->defaultTextFormat().size, 20);
  EXPECT_EQ(field(1)->defaultTextFormat().size, 30);
}

}  // namespace
}  // namespace shell
