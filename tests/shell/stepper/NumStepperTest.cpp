/*
 * Exercises the number stepper on a symbol assembled in code, with an input field and four buttons
 * that are found by name. Clicks and typed text go in as events; the results are read from the
 * value, the field's text, the state of the buttons and the change events heard on the stepper's
 * content. Each test starts with configure, which sets bounds and value and then clears the
 * counter, so an expected count covers only the steps after it. A four-character string sums up
 * the buttons in the order min, prev, next, max.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/ViewTestSupport.h"
#include "core/utils/FilterUtils.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "shell/stepper/NumStepper.h"

namespace shell {
namespace {

class NumStepperTest : public core::testing::ViewFixture {
 protected:
  NumStepperTest() {
    makeView();
    auto domain = platform::ApplicationDomain::create("game");
    // The symbol class and the resource are in place before the stepper is constructed, and the
    // field can be looked up only afterwards, from the finished stepper.
    domain->registerClass("NumStepper", [](const platform::PlacedInstance&) {
      auto symbol = core::testing::filledSprite(200, 30);
      auto text = std::make_shared<platform::TextField>();
      text->setName("_Txt");
      text->setType(platform::TextFieldType::Input);
      symbol->addChild(text);
      for (const char* name : {"_BtnMin", "_BtnPrev", "_BtnNext", "_BtnMax"}) {
        auto button = core::testing::filledSprite(30, 30);
        button->setName(name);
        symbol->addChild(button);
      }
      return symbol;
    });
    launcher::File::setGlobalApplicationDomain(domain);
    view->addResource("market_win", launcher::File::create());
    stepper = std::make_unique<NumStepper>();
    stage->addChild(stepper->content());
    // The listener reads the field when a change arrives, so it can be registered before the field
    // is assigned, as long as no change comes in between.
    stepper->content()->addEventListener(platform::Event::CHANGE, [this](platform::Event&) {
      ++changes;
      heard = field->text();
    });
    field = std::dynamic_pointer_cast<platform::TextField>(stepper->getChild("_Txt"));
  }

  // Bounds written as windows do: the upper first, since it may not fall below the lower.
  void configure(int min, int max, int value) {
    stepper->setMaxnum(max);
    stepper->setMinnum(min);
    stepper->setValue(value);
    // Setting bounds can itself raise a change when it pulls the value in, so the counter is
    // cleared last.
    changes = 0;
  }
  platform::InteractiveObjectPtr button(const char* name) {
    return std::dynamic_pointer_cast<platform::InteractiveObject>(stepper->getChild(name));
  }
  void tap(const char* name) {
    button(name)->dispatchEvent(platform::Event(platform::MouseEvent::CLICK));
  }
  // Also checks that look and behaviour agree: a button that takes taps has no filter, and one
  // that doesn't has the grey matrix as its first filter. A mismatch fails the test with the
  // button's name.
  bool enabled(const char* name) {
    const auto b = button(name);
    EXPECT_EQ(b->mouseEnabled(), b->filters().empty()) << name;
    if (!b->filters().empty()) {
      const auto grey = std::dynamic_pointer_cast<platform::ColorMatrixFilter>(b->filters()[0]);
      EXPECT_TRUE(grey && grey->matrix == core::FilterUtils::filter1()->matrix) << name;
    }
    return b->mouseEnabled();
  }
  // Which of min, prev, next and max take taps.
  std::string states() {
    // At the lower bound the result is "0011", because min and prev are off; at the upper bound it
    // is "1100", and strictly between them "1111".
    std::string out;
    for (const char* name : {"_BtnMin", "_BtnPrev", "_BtnNext", "_BtnMax"}) {
      out += enabled(name) ? '1' : '0';
    }
    return out;
  }
  void type(const std::string& text) {
    // Text and keys go to the focused object, so the field gets the focus before each input.
    stage->setFocus(field);
    stage->input().textInput(text);
  }
  void key(int code) {
    stage->setFocus(field);
    stage->input().keyDown(code);
  }

  std::unique_ptr<NumStepper> stepper;
  platform::TextFieldPtr field;
  int changes = 0;
  std::string heard;  // the text when content heard the last change
};

TEST_F(NumStepperTest, ButtonsStepWithinTheBoundsAndGreyAtThem) {
  configure(1, 5, 1);
  EXPECT_EQ(states(), "0011");
  // The click is dispatched straight at the greyed button, past the pointer routing that
  // mouseEnabled governs, so the value has to hold at the bound without that help.
  tap("_BtnPrev");
  EXPECT_EQ(stepper->value(), 1);
  EXPECT_EQ(changes, 0);
  // Changes add up as 1 to 4 in three steps, max as the fourth, nothing for next at 5, then prev
  // to 4 and min to 1 as the fifth and sixth.
  for (int i = 0; i < 3; ++i) tap("_BtnNext");
  EXPECT_EQ(stepper->value(), 4);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(states(), "1111");
  tap("_BtnMax");
  EXPECT_EQ(field->text(), "5");
  EXPECT_EQ(states(), "1100");
  tap("_BtnNext");
  EXPECT_EQ(stepper->value(), 5);
  EXPECT_EQ(changes, 4);
  tap("_BtnPrev");
  tap("_BtnMin");
  EXPECT_EQ(stepper->value(), 1);
  EXPECT_EQ(changes, 6);
  EXPECT_EQ(states(), "0011");
}

TEST_F(NumStepperTest, TypedTextIsClampedAndNormalised) {
  struct Case {
    int min, max, value;
    const char* typed;  // after selecting all; "" deletes the digits
    const char* expected;
    const char* states;
  };
  // The emptied field counts as 0 and is then raised to the lower bound, giving 1 for bounds 1 to
  // 5. Leading zeros go, so "007" becomes 7.
  const Case cases[] = {
      {1, 5, 1, "19", "5", "1100"},
      {1, 5, 3, "", "1", "0011"},
      {0, 100, 5, "007", "7", "1111"},
      {2, 50, 5, "99999999999999999999999", "50", "1100"},  // beyond 64 bits
      {0, 9, 5, "3", "3", "1111"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    configure(c.min, c.max, c.value);
    field->setSelection(0, field->length());
    if (*c.typed == '\0') {
      key(platform::Keyboard::BACKSPACE);
    } else {
      type(c.typed);
    }
    EXPECT_EQ(field->text(), c.expected);
    EXPECT_EQ(changes, 1);  // the field's own change, once the text is corrected
    // The text was recorded inside the listener, so this proves that listeners see "5" and never
    // the raw "19".
    EXPECT_EQ(heard, c.expected);
    EXPECT_EQ(states(), c.states);
  }
}

TEST_F(NumStepperTest, AnEmptiedFieldShowsZeroWithTheCaretAfterIt) {
  configure(0, 3, 1);
  // The caret stands behind the single digit, so one backspace empties the field.
  field->setSelection(1, 1);
  key(platform::Keyboard::BACKSPACE);
  EXPECT_EQ(field->text(), "0");
  EXPECT_EQ(field->caretIndex(), 1);
  EXPECT_EQ(states(), "0011");
  // With the caret after the zero the raw text would be "02"; normalising leaves "2".
  type("2");
  EXPECT_EQ(field->text(), "2");
  EXPECT_EQ(stepper->value(), 2);
  EXPECT_EQ(states(), "1111");
  type("x");  // digits only
  EXPECT_EQ(field->text(), "2");
  EXPECT_EQ(changes, 2);
}

TEST_F(NumStepperTest, BoundsRefuseNonsenseAndPullTheValueIn) {
  configure(3, 8, 6);
  // Both values are below the lower bound 3 and are refused, so the max button still goes to 8.
  stepper->setMaxnum(-1);
  stepper->setMaxnum(2);
  EXPECT_EQ(changes, 0);
  tap("_BtnMax");
  EXPECT_EQ(stepper->value(), 8);

  configure(0, 8, 2);
  // Raising the lower bound from 0 to 4 lifts the value 2 to 4, which counts as one change.
  stepper->setMinnum(4);
  EXPECT_EQ(stepper->minnum(), 4);
  EXPECT_EQ(stepper->value(), 4);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(states(), "0011");
  stepper->setMaxnum(6);  // above the value: only the buttons change
  EXPECT_EQ(changes, 1);
  stepper->setMaxnum(4);
  // With both bounds and the value at 4 there is nowhere to step, so all four buttons are off.
  EXPECT_EQ(states(), "0000");
  stepper->setValue(6);  // not clamped
  stepper->setMaxnum(5);
  EXPECT_EQ(stepper->value(), 5);
  EXPECT_EQ(changes, 3);
}

TEST_F(NumStepperTest, OuterButtonsHideTogetherAndClearDetachesTheButtons) {
  configure(0, 5, 2);
  stepper->showBtnMinMax(false);
  EXPECT_FALSE(button("_BtnMin")->visible());
  EXPECT_FALSE(button("_BtnMax")->visible());
  EXPECT_TRUE(button("_BtnNext")->visible());
  stepper->showBtnMinMax(true);
  EXPECT_TRUE(button("_BtnMax")->visible());

  stepper->clear();
  // The value 2 lies between the bounds, so a listener still attached would have moved it to 3.
  tap("_BtnNext");
  EXPECT_EQ(stepper->value(), 2);
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace shell
