/*
 * Drags stones between the mosaic tab's list and the selected pet's holes with pointer input, then
 * compares the requests: 761 puts a stone in, 762 takes one out, 760 upgrades one in place. The
 * holes are redrawn by push 763, or by update() after a test has changed the data directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoneWindowFixture.h"
#include "character/Mod_Player.h"
#include "crafting/Holes.h"
#include "crafting/petstone/LingShiItem.h"
#include "crafting/petstone/Mosaic.h"
#include "crafting/petstone/MosaicView.h"
#include "crafting/petstone/RoleIconItem.h"
#include "platform/display/Stage.h"
#include "shell/paging/PageGrid.h"
#include "ui/Button.h"

namespace crafting {
namespace {

using character::Mod_Player;
using items::ItemData;

class MosaicTest : public testing::StoneWindowFixture {
 protected:
  MosaicTest() {
    hold(ItemData::EM_ITEM_CONTAINER_BAG, 0, kRed, 2);
    hold(ItemData::EM_ITEM_CONTAINER_STORAGE, 0, kBlue, 1);
    open();
    layout = view->mosaic()->layoutObject();
  }

  // In stage coordinates, which the pointer calls in drag() take.
  platform::Point centre(const platform::DisplayObject& object) const {
    const auto bounds = object.getBounds(stage.get());
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  }
  // Presses on one object, moves over the other and lets go there.
  void drag(const platform::DisplayObject& from, platform::Point to) {
    const auto start = centre(from);
    // Moves there before pressing, so the press starts from the object and not from where the last
    // drag ended.
    stage->input().pointerMove(start.x, start.y);
    stage->input().pointerDown(start.x, start.y);
    stage->input().pointerMove(to.x, to.y);
    stage->input().pointerUp(to.x, to.y);
  }
  const LingShiItem& cell(std::size_t index) const {
    // Looked up afresh on each call, so a test sees the current cells after an update; the cast is
    // unchecked and needs a grid of LingShiItem cells.
    return static_cast<const LingShiItem&>(*layout->stoneGrid()->itemList().at(index));
  }
  const Holes::Hole& hole(std::size_t index) const { return layout->holes()->holeList()[index]; }
  std::string pageText() const {
    return std::dynamic_pointer_cast<ui::Button>(layout->getChild("_BtnPage"))->text();
  }

  std::shared_ptr<Mosaic> layout;
};

TEST_F(MosaicTest, ShowsTheCarriedPetsHolesAndEveryStoneHeld) {
  ASSERT_TRUE(layout->selected());
  EXPECT_EQ(layout->selected()->id, kFox) << "the first pet is selected";
  EXPECT_TRUE(hole(0).entry->hasLingShi);
  EXPECT_FALSE(hole(1).lock);
  EXPECT_TRUE(hole(2).lock);
  // The fox is level 12: the table's levels 1 and 10 are reached, so two holes are open, and the
  // third opens at 20.
  EXPECT_EQ(hole(2).entry->whenOpen, 20);
  ASSERT_EQ(layout->stoneGrid()->dataProvide().size(), 2u);
  EXPECT_EQ(cell(0).entry()->tableId, kBlue) << "the highest table id first";
  EXPECT_FALSE(layout->getChild("_BtnPage")->visible()) << "one page of pets";
}

TEST_F(MosaicTest, ADroppedStoneGoesToTheOpenHoleUnderThePointerOnly) {
  // cell(1) is red and cell(0) blue, by the descending table ids.
  drag(*cell(1).content(), centre(*hole(2).hole));
  drag(*cell(1).content(), {5, 5});
  EXPECT_FALSE(layout->drag().active());
  drag(*cell(1).content(), centre(*hole(0).hole));
  // Both drops send request 761, so the clock is moved on, or the second could fall within the
  // repeat guard.
  pastGuard();
  drag(*cell(0).content(), centre(*hole(1).hole));
  const Bytes expected = [] {
    Bytes both = request(761, body(kFox, {0, kRed}));
    const Bytes second = request(761, body(kFox, {1, kBlue}));
    both.insert(both.end(), second.begin(), second.end());
    return both;
  }();
  EXPECT_EQ(takeSent(expected.size()), expected)
      << "a locked hole and the ground send nothing; a filled open hole takes the stone all the same";
  EXPECT_TRUE(cell(0).icon()->filters().empty()) << "the cell's icon is restored";
}

TEST_F(MosaicTest, AStoneTakenOutGoesOnlyWhenReleasedOverTheList) {
  drag(*hole(0).hole, {5, 5});
  // Hole 1 is open but holds no stone, so this drag has nothing to carry.
  drag(*hole(1).hole, centre(*cell(0).content()));
  drag(*hole(0).hole, centre(*cell(0).content()));
  const Bytes expected = request(762, body(kFox, {0}));
  EXPECT_EQ(takeSent(expected.size()), expected) << "an empty hole does not drag";
  EXPECT_TRUE(hole(0).holder->filters().empty());
}

TEST_F(MosaicTest, TheUpgradeAsksFirstAndItsConfirmationSendsTheUpgradeInPlace) {
  EXPECT_FALSE(hole(0).button->visible()) << "two held are one short";
  // The third red: with the one in the hole that makes four, the number a merge takes.
  hold(ItemData::EM_ITEM_CONTAINER_BAG, 1, kRed, 1);
  // The new stone was put straight into the data, so the tab has to be told to redraw.
  view->mosaic()->update();
  ASSERT_TRUE(hole(0).button->visible());
  tap(hole(0).button);
  EXPECT_NE(alertText().find("你确认消耗掉3个【"), std::string::npos);
  answerAlert("_no");
  tap(hole(0).button);
  answerAlert("_yes");
  const Bytes expected = request(760, body(kFox, {0, kRed}, {0}));
  EXPECT_EQ(takeSent(expected.size()), expected) << "the cancelled one sent nothing";
}

TEST_F(MosaicTest, AHolePushRedrawsTheSelectedPetsHoles) {
  push(763, body(kFox, {1, kBlue}), Mod_Player::UpdataPetLingshi);
  EXPECT_EQ(layout->selected()->id, kFox);
  ASSERT_TRUE(hole(1).entry);
  EXPECT_TRUE(hole(1).entry->hasLingShi);
  EXPECT_EQ(hole(1).entry->tableId, kBlue);
}

TEST_F(MosaicTest, SevenPetsPageByTheButtonAndTheSelectionFollowsThePage) {
  // With the fox in slot 0 these make seven; the GUIDs end in 11 to 16, so slot 6 gets the one
  // ending in 16, the pet expected on the second page.
  for (int slot = 1; slot < 7; ++slot) {
    addPet(slot, "00000002000000" + std::to_string(10 + slot), "宠物" + std::to_string(slot), 5);
  }
  view->mosaic()->update();
  ASSERT_TRUE(layout->getChild("_BtnPage")->visible());
  EXPECT_EQ(pageText(), Mosaic::NEXT_PAGE);
  tap(layout->getChild("_BtnPage"));
  // Pages count from 0.
  EXPECT_EQ(layout->petGrid()->pageIndex(), 1);
  ASSERT_TRUE(layout->selected());
  EXPECT_EQ(layout->selected()->id, "0000000200000016") << "the one pet of the second page";
  EXPECT_EQ(pageText(), Mosaic::PREV_PAGE);
}

TEST_F(MosaicTest, WithoutCarriedPetsTheHolesAreLockedAndNothingIsSelected) {
  // The fox in slot 0 is the only pet carried, so this empties the list.
  character::PetData::delPet(character::PetData::PET_VECTOR_LIST, 0, true);
  view->mosaic()->update();
  EXPECT_FALSE(layout->selected());
  for (std::size_t i = 0; i < Holes::HOLD_COUNT; ++i) {
    EXPECT_FALSE(hole(i).entry);
    EXPECT_TRUE(hole(i).hole->getChildByName("_lock")->visible());
  }
}

}  // namespace
}  // namespace crafting
