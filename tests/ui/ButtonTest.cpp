/*
 * Checks a button, placed from the kit's sample window or made in code, by reading its parts back
 * after each setter or pointer event. A body picture, a light picture and a down picture lie under
 * a text field; the body has the logical size, while the other two reach 2 px past it on each
 * side. A change of style can replace or drop these pictures, but the pointer flags outlast them.
 * The pointer test puts the button on a stage, since input is delivered from there.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "core/utils/FilterUtils.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "ui/Button.h"
#include "ui/Slice9Img.h"

namespace {

class ButtonTest : public uitest::ControlsFixture {
 protected:
  ui::ButtonPtr made(double w, double h) {
    auto button = ui::CustomComponent::create<ui::Button>();
    button->setSize(w, h);
    return button;
  }
  ui::ButtonPtr placed(const std::string& name) {
    // Kept in the fixture so that the window stays alive while a test works on its child.
    window = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        kit->createDisplayObject("KitSampleWindow"));
    return std::dynamic_pointer_cast<ui::Button>(window->getChildByName(name));
  }
  platform::DisplayObjectContainerPtr window;
};

TEST_F(ButtonTest, PlacedAt100x45ItMeasures104x49) {
  auto button = placed("_ok");
  ASSERT_TRUE(button);
  EXPECT_EQ(button->text(), "确定");
  EXPECT_EQ(button->scaleX(), 1);
  EXPECT_EQ(button->logicalWidth(), 100);
  EXPECT_EQ(button->logicalHeight(), 45);
  EXPECT_EQ(button->bodyLayer()->width(), 100);
  EXPECT_EQ(button->bodyLayer()->height(), 45);
  // The light picture begins 2 px to the left and measures 100 + 2 · 2 = 104; the height goes from
  // 45 to 49 in the same way. These outer layers are why width() gives 104 while logicalWidth()
  // stays 100.
  EXPECT_EQ(button->lightLayer()->x(), -2);
  EXPECT_EQ(button->lightLayer()->width(), 104);
  EXPECT_EQ(button->downLayer()->height(), 49);
  EXPECT_DOUBLE_EQ(button->width(), 104);
  EXPECT_DOUBLE_EQ(button->height(), 49);
  auto floor = button->getChildByName("_floor");
  EXPECT_FALSE(floor->visible());
  EXPECT_DOUBLE_EQ(floor->width(), 100);
  // Text field: ((45 − 12) >> 1) − 3 = 13, down to the bottom, full width, centred.
  EXPECT_EQ(button->textField()->y(), 13);
  EXPECT_EQ(button->textField()->boxHeight(), 32);
  EXPECT_EQ(button->align(), "center");
}

TEST_F(ButtonTest, MadeByCodeHasItsLabelLayersAndGlow) {
  auto button = ui::CustomComponent::create<ui::Button>();
  EXPECT_EQ(button->text(), "Button");
  EXPECT_EQ(button->logicalWidth(), 0);
  EXPECT_EQ(button->getChildIndex(button->bodyLayer()), 0);
  EXPECT_EQ(button->getChildIndex(button->lightLayer()), 1);
  EXPECT_EQ(button->getChildIndex(button->downLayer()), 2);
  EXPECT_EQ(button->getChildIndex(button->textField()), 3);
  EXPECT_FALSE(button->lightLayer()->visible());
  EXPECT_FALSE(button->mouseChildren());
  EXPECT_TRUE(button->buttonMode());
  auto glow = std::dynamic_pointer_cast<platform::GlowFilter>(button->textField()->filters()[0]);
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->color, 0x10414Fu);
  EXPECT_EQ(glow->strength, 10);
  EXPECT_TRUE(button->filters().empty());  // free for the grey filter of windows
}

TEST_F(ButtonTest, StylesChooseTheirPicturesAndPoints) {
  // The row "odd" stands for a style name the button does not know: it keeps the name and takes
  // the normal picture, but with an inset of 16 instead of normal's 25. The layer inset of
  // "unable" is not read, as that style has no layers.
  struct Case {
    const char* style;
    const char* body;  // bitmap class of the body
    int bodyLeftInset;
    bool layers;
    int layerLeftInset;
  } cases[] = {
      {"normal", "NormalButtonBg", 25, true, 25}, {"table", "TableButtonBg", 16, true, 16},
      {"unable", "UnableButtonBg", 16, false, 0}, {"red", "RedButtonBg", 24, true, 25},
      {"gray", "GrayButtonBg", 16, true, 16},     {"odd", "NormalButtonBg", 16, true, 16},
  };
  for (const auto& c : cases) {
    auto button = made(120, 40);
    button->setStyle(c.style);
    EXPECT_EQ(button->style(), c.style);
    EXPECT_EQ(button->bodyLayer()->bitmapData(), kit->getBitmapData(c.body)) << c.style;
    EXPECT_EQ(button->bodyLayer()->x1, c.bodyLeftInset) << c.style;
    EXPECT_EQ(button->bodyLayer()->width(), 120);
    // An assertion that ends the test, because the reads below go through the layer pointers.
    ASSERT_EQ(bool(button->lightLayer()), c.layers) << c.style;
    if (c.layers) {
      EXPECT_EQ(button->lightLayer()->x1, c.layerLeftInset) << c.style;
      EXPECT_EQ(button->downLayer()->width(), 124);
    }
  }
}

TEST_F(ButtonTest, RewritingAStyleRebuildsOnceAndKeepsThePointerFlags) {
  auto button = made(100, 30);
  button->setStyle("red");
  // Holding the old body keeps its address from being used again, so an equal pointer proves that
  // the second write built nothing.
  auto body = button->bodyLayer();
  button->setStyle("red");
  EXPECT_EQ(button->bodyLayer(), body);

  // The flag is set while the layers exist, survives "unable", which has none, and is applied
  // again to the layers that "normal" builds.
  button->setLight(true);
  button->setStyle("unable");
  EXPECT_TRUE(button->light());
  EXPECT_FALSE(button->lightLayer());
  button->setStyle("normal");
  EXPECT_TRUE(button->lightLayer()->visible());
  EXPECT_FALSE(button->downLayer()->visible());
}

TEST_F(ButtonTest, PointerShowsLightAndDownAndClicksStillArrive) {
  auto stagePtr = std::make_shared<platform::Stage>(loop, 800, 480);
  auto& stage = *stagePtr;
  auto button = made(100, 40);
  // The detour drops the light and down layers and builds them anew, so the pointer checks run on
  // rebuilt layers.
  button->setStyle("unable");
  button->setStyle("normal");
  stage.addChild(button);
  int clicks = 0;
  button->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event& e) {
    EXPECT_EQ(e.target(), button.get());  // never its field or layers
    ++clicks;
  });
  auto& input = stage.input();
  input.pointerMove(50, 20);
  EXPECT_TRUE(button->lightLayer()->visible());
  input.pointerDown(50, 20);
  EXPECT_TRUE(button->downLayer()->visible());
  input.pointerUp(50, 20);
  EXPECT_FALSE(button->downLayer()->visible());
  EXPECT_EQ(clicks, 1);
  input.pointerDown(50, 20);
  // Both flags must fall on leaving alone, since no pointerUp follows.
  input.pointerMove(400, 300);  // leaving while pressed
  EXPECT_FALSE(button->down());
  EXPECT_FALSE(button->light());

  // Greyed by its window: the grey filter on the button itself, the mouse off.
  button->setFilters(core::FilterUtils::grayFilterArr());
  button->setMouseEnabled(false);
  input.pointerMove(50, 20);
  input.pointerDown(50, 20);
  input.pointerUp(50, 20);
  EXPECT_FALSE(button->light());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->textField()->filters().size(), 1u);  // its glow stays its own
  button->setFilters({});
  button->setMouseEnabled(true);
  // One pixel away from the last position, so that the pointer really moves after the mouse is
  // switched on again.
  input.pointerMove(51, 20);
  EXPECT_TRUE(button->light());
}

TEST_F(ButtonTest, FontSizeMovesTheLabelAndTheColourIsOwnFromTheStart) {
  auto button = made(64, 27);
  button->setStyle("table");
  // For a height of 27 and the size 12 the label rule gives ((27 − 12) >> 1) − 3 = 4, which leaves
  // 27 − 4 = 23 for the box.
  EXPECT_EQ(button->textField()->y(), 4);
  EXPECT_EQ(button->textField()->boxHeight(), 23);
  button->setFontSize(18);
  // With size 18 the rule gives ((27 − 18) >> 1) − 3 = 1 and a box of 26, so setFontSize() has to
  // lay the label out again.
  EXPECT_EQ(button->textField()->y(), 1);
  EXPECT_EQ(button->textField()->boxHeight(), 26);
  button->setFontColor("浅黄");
  EXPECT_EQ(button->textField()->defaultTextFormat().color, 0xDCECABu);
  button->setFontColor("白色");
  EXPECT_EQ(button->textField()->defaultTextFormat().color, 0xFFFFFFu);
}

TEST_F(ButtonTest, DesignerParametersGoThroughTheSetters) {
  auto button = placed("_cancel");
  EXPECT_EQ(button->style(), "red");
  EXPECT_EQ(button->text(), "取消");
  button->setDesignerParameter("down", "true");
  EXPECT_TRUE(button->downLayer()->visible());
  button->setDesignerParameter("fontSize", "20");
  // The text "20" arrives as a number: at a height of 45, ((45 − 20) >> 1) − 3 = 9.
  EXPECT_EQ(button->textField()->y(), 9);
}

}  // namespace
