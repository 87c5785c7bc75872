/*
 * Drives a ui::Symbol through types and sizes and checks where its pictures land, what extent it
 * reports and when it answers the pointer. Each test starts from the fresh symbol built in SetUp;
 * the one about states also puts it on a stage, through which the pointer input is sent. A type
 * change lays the new pictures out in the size stored earlier.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "ui/Symbol.h"

namespace {

class SymbolTest : public uitest::ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    symbol = ui::CustomComponent::create<ui::Symbol>();
  }
  ui::SymbolPtr symbol;
};

TEST_F(SymbolTest, NewSymbolIsATitlePlateCentredOnItsOrigin) {
  EXPECT_EQ(symbol->type(), "TITLE");
  EXPECT_EQ(symbol->numChildren(), 3);
  EXPECT_EQ(symbol->getChildAt(2), symbol->imageDown());
  EXPECT_TRUE(symbol->buttonMode());
  EXPECT_FALSE(symbol->reactsToMouse());
  // Centring the 150 by 40 title picture in a box of no size gives -75 and -20.
  EXPECT_EQ(symbol->image()->x(), -75);
  EXPECT_EQ(symbol->image()->y(), -20);
}

TEST_F(SymbolTest, PicturesAreCentredInTheBoxRoundingDown) {
  struct Case {
    const char* type;
    double w, h;
    double x, y, width, height;  // the picture's place and the symbol's extent
  } cases[] = {
      {"TITLE", 173, 48, 11, 4, 150, 40},
      {"TITLE", 145, 41, -3, 0, 150, 40},  // 5 px narrower than the picture
      {"TITLE_FULL", 136, 49, 3, 2, 130, 45},
      {"CIRCLE", 36, 36, 0, 0, 36, 36},
      {"CLOSE_FULL", 45, 45, 0, 0, 45.5, 46},
  };
  // Half the difference is floored: 173 - 150 gives 11.5 and so 11, while 145 - 150 gives -2.5 and
  // so -3, not -2.
  for (const auto& c : cases) {
    symbol->setType(c.type);
    symbol->setSize(c.w, c.h);
    EXPECT_EQ(symbol->image()->x(), c.x) << c.type << " " << c.w;
    EXPECT_EQ(symbol->image()->y(), c.y) << c.type;
    EXPECT_DOUBLE_EQ(symbol->width(), c.width) << c.type;
    EXPECT_DOUBLE_EQ(symbol->height(), c.height) << c.type;
  }
  // Still the last case, CLOSE_FULL at 45 by 45: these offsets outside the box agree with the
  // extent of 45.5 by 46.
  EXPECT_EQ(symbol->imageLight()->x(), -0.5);
  EXPECT_EQ(symbol->imageDown()->y(), -1);
}

TEST_F(SymbolTest, CloseSymbolShowsItsStatesUntilTheTypeChanges) {
  auto stagePtr = std::make_shared<platform::Stage>(loop, 800, 480);
  auto& stage = *stagePtr;
  stage.addChild(symbol);
  symbol->setX(100);
  symbol->setY(100);
  symbol->setType("CLOSE_FULL");
  symbol->setSize(45, 45);
  auto& input = stage.input();
  // Point (20, 20) within the symbol, inside its 45 by 45 box.
  input.pointerMove(120, 120);
  EXPECT_TRUE(symbol->imageLight()->visible());
  input.pointerDown(120, 120);
  EXPECT_TRUE(symbol->imageDown()->visible());
  symbol->setType("CLOSE_FULL");  // the same type drops the press
  EXPECT_FALSE(symbol->imageDown()->visible());
  EXPECT_TRUE(symbol->reactsToMouse());
  input.pointerUp(120, 120);

  symbol->setType("TITLE");
  EXPECT_FALSE(symbol->reactsToMouse());
  EXPECT_FALSE(symbol->imageLight()->bitmapData());
  EXPECT_FALSE(symbol->imageDown()->visible());
  // (45 - 150) / 2 is -52.5, floored to -53.
  EXPECT_EQ(symbol->image()->x(), std::floor((45 - 150) / 2.0));  // in the stored size
  // This point lies on the title picture, so a missing reaction comes from the type and not from a
  // miss.
  input.pointerMove(130, 130);
  input.pointerDown(130, 130);
  EXPECT_FALSE(symbol->imageDown()->visible());
}

TEST_F(SymbolTest, TypesWithoutSkinPicturesFail) {
  EXPECT_THROW(symbol->setType("HELP"), std::invalid_argument);
  EXPECT_THROW(symbol->setType("CLOSE"), std::invalid_argument);
  EXPECT_EQ(traces.size(), 2u);
}

}  // namespace
