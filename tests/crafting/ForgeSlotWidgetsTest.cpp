/*
 * Checks the forge's two slot widgets on their own, outside the window. An ItemBox shows a
 * picture, a count and the light and lock marks; an EquipBox is a list cell that fills such a box,
 * a name and a star line from one entry. The tests set a state through the widget's methods and
 * read it back, mostly from the movie's named children, which is why the forge's movie must be
 * loaded first.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ForgeWindowFixture.h"
#include "crafting/EquipBox.h"
#include "crafting/EquipEntry.h"
#include "crafting/ItemBox.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace crafting {
namespace {

class ForgeSlotWidgetsTest : public test::ForgeWindowFixture {
 protected:
  std::shared_ptr<platform::TextField> count(const ItemBox& box) {
    return std::dynamic_pointer_cast<platform::TextField>(box.getChild("TFNum"));
  }
};

TEST_F(ForgeSlotWidgetsTest, TheCountShowsOneOrMoreAndHeldOverNeededInItsColour) {
  ItemBox box;
  const struct {
    int count;
    const char* shown;
  } counts[] = {{0, ""}, {-3, ""}, {1, "1"}, {12, "12"}};
  for (const auto& each : counts) {
    box.setNum(each.count);
    EXPECT_EQ(box.numText(), each.shown) << each.count;
  }
  // Holding exactly the needed number counts as enough. One box is reused for the rows, so the
  // colour has to change from the short one when 5/5 follows 3/5.
  const struct {
    int held;
    int needed;
    const char* shown;
    std::uint32_t colour;
  } pairs[] = {{3, 5, "3/5", ItemBox::SHORT_COLOUR},
               {5, 5, "5/5", ItemBox::ENOUGH_COLOUR},
               {6, 5, "6/5", ItemBox::ENOUGH_COLOUR}};
  for (const auto& each : pairs) {
    box.setNum(each.held, each.needed);
    EXPECT_EQ(box.numText(), each.shown);
    EXPECT_EQ(count(box)->defaultTextFormat().color, each.colour) << each.shown;
  }
}

// setIcon swaps the child of a lasting picture layer: two calls leave one child, and null leaves
// the layer empty but present.
TEST_F(ForgeSlotWidgetsTest, APictureReplacesTheOldOneUnderTheCountAndNoneEmptiesTheSlot) {
  ItemBox box;
  const auto first = std::make_shared<platform::Sprite>();
  const auto second = std::make_shared<platform::Sprite>();
  box.setIcon(first);
  box.setIcon(second);
  ASSERT_EQ(box.icon()->numChildren(), 1);
  EXPECT_EQ(box.icon()->getChildAt(0), second);
  EXPECT_LT(box.content()->getChildIndex(box.icon()), box.content()->getChildIndex(count(box)))
      << "the count is drawn over the picture";
  EXPECT_EQ(box.icon()->x(), ItemBox::ICON_INSET);
  box.setIcon(nullptr);
  EXPECT_EQ(box.icon()->numChildren(), 0);
}

// With mouseChildren off, the box itself is the target of pointer events, not the picture or the
// marks inside it.
TEST_F(ForgeSlotWidgetsTest, LightAndLockShowTheirMarksAndTheBoxTakesThePointerWhole) {
  ItemBox box;
  EXPECT_FALSE(box.getChild("MCLight")->visible());
  box.setLight(true);
  EXPECT_TRUE(box.light());
  EXPECT_TRUE(box.getChild("MCLight")->visible());
  box.setLock(false);
  EXPECT_FALSE(box.lock());
  box.setLock(true);
  EXPECT_TRUE(box.getChild("MCLock")->visible());
  EXPECT_FALSE(box.content()->mouseChildren());
}

TEST_F(ForgeSlotWidgetsTest, AnEquipmentCellShowsItsEntryAndHidesWithoutOne) {
  EquipBox cell;
  int clicks = 0;
  cell.setOnClick([&](EquipBox& clicked) {
    EXPECT_EQ(&clicked, &cell);
    ++clicks;
  });
  cell.setData(nullptr);
  EXPECT_FALSE(cell.content()->visible());
  auto entry = std::make_shared<StrengthenEntry>();
  entry->name = "布衣";
  entry->nameColor = 0x00ff00;
  // A star of zero is still written, as 0星, unlike a count of zero in an ItemBox, which is left
  // blank.
  entry->star = 0;
  entry->icon = "icons/goods/cloth.jpg";
  // The cell is given the entry as a const EquipEntry, hence the casts.
  cell.setData(std::static_pointer_cast<const EquipEntry>(std::shared_ptr<const StrengthenEntry>(entry)));
  EXPECT_TRUE(cell.content()->visible());
  const auto name = std::dynamic_pointer_cast<platform::TextField>(cell.getChild("_TxtName"));
  EXPECT_EQ(name->text(), "布衣");
  EXPECT_EQ(name->defaultTextFormat().color, 0x00ff00u);
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(cell.getChild("_TxtStar"))->text(),
            "0星");
  EXPECT_EQ(cell.equBox()->icon()->numChildren(), 1);
  EXPECT_EQ(cell.equBox()->numText(), "");
  EXPECT_FALSE(cell.equBox()->lock());
  EXPECT_EQ(cell.getChild("_McIcon"), nullptr) << "the placeholder is replaced";
  tap(cell.content());
  EXPECT_EQ(clicks, 1);
  cell.setLight(true);
  EXPECT_TRUE(cell.light());
}

}  // namespace
}  // namespace crafting
