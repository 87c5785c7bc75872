/*
 * These tests drive an upgrade pane that works in two steps. updateEquip fills the list and
 * selects an entry, which is reported through the select callback; the owner then answers with
 * updateDetailed, which fills the material boxes, the next item and the buttons. Here the tests
 * play the owner and pass a hand-made detail. A selection is a GUID together with a recipe,
 * because one piece can be listed once for each recipe. The callbacks record what was selected,
 * clicked and upgraded.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForgeWindowFixture.h"
#include "crafting/EquipBox.h"
#include "crafting/ItemBox.h"
#include "crafting/UpLevel.h"
#include "crafting/UpgradeType.h"
#include "platform/display/InteractiveObject.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageGrid.h"
#include "ui/VBox.h"

namespace crafting {
namespace {

class UpLevelTest : public test::ForgeWindowFixture {
 protected:
  // The callbacks and the VIP switch are set before init, and no list is filled until a test does
  // so. The vectors therefore start empty and hold just what the test caused.
  UpLevelTest() {
    pane.setOnSelectEquip([this](const UpLevelEntry& entry) { selections.push_back(entry.guid); });
    pane.setOnClickMaterial([this](int id) { clicked.push_back(id); });
    pane.setOnUpgrade([this](const UpLevelEntry& entry) { upgraded.push_back(entry.guid); });
    pane.enabledVipBtn(true);
    pane.init();
  }
  ~UpLevelTest() override { pane.clear(); }

  // The entry points at the recipe record that UpgradeType keeps and doesn't copy it. Tests tell
  // two entries of one GUID apart by manu->id.
  static UpLevelEntry entry(const std::string& guid, const std::string& level, int recipe = 1) {
    UpLevelEntry made;
    made.guid = guid;
    made.level = level;
    made.name = "铁剑";
    made.star = 3;
    made.tableId = 10010001;
    made.manu = &UpgradeType::getManufacture(recipe);
    return made;
  }
  // The detail of recipe 1 (the sword, 5 potions, 1 ruby, an empty position).
  static UpLevelDetail detail(std::vector<int> held, bool can) {
    // Whether the upgrade is possible is passed in and not worked out from the held counts, so a
    // test has to keep the two in agreement.
    UpLevelDetail made;
    const Manufacture& manu = UpgradeType::getManufacture(1);
    made.costItemId = manu.costitemId;
    made.costItemNum = manu.costitemNum;
    made.hasItemNum = std::move(held);
    made.costItemIcon = {"i/a.jpg", "i/b.jpg", "i/c.jpg", ""};
    made.canUpLevel = can;
    // The last value is the next item's star. Entries have star 3, so 3 - 1 = 2 stars are lost, as
    // the drop tip says.
    made.nextEqu = {10010002, "精钢剑", 0x00aeef, "10", "i/n.jpg", 1};
    made.attrs = {{"攻击", 130, 200}, {"防御", 0, 10}, {"生命", 0, 0}};
    return made;
  }
  std::string text(const char* child) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(pane.getChild(child));
    return field ? field->text() : "(none)";
  }
  // A button counts as usable when it takes the mouse and has no grey filter; either one alone
  // isn't enough. The name has to be that of an interactive child.
  bool usable(const char* button) {
    const auto object =
        std::dynamic_pointer_cast<platform::InteractiveObject>(pane.getChild(button));
    return object->mouseEnabled() && object->filters().empty();
  }

  UpLevel pane;
  std::vector<std::string> selections;
  std::vector<int> clicked;
  std::vector<std::string> upgraded;
};

TEST_F(UpLevelTest, MaterialBoxesStandWhereThePlaceholdersStoodFromLeftToRight) {
  ASSERT_EQ(pane.materialBoxes().size(), 3u);
  EXPECT_LT(pane.materialBoxes()[0]->x(), pane.materialBoxes()[1]->x());
  EXPECT_LT(pane.materialBoxes()[1]->x(), pane.materialBoxes()[2]->x());
  // The children that marked the places are gone from the pane once init has put the boxes there.
  for (const char* place : {"_NeedObj0", "_NeedObj1", "_NeedObj2", "_EquIcon", "_item0"}) {
    EXPECT_EQ(pane.getChild(place), nullptr) << place;
  }
}

TEST_F(UpLevelTest, TheLowestLevelIsSelectedFirstAndAGuidNotListedSelectsTheFirstEntry) {
  // Levels are texts but compare as numbers: as text "12" would come before "5" and a would be
  // selected. Of the two entries at level 5 the first wins.
  pane.updateEquip({entry("a", "12"), entry("b", "5"), entry("c", "5")});
  EXPECT_EQ(pane.selected()->guid, "b");
  EXPECT_EQ(selections, (std::vector<std::string>{"b"}));
  // An unknown GUID falls back to index 0, not to the lowest level.
  pane.selectEquBy("zz");
  EXPECT_EQ(pane.selected()->guid, "a");
  // The selection was a with recipe 1, which is no longer listed. The GUID still matches, so a
  // stays selected with the first recipe found, although d has the lowest level.
  pane.updateEquip({entry("d", "3"), entry("a", "12", 2), entry("a", "12", 3)});
  EXPECT_EQ(pane.selected()->manu->id, "2")
      << "the same piece twice without its recipe: the first of the two";
  EXPECT_FALSE(pane.getChild("_TxtNoting")->visible());
}

TEST_F(UpLevelTest, TheDetailShowsHeldOverNeededAtTheRecipesPositionsAndGlowsWhatIsShort) {
  pane.updateEquip({entry("a", "1")});
  // Held 1, 3, 0 stands against needed 1, 5, 1. The first is covered, and the other two are short.
  // The fourth position has no box.
  pane.updateDetailed(detail({1, 3, 0, 0}, false));
  const auto& boxes = pane.materialBoxes();
  EXPECT_EQ(boxes[0]->itemId, 10010001) << "the piece's own item, needed once";
  EXPECT_EQ(boxes[0]->numText(), "1/1");
  EXPECT_FALSE(pane.materialGlows(0));
  EXPECT_EQ(boxes[1]->numText(), "3/5");
  EXPECT_TRUE(pane.materialGlows(1));
  EXPECT_EQ(boxes[2]->itemId, 11010001);
  EXPECT_EQ(boxes[2]->numText(), "0/1");
  // Being short doesn't lock a box; a lock marks a position without a material.
  EXPECT_FALSE(boxes[2]->lock());
  EXPECT_FALSE(usable("_BtnUpgrade2"));
  EXPECT_FALSE(pane.upgradeGlows());
  // The VIP button stays usable while materials are missing, unlike the normal one.
  EXPECT_TRUE(usable("_BtnUpgradeVip"));
  EXPECT_EQ(text("_TxtStar"), "3星");
  EXPECT_EQ(text("_TxtStarNext"), "1星");
  EXPECT_EQ(text("_TxtEquipNameNext"), "精钢剑");
  EXPECT_EQ(text("_txtDropStarTip"), "升级后损失2星");
  EXPECT_EQ(pane.nextBox()->itemId, 10010002);
  EXPECT_EQ(pane.attrBox()->numChildren(), 3);

  pane.updateDetailed(detail({1, 5, 1, 0}, true));
  EXPECT_FALSE(pane.materialGlows(1)) << "held exactly as often as needed";
  EXPECT_TRUE(usable("_BtnUpgrade2"));
  EXPECT_TRUE(pane.upgradeGlows());
  EXPECT_EQ(pane.attrBox()->numChildren(), 3) << "lines come back from the pool";
  tap(pane.getChild("_BtnUpgrade2"));
  EXPECT_EQ(upgraded, (std::vector<std::string>{"a"}));
}

TEST_F(UpLevelTest, ARecipeWithFewerMaterialsThanBoxesLeavesTheRestEmptyAndLocked) {
  pane.updateEquip({entry("a", "1", 2)});
  // The icon list still has four entries here. The boxes go by the recipe's two item ids, so the
  // third box stays empty.
  UpLevelDetail shorter = detail({1, 1}, true);
  shorter.costItemId = UpgradeType::getManufacture(2).costitemId;
  shorter.costItemNum = UpgradeType::getManufacture(2).costitemNum;
  pane.updateDetailed(shorter);
  const auto& boxes = pane.materialBoxes();
  EXPECT_TRUE(boxes[2]->lock());
  EXPECT_EQ(boxes[2]->itemId, 0);
  EXPECT_EQ(boxes[2]->numText(), "");
  // A locked, empty box still reports its tap, with item id 0, so the receiver of the click has to
  // expect 0.
  tap(boxes[2]->content());
  tap(boxes[1]->content());
  EXPECT_EQ(clicked, (std::vector<int>{0, 12010001}));
}

TEST_F(UpLevelTest, NothingToUpgradeShowsDashesGreyButtonsAndLockedBoxes) {
  pane.updateEquip({});
  EXPECT_EQ(pane.selected(), nullptr);
  EXPECT_TRUE(pane.getChild("_TxtNoting")->visible());
  for (const char* child : {"_TxtEquipName", "_TxtEquipNameNext", "_TxtLevel", "_TxtLevelNext",
                            "_TxtStar", "_TxtStarNext"}) {
    EXPECT_EQ(text(child), "--") << child;
  }
  EXPECT_EQ(text("_txtDropStarTip"), "");
  EXPECT_FALSE(usable("_BtnUpgrade2"));
  EXPECT_FALSE(usable("_BtnUpgradeVip"));
  for (const auto& box : pane.materialBoxes()) EXPECT_TRUE(box->lock());
  // An empty list selects nothing, so the select callback isn't called and no detail is asked for.
  EXPECT_TRUE(selections.empty());
}

TEST_F(UpLevelTest, ACellClickSelectsItsPieceAndAPageChangeAsksForTheDetailAgain) {
  std::vector<UpLevelEntry> list;
  // Levels run down from 20 to 9, which puts the lowest on the last entry, g11.
  for (int i = 0; i < 12; ++i)
    list.push_back(entry("g" + std::to_string(i), std::to_string(20 - i)));
  pane.updateEquip(list);
  EXPECT_EQ(pane.selected()->guid, "g11");
  const auto cell = std::dynamic_pointer_cast<EquipBox>(pane.grid()->itemList().at(1));
  tap(cell->content());
  EXPECT_EQ(pane.selected()->guid, "g1");
  EXPECT_TRUE(cell->light());
  // The count is taken after the tap, so the one further call comes from the page change. It
  // reports the same piece again and doesn't move the selection.
  const auto asked = selections.size();
  pane.grid()->nextPage();
  EXPECT_EQ(selections.size(), asked + 1);
  EXPECT_EQ(pane.selected()->guid, "g1");
}

TEST_F(UpLevelTest, ATapOnAPiecesSecondRecipeSelectsThatRecipeAndKeepsIt) {
  pane.updateEquip({entry("a", "1", 1), entry("a", "1", 2)});
  ASSERT_EQ(pane.selected()->manu->id, "1");
  // Both cells carry the same GUID, so lighting by GUID alone would light them both.
  const auto first = std::dynamic_pointer_cast<EquipBox>(pane.grid()->itemList().at(0));
  const auto second = std::dynamic_pointer_cast<EquipBox>(pane.grid()->itemList().at(1));
  tap(second->content());
  EXPECT_EQ(pane.selected()->manu->id, "2");
  EXPECT_TRUE(second->light());
  EXPECT_FALSE(first->light()) << "only the tapped cell is the selection";
  pane.updateEquip({entry("a", "1", 1), entry("a", "1", 2)});
  EXPECT_EQ(pane.selected()->manu->id, "2") << "a refill keeps the recipe";
  pane.grid()->nextPage();
  EXPECT_EQ(pane.selected()->manu->id, "2") << "so does a page change";
  // This call names no recipe, so the one kept through the refill and the page change gives way to
  // the first match.
  pane.selectEquBy("a");
  EXPECT_EQ(pane.selected()->manu->id, "1") << "by GUID alone, the first of the two";
}

}  // namespace
}  // namespace crafting
