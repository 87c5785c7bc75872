/*
 * Checks the pop-up numbers for damage, healing and big damage: which frame each glyph stands on,
 * where it sits, and how many frames pass before FINISH. show() fills a named holder with clips,
 * and glyphs() reads them back for comparison with positions worked out from the measured glyph
 * width. The library must be bound before a number is constructed; otherwise it has no content and
 * show() must simply return.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WarResourcesFixture.h"
#include "battle/BigHPDown.h"
#include "battle/HPDown.h"
#include "battle/HPUp.h"
#include "battle/WarResources.h"
#include "platform/core/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "support/Frames.h"

namespace battle {
namespace {

struct Glyph {
  double x;
  double y;
  int frame;
  // Places compared to a thousandth of a pixel.
  bool operator==(const Glyph& o) const {
    return std::abs(x - o.x) < 1e-3 && std::abs(y - o.y) < 1e-3 && frame == o.frame;
  }
};
// GoogleTest finds this through argument-dependent lookup and prints readable glyphs when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Glyph& g) {
  return out << "{x " << g.x << ", y " << g.y << ", frame " << g.frame << "}";
}

class HPNumberTest : public testing::WarResourcesFixture {
 protected:
  // The glyphs in a pop-up's digit holder, in adding order.
  static std::vector<Glyph> glyphs(const HPNumber& number, const char* holder) {
    const auto box =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(number.getChild(holder));
    std::vector<Glyph> out;
    // A missing holder, or one that is no container, leaves `box` null and gives an empty list,
    // which then fails the comparison.
    for (int i = 0; box && i < box->numChildren(); ++i) {
      const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(box->getChildAt(i));
      out.push_back({clip->x(), clip->y(), clip->currentFrame()});
    }
    return out;
  }
  // Where the normal numbers put the glyph of a slot, for glyphs `width` wide.
  static double slotX(double slot, double width) { return slot * (width / 2 + 5) - 5; }
  static double widthOf(const platform::ClassDefinitionPtr& glyph) {
    return WarResources::instance(glyph)->width();
  }

  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(loop, 800, 480);
};

TEST_F(HPNumberTest, DamageDigitsSitInSlotsAroundTheAnchor) {
  bindLibrary();
  const double w = widthOf(WarResources::RedDigit());
  ASSERT_GT(w, 0);
  struct Case {
    std::int64_t value;
    std::vector<double> slots;
    std::vector<int> frames;
  };
  // Frame 11 leads, digits 1 to 9 use the frame of their own number and 0 uses frame 10, so 100
  // gives 11, 1, 10, 10. The sign of the value is dropped: -56 looks like 56. Except for the
  // lengths noted below, the row starts at minus half the digit count: 56 at slot -1, 100 at -1.5.
  const Case cases[] = {
      {56, {-1, 0, 1}, {11, 5, 6}},
      {100, {-1.5, -0.5, 0.5, 1.5}, {11, 1, 10, 10}},
      {2, {-0.5, 0.5}, {11, 2}},
      {0, {-0.5, 0.5}, {11, 10}},
      {-56, {-1, 0, 1}, {11, 5, 6}},
      // Four and eight digits: half a slot right of where the centring of other lengths puts
      // them (five digits start at -2.5).
      {1234, {-1.5, -0.5, 0.5, 1.5, 2.5}, {11, 1, 2, 3, 4}},
      {12345, {-2.5, -1.5, -0.5, 0.5, 1.5, 2.5}, {11, 1, 2, 3, 4, 5}},
      {90000009,
       {-3.5, -2.5, -1.5, -0.5, 0.5, 1.5, 2.5, 3.5, 4.5},
       {11, 9, 10, 10, 10, 10, 10, 10, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    HPDown number;
    ASSERT_TRUE(number.content());
    number.show(c.value);
    std::vector<Glyph> expected;
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
      // With a glyph 20 wide, slots are 20 / 2 + 5 = 15 apart, so slots -1, 0 and 1 fall at x -20,
      // -5 and 10.
      expected.push_back({slotX(c.slots[i], w), 0, c.frames[i]});
    }
    EXPECT_EQ(glyphs(number, "_DownHp"), expected);
  }
}

TEST_F(HPNumberTest, HealingUsesItsOwnHolderAndTheGreenGlyphs) {
  bindLibrary();
  HPUp number;
  number.show(-7);
  const double w = widthOf(WarResources::GreenDigit());
  EXPECT_EQ(glyphs(number, "_UpHp"),
            (std::vector<Glyph>{{slotX(-0.5, w), 0, 11}, {slotX(0.5, w), 0, 7}}));
}

TEST_F(HPNumberTest, BigDigitsRunRightOfTheAnchorOverlappingByAFifth) {
  bindLibrary();
  BigHPDown number;
  number.show(305);
  const auto glyph = WarResources::instance(WarResources::BigRedDigit());
  const double w = glyph->width();
  const double h = glyph->height();
  // Each step is four fifths of a glyph and the first starts at 0: a glyph 50 wide gives x 0, 40,
  // 80 and 120. The row is raised by one glyph height.
  EXPECT_EQ(glyphs(number, "_DownHp"),
            (std::vector<Glyph>{
                {0, -h, 11}, {w * 4 / 5, -h, 3}, {w * 8 / 5, -h, 10}, {w * 12 / 5, -h, 5}}));
}

TEST_F(HPNumberTest, WithoutTheLibraryThereIsNoContentAndNothingShows) {
  HPDown down;
  HPUp up;
  BigHPDown big;
  for (HPNumber* number :
       {static_cast<HPNumber*>(&down), static_cast<HPNumber*>(&up), static_cast<HPNumber*>(&big)}) {
    EXPECT_FALSE(number->content());
    number->show(56);
  }
}

TEST_F(HPNumberTest, TheClipAnnouncesItsEndAfterItsFrameEvents) {
  bindLibrary();
  struct Case {
    std::function<std::unique_ptr<HPNumber>()> make;
    int frames;
  };
  const Case cases[] = {{[] { return std::make_unique<HPDown>(); }, 20},
                        {[] { return std::make_unique<HPUp>(); }, 20},
                        {[] { return std::make_unique<BigHPDown>(); }, 23}};
  for (const Case& c : cases) {
    int finishes = 0;
    const auto number = c.make();
    number->addEventListener(
        HPNumber::FINISH, [&finishes](platform::Event&) { ++finishes; }, false, 0, false);
    number->show(12);
    // Stops one frame short and then steps once more, so an end that is early or late by a single
    // frame fails: for 20, silence through frame 19 and one event on frame 20.
    support::advanceFrames(loop, c.frames - 1);
    EXPECT_EQ(finishes, 0) << c.frames;
    support::advanceFrames(loop, 1);
    EXPECT_EQ(finishes, 1) << c.frames;
  }
}

}  // namespace
}  // namespace battle
