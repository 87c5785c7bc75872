/*
 * Checks the number handling of the progress bar and the slider: how positions and values are
 * clamped, turned into widths and knob places, and printed. Slider tests put the control on the
 * stage and send pointer events in stage coordinates, which match the slider's own as it is never
 * moved.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "ui/HSlider.h"
#include "ui/ProgressBar.h"
#include "ui/Slice3Img.h"
#include "ui/Symbol.h"

using ui::CustomComponent;

class ProgressSliderTest : public KitFixture {};

TEST_F(ProgressSliderTest, BodyWidthFromPositionWithMinimumAndClamps) {
  auto bar = CustomComponent::create<ui::ProgressBar>();
  bar->setSize(200, 20);
  struct Case {
    double total, pos, storedPos, body;
  } cases[] = {{100, 0, 0, 10},  {100, 50, 50, 100},   {100, 100, 100, 200},
               {100, -5, 0, 10}, {100, 150, 100, 200}, {0, 30, 0, 10}};
  // Body width is 200 × pos / total, but at least 10: 50 of 100 gives 100, and 0 gives 10. The
  // position is first held within 0 and the total, so 150 becomes 100, and with a total of 0 a
  // position of 30 becomes 0.
  for (const auto& c : cases) {
    bar->setTotal(c.total);
    bar->setPos(c.pos);
    EXPECT_EQ(bar->pos(), c.storedPos) << c.pos;
    EXPECT_EQ(bar->body()->width(), c.body) << c.pos << "/" << c.total;
  }
  bar->setTotal(-1);
  EXPECT_EQ(bar->total(), 0);
  bar->setTotal(120);
  bar->setPos(30);
  bar->setShowTxt(true);
  EXPECT_EQ(bar->text(), "30/120");
  bar->setTotal(1e20);
  bar->setPos(1.0 / 3);
  EXPECT_EQ(bar->text(), "0.3333333333333333/100000000000000000000");
}

TEST_F(ProgressSliderTest, SameColourKeepsTrackOtherColourRebuilds) {
  auto bar = CustomComponent::create<ui::ProgressBar>();
  auto track = bar->track();
  bar->setBarColor("蓝色");
  EXPECT_EQ(bar->track(), track);
  bar->setBarColor("黄色");
  EXPECT_NE(bar->track(), track);
}

TEST_F(ProgressSliderTest, SliderValuesFromTapsAndSnapping) {
  auto slider = CustomComponent::create<ui::HSlider>();
  slider->setSize(236, 36);
  stage->addChild(slider);
  const double travel = slider->travel();
  ASSERT_GT(travel, 0);
  int changes = 0;
  slider->addEventListener("change", [&](platform::Event&) { ++changes; });

  slider->setValue(150);
  // 150 is cut to the maximum of 100, and a value set by code sends no "change".
  EXPECT_EQ(*slider->value(), 100);
  EXPECT_EQ(slider->knob()->x(), travel);
  EXPECT_EQ(changes, 0);

  slider->setSnapInterval(10);
  stage->input().pointerDown(1, 5);  // on the track, left of the knob
  stage->input().pointerUp(1, 5);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(std::fmod(*slider->value(), 10.0), 0);

  slider->setSnapInterval(0);
  slider->setValue(0);
  stage->input().pointerDown(travel * 0.37 + 40, 5);
  stage->input().pointerUp(travel * 0.37 + 40, 5);
  // Unsnapped, a tap at x gives x × 100 / travel.
  EXPECT_NEAR(*slider->value(), (travel * 0.37 + 40) * 100 / travel, 1e-9);
}

TEST_F(ProgressSliderTest, SliderWithoutTravelYieldsMinimum) {
  auto slider = CustomComponent::create<ui::HSlider>();
  slider->setSize(10, 36);
  stage->addChild(slider);
  slider->setMinimum(5);
  stage->input().pointerDown(3, 5);  // on the knob: a drag
  EXPECT_TRUE(slider->dragging());
  stage->input().pointerMove(8, 5);
  // With no travel to divide by, the drag must still end at the minimum of 5.
  EXPECT_EQ(*slider->value(), 5);
  EXPECT_EQ(slider->knob()->x(), 0);
  stage->input().pointerUp(8, 5);
  EXPECT_FALSE(slider->dragging());
}
