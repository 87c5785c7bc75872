/*
 * Pins down how a ui::Label carries its text format into its inner TextField: the skin's defaults,
 * the vertical place that follows from box and font size, own values that survive a skin change,
 * and markup kept when the format changes. It also checks that a link clicked in the field is
 * heard on the label. The tests mostly write through the label and read the field back, so both
 * ends of that path are covered.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "ui/Label.h"
#include "ui/SkinManager.h"
#include "ui/SkinUtils.h"
#include "ui/TAVOSkin.h"

namespace {

class TxtComponentTest : public uitest::ControlsFixture {
 protected:
  // Built while the fixture is constructed, before any SetUp runs, so whatever the label needs
  // must be ready by then.
  ui::LabelPtr label = ui::CustomComponent::create<ui::Label>();
};

TEST(SkinUtilsTest, TextPosYHalvesDownward) {
  // The expected values fit (height - size - 6) / 2 rounded down: 27 and 18 give 3 / 2, so 1; 20
  // and 25 give -11 / 2, so -6 where cutting toward zero would give -5.
  struct Case {
    double height, size;
    int y;
  } cases[] = {{27, 12, 4}, {27, 18, 1}, {45, 20, 9}, {20, 25, -6}, {0, 12, -9}, {20, 12.9, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ui::SkinUtils::textPosY(c.height, c.size), c.y) << c.height << "," << c.size;
  }
}

TEST_F(TxtComponentTest, FreshLabelShowsTheSkinsFont) {
  EXPECT_EQ(label->text(), "Label");
  const auto format = label->textField()->defaultTextFormat();
  EXPECT_EQ(format.font, "Verdana");
  EXPECT_EQ(format.size, 12);
  EXPECT_EQ(format.color, 0xDCECABu);
  EXPECT_EQ(label->align(), "left");
  EXPECT_FALSE(label->selectable());
  EXPECT_FALSE(label->textField()->mouseWheelEnabled());
  ASSERT_EQ(label->textField()->filters().size(), 1u);
  auto glow = std::dynamic_pointer_cast<platform::GlowFilter>(label->textField()->filters()[0]);
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->color, 0u);
  EXPECT_EQ(glow->strength, 5);
  EXPECT_EQ(label->textField()->parent().get(), label.get());
}

TEST_F(TxtComponentTest, LabelPlacesItsFieldBySize) {
  label->setSize(100, 20);
  // 20 - 12 - 6 leaves 2, half of which is 1. The box height of 22 is the font size plus 10, as is
  // the 24 for size 14 below.
  EXPECT_EQ(label->textField()->y(), 1);
  EXPECT_EQ(label->textField()->boxWidth(), 100);
  EXPECT_EQ(label->textField()->boxHeight(), 22);

  label->setFontSize(12);  // the same size: not own
  label->setFontSize(14);
  EXPECT_EQ(label->textField()->y(), 0);
  EXPECT_EQ(label->textField()->boxHeight(), 24);
  // A label lower than its text pushes the field above the top edge; y is not held at 0.
  label->setSize(100, 5);
  EXPECT_LT(label->textField()->y(), 0);
}

TEST_F(TxtComponentTest, OwnSizeAndColourOutliveASkinChange) {
  label->setFontColor("浅黄");  // the skin's colour: not own
  label->setFontSize(16);
  label->setFontColor("白色");
  // The colour is read back as a decimal string: 16777215 is 0xFFFFFF.
  EXPECT_EQ(label->fontColor(), "16777215");
  EXPECT_EQ(label->textField()->defaultTextFormat().color, 0xFFFFFFu);
  // An unknown name becomes colour 0 and still counts as the label's own, so black is what
  // survives the skin change below.
  label->setFontColor("no such name");
  EXPECT_EQ(label->fontColor(), "0");

  auto other = ui::CustomComponent::create<ui::Label>();
  other->setFontSize(12);
  other->setFontColor("浅黄");
  ui::SkinManager::setSkin(ui::TAVOSkin::skinClass());
  EXPECT_EQ(label->textField()->defaultTextFormat().size, 16);
  EXPECT_EQ(label->textField()->defaultTextFormat().color, 0u);
  EXPECT_EQ(other->textField()->defaultTextFormat().size, 12);
  EXPECT_EQ(other->textField()->defaultTextFormat().color, 0xDCECABu);
}

TEST_F(TxtComponentTest, FormatChangesKeepHtmlMarkupAndLinks) {
  label->setHtmlText("<font color=\"#ff0000\">red</font> <a href=\"event:go\">link</a>");
  label->setFontSize(18);
  label->setFontBlod(true);
  label->setAlign("center");
  label->setUnderline(false);
  EXPECT_EQ(label->text(), "red link");
  const auto& field = *label->textField();
  // In "red link", characters 0 to 2 carry the colour of the markup and the link starts at 4, so
  // these two ranges tell kept markup from the label's format.
  EXPECT_EQ(field.getTextFormat(0, 1).color, 0xFF0000u);
  EXPECT_EQ(field.getTextFormat(0, 1).size, 18);
  EXPECT_EQ(field.getTextFormat(0, 1).bold, true);
  EXPECT_EQ(field.getTextFormat(4, 5).url, "event:go");
  EXPECT_EQ(field.getTextFormat(4, 5).color, 0xDCECABu);

  // Plain text written later takes the control's format whole.
  label->setText("plain");
  label->setFontColor("红色");
  EXPECT_EQ(field.getTextFormat().color, 0xFF0000u);
  // The alignment set before setText still holds for the new text.
  EXPECT_EQ(field.getTextFormat().align, platform::TextFormatAlign::Center);
}

TEST_F(TxtComponentTest, LinkEventsReachTheLabel) {
  auto stagePtr = std::make_shared<platform::Stage>(loop, 800, 480);
  auto& stage = *stagePtr;
  stage.addChild(label);
  label->setSize(200, 20);
  label->setHtmlText("<a href=\"event:go\">linklinklink</a>");
  std::string link;
  // The listener sits on the label, although the link belongs to the text of its inner field.
  label->addEventListener(platform::TextEvent::LINK, [&](platform::Event& e) {
    link = static_cast<platform::TextEvent&>(e).text;
  });
  // The label is at the stage origin, so (10, 5) falls on the start of the link text.
  stage.input().pointerDown(10, 5);
  stage.input().pointerUp(10, 5);
  EXPECT_EQ(link, "go");
}

}  // namespace
