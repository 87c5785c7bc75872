/*
 * Exercises check boxes and radio buttons that share a ClickGroup, which the tests find on the
 * stage as a child bearing the group's name. Radio buttons make a group with a single value, check
 * boxes one that returns a list. Clicks are mostly made by calling onClick directly; the last test
 * sends a press and release through the stage instead.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "platform/display/MouseEvent.h"
#include "ui/CheckBox.h"
#include "ui/ClickGroup.h"
#include "ui/RadioButton.h"

using ui::CheckBox;
using ui::ClickGroup;
using ui::CustomComponent;
using ui::RadioButton;

class ToggleTest : public KitFixture {
 protected:
  template <class T>
  std::shared_ptr<T> item(const std::string& group, int value) {
    // The control goes on the stage before its group is named, because the group is later looked
    // up among the stage's children.
    auto c = CustomComponent::create<T>();
    stage->addChild(c);
    c->setValue(value);
    c->setGroup(group);
    return c;
  }
  // Throws std::bad_any_cast if the value is empty or not an int, which fails the test as well.
  static int valueOf(const std::any& v) { return std::any_cast<int>(v); }
};

TEST_F(ToggleTest, RadioGroupKeepsExactlyOneTicked) {
  // Declarators of one statement are initialised left to right, so the join order is a, b, c.
  auto a = item<RadioButton>("g", 1), b = item<RadioButton>("g", 2), c = item<RadioButton>("g", 3);
  auto group = std::dynamic_pointer_cast<ClickGroup>(stage->getChildByName("g"));
  ASSERT_TRUE(group && group->oneValue());
  EXPECT_FALSE(group->getValue().has_value());
  a->onClick();
  // A second click on the ticked button of a group must not untick it, unlike the lone radio
  // button tested below.
  a->onClick();
  EXPECT_TRUE(a->checked());
  b->onClick();
  EXPECT_FALSE(a->checked());
  EXPECT_TRUE(b->checked());
  EXPECT_EQ(valueOf(group->getValue()), 2);
  // Writing checked goes through the radio rule too.
  c->setChecked(true);
  EXPECT_FALSE(b->checked());
  EXPECT_EQ(valueOf(group->getValue()), 3);
}

TEST_F(ToggleTest, WritingTheSameGroupNameChangesNothing) {
  auto lone = item<RadioButton>("g", 1);
  auto group = stage->getChildByName("g");
  // If this left the group and joined again, the only member's leaving would remove the group and
  // a different object would answer to "g".
  lone->setGroup("g");
  EXPECT_EQ(stage->getChildByName("g"), group);
  auto a = item<CheckBox>("m", 1), b = item<CheckBox>("m", 2);
  // Leaving and rejoining here would put a behind b, and the list would start with 2.
  a->setGroup("m");
  a->onClick();
  b->onClick();
  auto values = std::any_cast<std::vector<std::any>>(
      std::dynamic_pointer_cast<ClickGroup>(stage->getChildByName("m"))->getValue());
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(valueOf(values[0]), 1);  // still first in join order
}

TEST_F(ToggleTest, LoneRadioTogglesAndCheckGroupListsValuesInJoinOrder) {
  auto lone = CustomComponent::create<RadioButton>();
  EXPECT_EQ(lone->text(), "RadioButton");
  lone->onClick();
  lone->onClick();
  EXPECT_FALSE(lone->checked());

  auto a = item<CheckBox>("m", 1), b = item<CheckBox>("m", 2), c = item<CheckBox>("m", 3);
  EXPECT_EQ(a->text(), "CheckBox");
  auto group = std::dynamic_pointer_cast<ClickGroup>(stage->getChildByName("m"));
  ASSERT_TRUE(group && !group->oneValue());
  EXPECT_TRUE(std::any_cast<std::vector<std::any>>(group->getValue()).empty());
  // Clicked in the order 3, 1 so that click order and join order give different lists.
  c->onClick();
  a->onClick();
  auto values = std::any_cast<std::vector<std::any>>(group->getValue());
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(valueOf(values[0]), 1);
  EXPECT_EQ(valueOf(values[1]), 3);
  (void)b;
}

TEST_F(ToggleTest, LastMemberLeavingRemovesGroupAndNextNameMakesItsOwnKind) {
  auto a = item<CheckBox>("x", 1);
  auto group = std::dynamic_pointer_cast<ClickGroup>(stage->getChildByName("x"));
  group->delItem(a.get());
  EXPECT_EQ(stage->getChildByName("x"), nullptr);
  // The name is free again, so a radio button can claim it; a surviving check box group would
  // report oneValue as false.
  auto r = item<RadioButton>("x", 2);
  auto again = std::dynamic_pointer_cast<ClickGroup>(stage->getChildByName("x"));
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->oneValue());
}

TEST_F(ToggleTest, TapHandlerSeesNewStateAndIconFollows) {
  auto box = CustomComponent::create<CheckBox>();
  box->setSize(100, 30);
  stage->addChild(box);
  bool seen = false;
  box->addEventListener(platform::MouseEvent::CLICK,
                        [&](platform::Event&) { seen = box->checked(); });
  const auto before = box->icon()->bitmapData();
  stage->input().pointerDown(5, 15);
  stage->input().pointerUp(5, 15);
  // True only if the box flips its state before this CLICK listener runs.
  EXPECT_TRUE(seen);
  EXPECT_NE(box->icon()->bitmapData(), before);
  // The height left over is cut to an int and then halved downward, so 13 would give 6.
  EXPECT_EQ(box->icon()->y(), (static_cast<int>(30 - box->icon()->height())) >> 1);
}
