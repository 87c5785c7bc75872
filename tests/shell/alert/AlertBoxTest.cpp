/*
 * Exercises the message box as a user sees it: captions, button places, check box, message layout
 * and routed taps. Questions go in through the alert view or straight through the box's own show,
 * and the checks then read the box's children by name. Settings made on the box before a show
 * count for that show alone, which several tests prove by showing twice. The default captions come
 * from a language table that the fixture fills and clears around each test.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "core/utils/LangManager.h"
#include "platform/formats/Xml.h"
#include "shell/alert/AlertButtonType.h"
#include "ui/Button.h"
#include "ui/ClickItem.h"

namespace shell {
namespace {

// The message box over the built stand-in movie, with its skinned buttons and check box.
class AlertBoxTest : public testing::WindowFixture {
 protected:
  AlertBoxTest() {
    // A question without captions takes its button texts from this table, so it must be filled
    // before the first confirmYesOrNo.
    core::LangManager::init(platform::Xml::parse(
        R"(<Language><Langs><Lang id="17"><text><![CDATA[确定]]></text></Lang>)"
        R"(<Lang id="18"><text><![CDATA[取消]]></text></Lang></Langs></Language>)"));
  }
  // The table is static state and would otherwise carry over into the next test.
  ~AlertBoxTest() override { core::LangManager::reset(); }

  std::shared_ptr<Alert> box() { return view->alert()->alert(); }
  // The cast gives null when the child is not a ui::Button, so the calls below also rely on the
  // skinned buttons having been built.
  std::shared_ptr<ui::Button> button(const char* name) {
    return std::dynamic_pointer_cast<ui::Button>(box()->getChild(name));
  }
  std::shared_ptr<ui::ClickItem> checkBox() {
    return std::dynamic_pointer_cast<ui::ClickItem>(box()->getChild("_checked"));
  }
  platform::TextFieldPtr message() {
    return std::dynamic_pointer_cast<platform::TextField>(box()->getChild("_content"));
  }
};

TEST_F(AlertBoxTest, LabelsComeFromTheCallerOrTheDefaultsAndResetWhenTheBoxHides) {
  view->alert()->confirmYesOrNo("?");
  EXPECT_EQ(button("_yes")->text(), "确定");
  EXPECT_EQ(button("_no")->text(), "取消");
  view->alert()->confirmYesOrNo("?", "购买", "放弃");
  EXPECT_EQ(button("_yes")->text(), "购买");
  EXPECT_EQ(button("_no")->text(), "放弃");
  view->alert()->close();
  // Shown directly on the box, a question gets the box's own English captions, not those of the
  // language table. The value 7 asks for all three buttons.
  box()->show("?", 7);
  EXPECT_EQ(button("_yes")->text(), "Yes");
  EXPECT_EQ(button("_no")->text(), "No");
  EXPECT_EQ(button("_cancel")->text(), "Cancel");
  // Spaced by the Yes button's drawn width, 124 with its 2-px light rim, centred in 400.
  EXPECT_EQ(button("_yes")->x(), 14);
  // Three buttons of 124 take 372 of the 400, which leaves 28, so the row starts at 14 and steps
  // by 124: 14, 138, 262.
  EXPECT_EQ(button("_no")->x(), 138);
  EXPECT_EQ(button("_cancel")->x(), 262);
}

TEST_F(AlertBoxTest, AShowOverAnotherStartsFromTheDefaults) {
  box()->setNoEnabled(false);
  box()->setHasCheckbox(true);
  // This caption belongs to a button that the next question does not show. It must still be
  // dropped, or it would turn up in the show with 7.
  box()->setCancelLabel("稍后");
  view->alert()->confirmYesOrNo("?", "购买", "放弃");
  EXPECT_FALSE(button("_no")->mouseEnabled());
  EXPECT_TRUE(checkBox()->visible());
  box()->show("again", 7);  // no hide in between
  EXPECT_EQ(button("_yes")->text(), "Yes");
  EXPECT_EQ(button("_no")->text(), "No");
  EXPECT_EQ(button("_cancel")->text(), "Cancel");
  EXPECT_TRUE(button("_no")->mouseEnabled());
  EXPECT_TRUE(button("_no")->filters().empty());
  EXPECT_FALSE(checkBox()->visible());
}

TEST_F(AlertBoxTest, TheCheckBoxShowsWhenAskedAndItsTickIsReadInTheCallback) {
  box()->setHasCheckbox(true);
  bool tickedInCallback = false;
  view->alert()->confirmYesOrNo("?", "", "",
                                [&](unsigned) { tickedInCallback = box()->checked(); });
  // Stops the test here, because the lines below dereference the pointer.
  ASSERT_TRUE(checkBox());
  EXPECT_TRUE(checkBox()->visible());
  EXPECT_TRUE(checkBox()->buttonMode());
  tap(checkBox());
  answerAlert("_yes");
  EXPECT_TRUE(tickedInCallback);
  // The tick outlives the answer, so it can be read after the box has gone.
  EXPECT_TRUE(box()->checked());
  // The next show unticks it, and the box is wanted only when asked for again.
  view->alert()->confirm("!");
  EXPECT_FALSE(box()->checked());
  EXPECT_FALSE(checkBox()->visible());
}

TEST_F(AlertBoxTest, TheMessageStandsCentredOnOneLineOrWrapsInTwoPlaces) {
  struct Case {
    std::string text;
    double y;
    bool wraps;
    platform::TextFormatAlign align;
  };
  // Forty wide letters at size 20 do not fit on one line, which forces the wrapping layout.
  const std::string longLine(40, 'W');
  const Case cases[] = {
      {"确定要离开吗？", 38, false, platform::TextFormatAlign::Center},
      {longLine, 29, true, platform::TextFormatAlign::Left},
      {longLine + "<br>" + "下一行", 29, true, platform::TextFormatAlign::Center},
      {"", 38, false, platform::TextFormatAlign::Center},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    view->alert()->confirm(c.text);
    const auto field = message();
    EXPECT_EQ(field->y(), c.y);
    EXPECT_EQ(field->boxWidth(), Alert::MESSAGE_WIDTH);
    EXPECT_EQ(field->boxHeight(), c.wraps ? 66 : 30);
    EXPECT_EQ(field->wordWrap(), c.wraps);
    EXPECT_EQ(field->autoSize(), platform::TextFieldAutoSize::None);
    const auto format = field->getTextFormat();
    EXPECT_EQ(format.align, c.align);
    // An empty message has no characters to carry a face or size, so just its place and alignment
    // are checked.
    if (!c.text.empty()) {
      EXPECT_EQ(format.size, 20);
      EXPECT_EQ(format.leading, 5);
      EXPECT_EQ(format.font, "Verdana");
    }
  }
}

TEST_F(AlertBoxTest, MarkupKeepsItsColoursButNotItsFaceOrSize) {
  view->alert()->confirm("<font color=\"#ff0000\" size=\"30\" face=\"Arial\">100</font>元宝");
  // Positions count the shown characters, not the markup: 0 to 3 covers the digits "100".
  const auto red = message()->getTextFormat(0, 3);
  EXPECT_EQ(red.color, 0xFF0000u);
  EXPECT_EQ(red.size, 20);
  EXPECT_EQ(red.font, "Verdana");
}

TEST_F(AlertBoxTest, ATapOnTheStandInButtonAnswersThroughTheInputRouter) {
  std::vector<unsigned> answers;
  box()->setNoEnabled(false);
  view->alert()->confirmYesOrNo("?", "", "", [&](unsigned b) { answers.push_back(b); });
  // Turns a point inside the button into stage coordinates, so the router has to find the target
  // itself.
  const auto tapAt = [&](const platform::DisplayObjectPtr& target) {
    const auto at = target->localToGlobal({30, 20});
    stage->input().pointerDown(at.x, at.y);
    stage->input().pointerUp(at.x, at.y);
  };
  tapAt(button("_no"));
  EXPECT_TRUE(answers.empty());
  tapAt(button("_yes"));
  EXPECT_EQ(answers, std::vector<unsigned>{AlertButtonType::Yes});
}

}  // namespace
}  // namespace shell
