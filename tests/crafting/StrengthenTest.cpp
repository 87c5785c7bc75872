/*
 * These tests drive a strengthening pane through its list, cool time and effect calls, and read
 * the result back from its named children. Each test fills the pane with updateEquipList, which
 * settles the selection. The texts, attribute rows, lit cell and button callbacks are then checked
 * against that selection. Callbacks append GUIDs to two vectors, so a test can tell which item a
 * tap was reported for, or that nothing was reported. The pane is initialised before the first
 * fill and cleared when the fixture goes.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForgeWindowFixture.h"
#include "crafting/EquipBox.h"
#include "crafting/ItemBox.h"
#include "crafting/Strengthen.h"
#include "platform/display/InteractiveObject.h"
#include "platform/text/TextField.h"
#include "shell/effects/MovieEffect.h"
#include "shell/paging/PageGrid.h"
#include "ui/Button.h"
#include "ui/VBox.h"

namespace crafting {
namespace {

// The price grows with the star: star 1 costs 100 * (1 + 1) = 200, the text that the first test
// expects. The second attribute is zero both now and next, yet it still gets a row, so three rows
// are expected for each item.
StrengthenEntry entry(const std::string& guid, int star, const std::string& name = "铁剑") {
  StrengthenEntry made;
  made.guid = guid;
  made.star = star;
  made.name = name;
  made.level = "5";
  made.money = 100.0 * (star + 1);
  made.icon = "icons/goods/" + guid + ".jpg";
  made.attrs = {{"攻击", 110, 114}, {"防御", 0, 0}, {"生命", 100, 105}};
  return made;
}

class StrengthenTest : public test::ForgeWindowFixture {
 protected:
  // The callbacks capture this and write to the vectors declared after the pane, so they may run
  // only while the fixture lives.
  StrengthenTest() {
    pane.setOnStrengthen([this](const StrengthenEntry& chosen) { strengthened.push_back(chosen.guid); });
    pane.setOnCoolTime([this](const StrengthenEntry& chosen) { cooled.push_back(chosen.guid); });
    pane.init();
  }
  // Clearing happens in the destructor body, while the vectors and the base fixture's members
  // still exist.
  ~StrengthenTest() override { pane.clear(); }

  // A child that is absent or is no text field gives "(none)", which keeps it apart from a field
  // whose text is empty.
  std::string text(const char* child) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(pane.getChild(child));
    return field ? field->text() : "(none)";
  }

  Strengthen pane;
  std::vector<std::string> strengthened;
  std::vector<std::string> cooled;
};

TEST_F(StrengthenTest, TheLowestStarIsSelectedFirstAndKeptByGuidUntilItLeaves) {
  pane.updateEquipList({entry("a", 3), entry("b", 1, "布衣"), entry("c", 1)});
  ASSERT_NE(pane.selected(), nullptr);
  EXPECT_EQ(pane.selected()->guid, "b") << "the first of the lowest stars";
  EXPECT_EQ(text("_TxtEquName"), "布衣");
  EXPECT_EQ(text("_TxtEquStar"), "1");
  EXPECT_EQ(text("_TxtEquLevel"), "5");
  EXPECT_EQ(text("_TxtCostMoney"), "200");
  EXPECT_FALSE(pane.getChild("_TxtNoting")->visible());
  tap(pane.getChild("_BtnStrengthen2"));
  EXPECT_EQ(strengthened, (std::vector<std::string>{"b"}));

  // Item b now has star 2 and c has star 1, so choosing the lowest star again would move the
  // selection to c.
  pane.updateEquipList({entry("a", 3), entry("b", 2), entry("c", 1)});
  EXPECT_EQ(pane.selected()->guid, "b") << "a refresh keeps the item";
  EXPECT_EQ(text("_TxtEquStar"), "2");

  // With b gone the choice falls to index 0. That is a with star 3, although c has star 1: the
  // lowest star counts only for the first selection.
  pane.updateEquipList({entry("a", 3), entry("c", 1)});
  EXPECT_EQ(pane.selected()->guid, "a") << "the first item, not the lowest star";
}

TEST_F(StrengthenTest, ACellClickSelectsAndOnlyTheSelectedCellStaysLit) {
  pane.updateEquipList({entry("a", 3), entry("b", 1)});
  const auto& cells = pane.grid()->itemList();
  ASSERT_GE(cells.size(), 2u);
  const auto first = std::dynamic_pointer_cast<EquipBox>(cells[0]);
  const auto second = std::dynamic_pointer_cast<EquipBox>(cells[1]);
  // Item b has the lower star and was selected by the fill, so the second cell starts lit.
  EXPECT_FALSE(first->light());
  EXPECT_TRUE(second->light());
  tap(first->content());
  EXPECT_EQ(pane.selected()->guid, "a");
  EXPECT_TRUE(first->light());
  EXPECT_FALSE(second->light());
  // Hovering lights a cell that isn't selected, and leaving it puts the light out again. The
  // selected cell ignores the leaving.
  second->content()->dispatchEvent(platform::Event(platform::MouseEvent::MOUSE_OVER, true));
  EXPECT_TRUE(second->light());
  second->content()->dispatchEvent(platform::Event(platform::MouseEvent::MOUSE_OUT, true));
  EXPECT_FALSE(second->light());
  first->content()->dispatchEvent(platform::Event(platform::MouseEvent::MOUSE_OUT, true));
  EXPECT_TRUE(first->light()) << "the selected cell stays lit";
}

TEST_F(StrengthenTest, AttributeRowsAreStackedFiveApartAndReusedByName) {
  pane.updateEquipList({entry("a", 3)});
  const auto& box = pane.attrBox();
  ASSERT_EQ(box->numChildren(), 3);
  const auto row0 = box->row("AttrLabel0");
  const auto row1 = box->row("AttrLabel1");
  ASSERT_TRUE(row0 && row1);
  // The first row starts at 0, so the second stands at the first one's height plus the spacing.
  EXPECT_EQ(row1->y(), row0->height() + Strengthen::ATTR_SPACING);
  const auto label = std::dynamic_pointer_cast<platform::TextField>(
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(row0)->getChildByName("_TxtValueNext"));
  EXPECT_EQ(label->text(), "114");
  // The same three attributes are filled in again. The row count and the pointer of row 0 show
  // that the rows were refilled rather than added.
  pane.updateEquipList({entry("a", 4)});
  EXPECT_EQ(box->numChildren(), 3);
  EXPECT_EQ(box->row("AttrLabel0"), row0);
  EXPECT_EQ(pane.getChild("_McAttrLabel"), nullptr);
  // After two fills the slot holds one picture, so the earlier one doesn't stay underneath.
  EXPECT_EQ(pane.iconBox()->icon()->numChildren(), 1);
}

TEST_F(StrengthenTest, NothingToStrengthenShowsDashesAndAGreyButtonThatTakesNoTaps) {
  pane.updateEquipList({});
  EXPECT_EQ(pane.selected(), nullptr);
  EXPECT_TRUE(pane.getChild("_TxtNoting")->visible());
  EXPECT_EQ(text("_TxtEquName"), "");
  for (const char* child : {"_TxtEquLevel", "_TxtEquStar", "_TxtCostMoney"}) {
    EXPECT_EQ(text(child), "--") << child;
  }
  // Grey means two things here: a filter for the look and mouse input switched off, which is why
  // the tap below reports nothing.
  const auto button =
      std::dynamic_pointer_cast<platform::InteractiveObject>(pane.getChild("_BtnStrengthen2"));
  EXPECT_FALSE(button->mouseEnabled());
  EXPECT_FALSE(button->filters().empty());
  tap(button);
  EXPECT_TRUE(strengthened.empty());
  EXPECT_EQ(text("_txtInfo"), "");
}

TEST_F(StrengthenTest, ACoolTimeSwapsTheStrengthenButtonForTheCoolingButtonWithTheTimeLeft) {
  pane.updateEquipList({entry("a", 3)});
  const auto strengthen = pane.getChild("_BtnStrengthen2");
  const auto cooling = std::dynamic_pointer_cast<ui::Button>(pane.getChild("_BtnCooling"));
  EXPECT_TRUE(strengthen->visible());
  EXPECT_FALSE(cooling->visible());
  // 3725 seconds are 1 * 3600 + 2 * 60 + 5, shown as 01:02:05.
  pane.setCoolTime(3725);
  EXPECT_FALSE(strengthen->visible());
  EXPECT_TRUE(cooling->visible());
  EXPECT_EQ(cooling->text(), "冷却中 01:02:05");
  // The cooling button reports the selected item through its own callback, not through the
  // strengthen one.
  tap(cooling);
  EXPECT_EQ(cooled, (std::vector<std::string>{"a"}));
  pane.setCoolTime(0);
  EXPECT_TRUE(strengthen->visible());
  EXPECT_FALSE(cooling->visible());
}

TEST_F(StrengthenTest, TheSuccessEffectPlaysOverTheIconSlotEachTime) {
  pane.updateEquipList({entry("a", 3)});
  pane.showEffect();
  const auto effect = pane.effect();
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->id(), shell::MovieEffect::EFFECT_UPGRADE);
  EXPECT_EQ(effect->scaleX(), 0.9);
  EXPECT_EQ(effect->parent(), pane.Instance());
  // The position is read after the second call, so a reused effect has to stand on the icon slot
  // as well.
  pane.showEffect();
  EXPECT_EQ(pane.effect(), effect) << "made once and reused";
  EXPECT_EQ(effect->x(), pane.iconBox()->x());
  EXPECT_EQ(effect->y(), pane.iconBox()->y());
}

}  // namespace
}  // namespace crafting
