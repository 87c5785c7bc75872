/*
 * Drives the hand window as a player would and checks what it shows, what it asks and which
 * requests leave for the server. Souls are put straight into the bag and the hand, before opening
 * or followed by `redraw()`, and are then moved by double taps, by the set-all and take-all
 * buttons, or sent off through the injection dialog. The scripted server gives no replies in these
 * tests, so requests are judged by their fields and counts. The rest covers the layout, the price
 * of locked cells, the group bonuses and the buttons that depend on level or cost.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HandWindowFixture.h"
#include "character/Mod_Player.h"
#include "fatecard/Mod_SwapCard.h"
#include "fatecard/dialogs/SelectDialog.h"
#include "items/BoxGrid.h"
#include "items/ItemData.h"

namespace fatecard {
namespace {

using test::kBag;
using test::kHand;
using test::kMe;
using character::Mod_Player;
using items::BoxGrid;
using items::ItemData;

// The hand window opened over the fixture's hand and soul bag.
class MingPaiChaKanViewTest : public test::HandWindowFixture {};

TEST_F(MingPaiChaKanViewTest, LaysOutTwoBagPagesAndTheHandInItsGroups) {
  open();
  const auto& layout = *window->layout();
  EXPECT_EQ(layout.bagPages()->pageCount(), 2);
  EXPECT_EQ(layout.bagPages()->pageSize(), 24) << "24 cells, then 15";
  const auto& cards = layout._cardItemList();
  ASSERT_EQ(cards.size(), 14u);
  const double w = cards[0]->content()->width();
  // The division drops its remainder, so every third cell adds 4 pixels more. With w = 50, cell 2
  // stands at -45 + 150.03 + 4 = 109.03 and cell 3 at -45 + 200.04 + 8 = 163.04: a step of 54.01
  // where neighbours in a group are 50.01 apart.
  for (const int i : {0, 2, 3, 12, 13}) {
    EXPECT_NEAR(cards[static_cast<std::size_t>(i)]->content()->x(),
                -45 + (i + 1) * (w + 0.01) + 4 * (i / 3 + 1), 0.5)
        << "cell " << i;
    EXPECT_EQ(cards[static_cast<std::size_t>(i)]->content()->y(), 344);
  }
  // The 39 bag cells are numbered on across both pages, so the last is 38. Hand cells have a "2_"
  // in their names, which keeps them apart from bag cells of the same number.
  EXPECT_EQ(layout._minghunList()[38]->content()->name(), "_minghunbox_38");
  EXPECT_EQ(cards[13]->content()->name(), "_minghunbox_2_13");
  // Open slots are unlocked, the rest locked with their hover text.
  EXPECT_FALSE(bagCell(14).lock());
  EXPECT_TRUE(bagCell(15).lock());
  EXPECT_FALSE(handCell(0).lock());
  // An empty cell carries the owner too; a soul set into it is sent with this owner as its target.
  EXPECT_EQ(handCell(5).ownerGUID(), kMe);
}

TEST_F(MingPaiChaKanViewTest, OpeningLockedCellsAsksThePriceOnlyWhenTheIngotsReach) {
  open();
  struct Case {
    int cell;
    int ingots;
    bool asked;
    std::string question;
  };
  // The bag ends at slot 14, so a click on cell 17 opens 15, 16 and 17 together, while cell 15
  // opens one. Having exactly the price is enough: 12 ingots bring the question, 11 only the
  // notice.
  for (const Case& c : {Case{17, 12, true, "花费12元宝开启3个格子？"},
                        Case{15, 2, true, "花费2元宝开启1个格子？"},
                        Case{17, 11, false, ""}}) {
    ctrl.playerCtrl()->ownData->roleInfo.gold = c.ingots;
    tips.clear();
    click(bagCell(c.cell));
    EXPECT_EQ(view->alert()->boxVisible(), c.asked) << "cell " << c.cell;
    if (!c.asked) {
      EXPECT_TRUE(tipped("元宝不够")) << "the ingot tip";
      continue;
    }
    EXPECT_EQ(alertText(), c.question);
    answerAlert("_yes");
    const auto opens = requestsOf(Mod_Player::OpenBox, 1);
    ASSERT_EQ(opens.size(), 1u);
    platform::ByteArray body = opens[0].body;
    EXPECT_EQ(body.readInt(), kBag);
    // The request names the clicked cell, the last one to open, and not how many are opened.
    EXPECT_EQ(body.readInt(), c.cell);
    // Without this the next round would count this request again.
    gameServer.clearReceived();
    loop.advance(300);  // past the repeat guard
  }
}

TEST_F(MingPaiChaKanViewTest, DoubleTapsSetAndTakeOffOneSoul) {
  inBag(2, test::kSoul2);
  // A soul that no cell of the hand takes, used below to show that a double tap on it moves
  // nothing.
  inBag(3, test::kStranger);
  inHand(0, test::kSoul1);
  inHand(3, test::kSoul2);
  open();
  // Soul 2 fits cells 3 to 5: 3 is filled, so it goes to 4.
  doubleTap(bagCell(2));
  auto moves = requestsOf(Mod_Player::MoveItem, 1);
  ASSERT_EQ(moves.size(), 1u);
  const Move set = readMove(moves[0]);
  EXPECT_EQ(set.from, kBag);
  EXPECT_EQ(set.fromSlot, 2);
  EXPECT_EQ(set.guid, "b2");
  EXPECT_EQ(set.to, kHand);
  EXPECT_EQ(set.toSlot, 4);
  EXPECT_EQ(set.toOwner, kMe) << "the cell's owner";
  gameServer.clearReceived();

  doubleTap(bagCell(3));
  EXPECT_TRUE(requestsOf(Mod_Player::MoveItem, 0).empty()) << "a soul that fits no cell";

  doubleTap(handCell(0));
  moves = requestsOf(Mod_Player::MoveItem, 1);
  ASSERT_EQ(moves.size(), 1u);
  const Move off = readMove(moves[0]);
  EXPECT_EQ(off.from, kHand);
  EXPECT_EQ(off.to, kBag);
  // Bag slots 2 and 3 hold souls, so 0 is the lowest one free.
  EXPECT_EQ(off.toSlot, 0) << "the first free open slot";
  EXPECT_EQ(off.fromOwner, kMe);
  // The bag has no owner of its own, so the target owner is the invalid GUID.
  EXPECT_EQ(off.toOwner, ItemData::GUID_INVALID);
}

TEST_F(MingPaiChaKanViewTest, SetAllClaimsEachCellOnceAndNamesWhyNothingMoved) {
  open();
  press("_BtnInstall");
  EXPECT_TRUE(tipped("没有命魂"));

  // `inHand` writes the cells without asking whether a soul fits, so soul 2 can fill cells 6 to 11
  // as well. All that counts here is that they are taken.
  for (int cell = 0; cell < 12; ++cell) inHand(cell, cell < 3 ? test::kSoul1 : test::kSoul2);
  inHand(12, test::kSoul5);
  // Slots 1 and 4 compete for cell 13, the last free one, and the soul in slot 6 finds its cells
  // filled. One move must come out of three souls.
  inBag(1, test::kSoul5);
  inBag(4, test::kSoul5);
  inBag(6, test::kSoul1);
  redraw();
  tips.clear();
  press("_BtnInstall");
  const auto moves = requestsOf(Mod_Player::MoveItem, 1);
  ASSERT_EQ(moves.size(), 1u) << "only cell 13 is free and fits";
  EXPECT_EQ(readMove(moves[0]).fromSlot, 1) << "the lower bag slot";
  EXPECT_TRUE(tips.empty());

  // With the last cell filled the bag still holds three souls, so the notice now says that none
  // fits instead of that there are none.
  inHand(13, test::kSoul5);
  gameServer.clearReceived();
  press("_BtnInstall");
  EXPECT_TRUE(requestsOf(Mod_Player::MoveItem, 0).empty());
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_TRUE(tipped("没有可镶嵌的命魂"));
}

TEST_F(MingPaiChaKanViewTest, TakeAllOffMovesTheLowestCellsAndWarnsOnce) {
  open();
  press("_btnAutoUnInstall");
  EXPECT_TRUE(requestsOf(Mod_Player::MoveItem, 0).empty());
  EXPECT_TRUE(tips.empty()) << "an empty hand asks nothing";

  // Thirteen of the 15 open slots are taken, which leaves 13 and 14 for three souls. Cells 1 and 4
  // get them in that order, and cell 7 stays and causes the single notice.
  for (int slot = 0; slot < 13; ++slot) inBag(slot, test::kStranger);
  inHand(1, test::kSoul1);
  inHand(4, test::kSoul2);
  inHand(7, test::kSoul3);
  redraw();
  press("_btnAutoUnInstall");
  const auto moves = requestsOf(Mod_Player::MoveItem, 2);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(readMove(moves[0]).fromSlot, 1);
  EXPECT_EQ(readMove(moves[0]).toSlot, 13);
  EXPECT_EQ(readMove(moves[1]).fromSlot, 4);
  EXPECT_EQ(readMove(moves[1]).toSlot, 14);
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_TRUE(tipped("背包空间不足!"));
}

TEST_F(MingPaiChaKanViewTest, InjectionSendsTheChosenSoulsOrAllAfterTheQuestion) {
  inBag(0, test::kSoul1);
  inBag(5, test::kSoul2);
  open();
  press("_InjectionBtn");
  const auto dialog = view->selectdialog();
  ASSERT_TRUE(waitFor([&] { return dialog->inStage(); }));
  // While the dialog is open, a click on a bag cell chooses its soul. The order of the clicks is
  // kept, 5 before 0, and the requests follow it.
  click(bagCell(5));
  click(bagCell(0));
  EXPECT_EQ(window->chosenSlots(), (std::vector<int>{5, 0}));
  EXPECT_FALSE(bagCell(5).box()->content()->filters().empty()) << "a chosen soul is greyed";
  dialog->layoutObject()->getChild("_okBtn")->dispatchEvent(
      platform::Event(platform::MouseEvent::CLICK, true));
  const auto injections = requestsOf(Mod_SwapCard::OperatorItem, 2);
  ASSERT_EQ(injections.size(), 2u) << "no repeat guard";
  platform::ByteArray first = injections[0].body;
  EXPECT_EQ(first.readInt(), 1);
  // Each request names one soul by its table id and its bag slot.
  EXPECT_EQ(first.readInt(), test::kSoul2);
  EXPECT_EQ(first.readByte(), 5);
  EXPECT_EQ(first.readByte(), 1);
  // A second tap takes the soul out again and restores its cell.
  click(bagCell(5));
  // Sending didn't empty the choice: both souls were still in it, and the click removed only slot
  // 5.
  EXPECT_EQ(window->chosenSlots(), std::vector<int>{0});
  EXPECT_TRUE(bagCell(5).box()->content()->filters().empty());
  dialog->close();
  EXPECT_TRUE(window->chosenSlots().empty()) << "closing empties the dialog";

  gameServer.clearReceived();
  press("_AutoInjectionBtn");
  ASSERT_TRUE(view->alert()->boxVisible());
  answerAlert("_yes");
  const auto all = requestsOf(Mod_SwapCard::OperatorItem, 1);
  // One request stands for the whole bag, though two souls lie in it; the -1 values take the place
  // of a table id and a slot.
  ASSERT_EQ(all.size(), 1u);
  platform::ByteArray body = all[0].body;
  EXPECT_EQ(body.readInt(), 3);
  EXPECT_EQ(body.readInt(), -1);
  EXPECT_EQ(body.readByte(), -1);
  EXPECT_EQ(body.readByte(), 0);
}

TEST_F(MingPaiChaKanViewTest, GroupsShowTheirBonusOnlyWhenFilled) {
  // Three souls fill the first group, while the second has one of its three cells, so both states
  // show side by side.
  inHand(0, test::kSoul1);
  inHand(1, test::kSoul1);
  inHand(2, test::kSoul1);
  inHand(3, test::kSoul2);
  open();
  const auto& layout = *window->layout();
  const auto text = [&](const std::string& name) {
    return std::dynamic_pointer_cast<platform::TextField>(layout.getChild(name))->text();
  };
  // "_Active0" is hidden once its group is filled, and "_Active1" stays visible for the unfilled
  // one. The texts come in pairs: 0 and 1 belong to the first group, 2 starts the second and is
  // empty.
  EXPECT_FALSE(layout.getChild("_Active0")->visible());
  EXPECT_EQ(text("_attr0"), "+0") << "the blue column of quality 2";
  EXPECT_EQ(text("_attr1"), "暴击+2%");
  EXPECT_TRUE(layout.getChild("_Active1")->visible());
  EXPECT_EQ(text("_attr2"), "");
  EXPECT_FALSE(layout.getChild("_ActiveIcon1")->filters().empty()) << "an unfilled group greys";
  // With 4 of the 14 cells filled, the bonus for the full hand isn't reached either.
  EXPECT_TRUE(layout.getChild("_ActiveAll")->visible());
  EXPECT_FALSE(layout.getChild("_activeatt0")->visible());
}

TEST_F(MingPaiChaKanViewTest, TheStarButtonFollowsTheLevelAtEveryOpening) {
  ctrl.playerCtrl()->ownData->roleInfo.level = 39;
  open();
  EXPECT_FALSE(window->layout()->getChild("_star")->visible());
  window->close();
  // The level changes while the window is closed, so the button must be decided again at each
  // opening and not once when the window is made.
  ctrl.playerCtrl()->ownData->roleInfo.level = 40;
  open();
  EXPECT_TRUE(window->layout()->getChild("_star")->visible()) << "level 40 reached since";
}

TEST_F(MingPaiChaKanViewTest, ABagSoulShowsItsTileWhoseButtonFollowsTheCost) {
  inBag(0, test::kSoul1);
  inBag(1, test::kSoul2);
  ItemData::addItem(kBag, test::soul(test::kSoul1, 4, "top"), 2, true);
  open();
  // The tile is looked up on each call, because showing a soul again releases the tile before it
  // and a kept pointer would lead to an empty one.
  const auto tileButton = [&](int slot) {
    const auto holder = bagCell(slot).box()->icon();
    const auto tile =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder->getChildAt(0));
    return tile->getChildByName("_levelUp");
  };
  EXPECT_FALSE(tileButton(0)->visible()) << "two stones short";
  EXPECT_TRUE(tileButton(1)->visible()) << "no item needed";
  EXPECT_FALSE(tileButton(2)->visible()) << "the top level";
  // One stone goes to the bag and one to the storage. Neither is enough alone, so the button
  // appears only if both containers are added up: 1 + 1 = 2.
  ItemData::addItem(ItemData::EM_ITEM_CONTAINER_BAG, items::ItemBase::CreateItem(test::kPill), 0,
                    true);
  ItemData::addItem(ItemData::EM_ITEM_CONTAINER_STORAGE,
                    items::ItemBase::CreateItem(test::kPill), 0, true);
  redraw();
  EXPECT_TRUE(tileButton(0)->visible()) << "bag and storage hold the two stones";
  // Empty hand cells show the grey tile of the soul they take.
  EXPECT_EQ(handCell(0).box()->icon()->numChildren(), 1);
}

}  // namespace
}  // namespace fatecard
