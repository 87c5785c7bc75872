/*
 * Builds single stone and pet cells outside the window's grids, feeds them entries and events
 * directly and checks what they show. A null entry hides a whole cell; a count of zero only blanks
 * its number.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "StoneWindowFixture.h"
#include "crafting/ItemBox.h"
#include "crafting/petstone/LingShiItem.h"
#include "crafting/petstone/RoleIconItem.h"
#include "formation/DeployData.h"
#include "platform/display/MouseEvent.h"

namespace crafting {
namespace {

class StoneCellsTest : public testing::StoneWindowFixture {
 protected:
  StoneCellsTest() { open(); }
  static void send(const LingShiItem& cell, const char* type) {
    // A plain Event made from just the type, with no pointer position given, goes straight to the
    // cell's content.
    platform::Event event(type);
    cell.content()->dispatchEvent(event);
  }
};

TEST_F(StoneCellsTest, AStoneCellShowsItsCountFromOneAndHidesWithoutAnEntry) {
  LingShiItem cell("Mosaic");
  // The first pair is spelled out so that the list's element type can be deduced; the others
  // convert to it.
  for (const auto& [num, text] : {std::pair{1, "1"}, {7, "7"}, {0, ""}}) {
    cell.setData(std::make_shared<const StoneEntry>(StoneEntry{kRed, "攻击灵石", "", "", num}));
    EXPECT_TRUE(cell.content()->visible());
    EXPECT_EQ(cell.box()->numText(), text) << num;
  }
  cell.setData(nullptr);
  EXPECT_FALSE(cell.content()->visible());
}

TEST_F(StoneCellsTest, AStoneCellLightsItselfAndSkipsCallbacksNotSet) {
  LingShiItem cell("Mosaic");
  const auto light = cell.getChild("_Light");
  EXPECT_FALSE(light->visible());
  // Sent with no callback set: it must do no harm and must not show up in downs later.
  send(cell, platform::MouseEvent::MOUSE_DOWN);
  send(cell, platform::MouseEvent::ROLL_OVER);
  EXPECT_TRUE(light->visible()) << "without an onOver";
  int downs = 0;
  cell.setOnDown([&downs](LingShiItem&) { ++downs; });
  send(cell, platform::MouseEvent::MOUSE_DOWN);
  send(cell, platform::MouseEvent::ROLL_OUT);
  EXPECT_EQ(downs, 1);
  EXPECT_FALSE(light->visible());
}

TEST_F(StoneCellsTest, APetCellMarksOnlyAPetInTheFormation) {
  RoleIconItem cell;
  formation::DeployData::TeamEntry pet;
  pet.id = kFox;
  cell.setData(std::make_shared<const formation::DeployData::TeamEntry>(pet));
  EXPECT_FALSE(cell.getChild("_take")->visible()) << "take unset";
  pet.take = true;
  // The cell was given its own copy of the entry, so the change to pet needs another setData to
  // show.
  cell.setData(std::make_shared<const formation::DeployData::TeamEntry>(pet));
  EXPECT_TRUE(cell.getChild("_take")->visible());
  EXPECT_FALSE(cell.getChild("_hang")->visible());
  EXPECT_EQ(cell.Instance()->getChildIndex(cell.image()->parent()), 1)
      << "the picture's holder is the symbol's second child";
  cell.setData(nullptr);
  EXPECT_FALSE(cell.content()->visible());
}

}  // namespace
}  // namespace crafting
