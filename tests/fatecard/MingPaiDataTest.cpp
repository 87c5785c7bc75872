/*
 * Feeds hand-built push bodies to the readers of the hand data and checks what they leave behind:
 * an owner's hand with its fourteen soul cells, the card list, the item containers and the item
 * registry. The push tests first send a full refresh to build a hand, then send the push under
 * test and compare pointers, because keeping a soul and creating an equal one are different
 * outcomes. Hands, card list and containers are reached through static calls, so a check such as a
 * hand list of size one needs static state that starts out empty. The last three tests turn to pet
 * records, card choices and level-up cost.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HandFixture.h"
#include "character/PetData.h"
#include "fatecard/hand/MingPaiController.h"
#include "fatecard/hand/MingPaiData.h"
#include "items/ItemData.h"
#include "items/ItemMingHun.h"

namespace fatecard {
namespace {

using items::ItemData;
using test::Body;

constexpr const char* kPlayer = "player-1";
constexpr int kBag = ItemData::EM_ITEM_CONTAINER_MINGHUN;
constexpr int kHand = ItemData::EM_ITEM_CONTAINER_MINGPAI;

class MingPaiDataTest : public ::testing::Test {
 protected:
  MingPaiDataTest() { test::loadHandConfig(); }

  // False has two sources here: the reader refused the values, or it ran past the end of the
  // buffer and threw EndOfDataError. A test that expects false therefore cannot tell which of the
  // two happened.
  bool push(bool (MingPaiData::*reader)(platform::ByteArray&), const Body& body,
            std::size_t cut = 0) {
    platform::ByteArray buffer = body.buffer(cut);
    try {
      return (reader_.*reader)(buffer);
    } catch (const platform::EndOfDataError&) {
      return false;
    }
  }
  static MingPaiPtr hand(const std::string& owner = kPlayer) {
    return MingPaiData::GetMingPaiByOwnerGUID(owner);
  }
  // Compares the object found under the id with the one given, so an id that is free, or held by
  // another object, both count as not registered.
  static bool registered(const items::ItemPtr& item) {
    return items::ItemBase::GetItem(item->id()) == item;
  }
  // Push 222 or 223 of a move between two places.
  static Body move(const std::string& fromOwner, int from, int fromIndex,
                   const std::string& toOwner, int to, int toIndex, bool swap) {
    Body body;
    // Source place first, then the soul's id, then the destination place; only the 223 form
    // carries one more id at the end. The id text is the same for each move, so the expected
    // results follow from the places alone.
    body.guid(fromOwner).i8(from).i8(fromIndex).guid("moved").guid(toOwner).i8(to).i8(toIndex);
    if (swap) body.guid("target");
    return body;
  }

  MingPaiData reader_;
};

TEST_F(MingPaiDataTest, FullRefreshOfTheSameCardKeepsLevelAndUnnamedCells) {
  ASSERT_TRUE(push(&MingPaiData::newMingPai,
                   Body().fullRefresh(kPlayer, {test::kCard, test::kNextCard}, test::kCard,
                                      {{0, test::kSoul1}, {3, test::kSoul2}})));
  const MingPaiPtr first = hand();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->mingpaiLevel(), 1);
  // Raised by hand because a new hand starts at level 1: if the second refresh rebuilt the hand,
  // the level would fall back and show it. The config row moves with the level, hence the changed
  // name.
  first->mingpaiLevel(2);
  EXPECT_EQ(core::CustomObject::field(first->config().row, "name"), "四象牌二");
  const items::ItemPtr kept = first->GetMingHun(0);
  const items::ItemPtr replaced = first->GetMingHun(3);
  ASSERT_TRUE(kept && replaced);
  EXPECT_EQ(kept->vectorType(), kHand);
  EXPECT_EQ(kept->ownerGuid(), kPlayer);

  // Same card, but only cell 3 is named. Cell 0 must keep its very object, while cell 3 gets a new
  // object even though the table id is the same as before. The card list, by contrast, is replaced
  // whole.
  ASSERT_TRUE(push(&MingPaiData::newMingPai, Body().fullRefresh(kPlayer, {test::kNextCard},
                                                                test::kCard, {{3, test::kSoul2}})));
  EXPECT_EQ(hand(), first);
  EXPECT_EQ(first->mingpaiLevel(), 2);
  EXPECT_EQ(first->GetMingHun(0), kept);
  EXPECT_NE(first->GetMingHun(3), replaced);
  // The local pointer still keeps the object alive, so this tests the registry entry and not the
  // object's lifetime.
  EXPECT_FALSE(registered(replaced)) << "the soul the list put over is released";
  EXPECT_EQ(MingPaiData::mingPaiList(), (std::vector<int>{test::kNextCard}));
  EXPECT_EQ(MingPaiData::_list().size(), 1u);
}

TEST_F(MingPaiDataTest, CardChangeLeavesAnEmptyLevelOneHandAndReleasesTheOldSouls) {
  ASSERT_TRUE(push(&MingPaiData::newMingPai,
                   Body().fullRefresh(kPlayer, {test::kCard}, test::kCard, {{0, test::kSoul1}})));
  hand()->mingpaiLevel(2);
  const items::ItemPtr old = hand()->GetMingHun(0);

  // The number after the owner selects the kind of push: 1 changes the card on show, 0 further
  // down adds a card to the list, -1 starts a full refresh.
  ASSERT_TRUE(push(&MingPaiData::newMingPai, Body().guid(kPlayer).i32(1).i32(test::kNextCard)));
  ASSERT_NE(hand(), nullptr);
  EXPECT_EQ(hand()->cardId(), test::kNextCard);
  EXPECT_EQ(hand()->mingpaiLevel(), 1);
  for (int cell = 0; cell < MingPaiData::MAX_MINGHUN_COUNT; ++cell) {
    EXPECT_EQ(hand()->GetMingHun(cell), nullptr);
  }
  EXPECT_FALSE(registered(old));
  EXPECT_EQ(MingPaiData::_list().size(), 1u);

  // A gained card only joins the list.
  ASSERT_TRUE(push(&MingPaiData::newMingPai, Body().guid(kPlayer).i32(0).i32(18010003)));
  // The list holds kCard from the refresh and the gained card. Changing to kNextCard did not enter
  // that card here, so the card on show need not be in the list.
  EXPECT_EQ(MingPaiData::mingPaiList(), (std::vector<int>{test::kCard, 18010003}));
  EXPECT_EQ(hand()->cardId(), test::kNextCard);
}

TEST_F(MingPaiDataTest, RefusedRefreshesChangeNothing) {
  ASSERT_TRUE(push(&MingPaiData::newMingPai,
                   Body().fullRefresh(kPlayer, {test::kCard}, test::kCard, {{0, test::kSoul1}})));
  // Pointers taken before the bad pushes reveal a hand or soul that was rebuilt with equal values,
  // which comparing ids would miss.
  const MingPaiPtr before = hand();
  const items::ItemPtr soul = before->GetMingHun(0);
  struct Case {
    const char* what;
    Body body;
    std::size_t cut;
  };
  // A reader must have the whole body checked before it changes anything. In the second case the
  // list and card are complete and differ from the current ones, and the data ends only inside the
  // souls, so applying values while reading would leave kNextCard behind. In the first, 1000 cards
  // are announced and one id follows.
  const Case cases[] = {
      {"a card count past the body", Body().guid(kPlayer).i32(-1).i32(1000).i32(1), 0},
      {"a soul list cut short",
       Body().fullRefresh(kPlayer, {test::kNextCard}, test::kNextCard, {{0, test::kSoul5}}), 1},
      {"an unknown flag", Body().guid(kPlayer).i32(7).i32(test::kNextCard), 0},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(push(&MingPaiData::newMingPai, c.body, c.cut)) << c.what;
    EXPECT_EQ(hand(), before) << c.what;
    EXPECT_EQ(before->GetMingHun(0), soul) << c.what;
    EXPECT_EQ(MingPaiData::mingPaiList(), (std::vector<int>{test::kCard})) << c.what;
  }
}

TEST_F(MingPaiDataTest, SoulLevelPushSetsTheLevelAndCallsTheHookOnce) {
  ASSERT_TRUE(push(&MingPaiData::newMingPai,
                   Body().fullRefresh(kPlayer, {test::kCard}, test::kCard, {{2, test::kSoul1}})));
  std::vector<items::ItemPtr> hooked;
  MingPaiData::onMingHunUpGrade([&hooked](const items::ItemPtr& soul) { hooked.push_back(soul); });
  const auto level = [](const std::string& owner, int cell, int value) {
    return Body().guid(owner).guid("any").i8(cell).i8(value);
  };
  EXPECT_TRUE(push(&MingPaiData::updateMingHunAttr, level(kPlayer, 2, 3)));
  // Borrowed from the hand, which keeps the soul alive as long as it stays in cell 2. The later
  // checks through this pointer rely on the level push changing the soul in place.
  const auto* soul = dynamic_cast<items::ItemMingHun*>(hand()->GetMingHun(2).get());
  ASSERT_NE(soul, nullptr);
  EXPECT_EQ(soul->level(), 3);
  EXPECT_EQ(soul->name(), "青龙三");
  ASSERT_EQ(hooked.size(), 1u);
  EXPECT_EQ(hooked[0].get(), soul);

  // An unknown owner and an empty cell still count as read: the result is true and nothing
  // happens. Cell 14, one past the last cell 13, and level 9 are refused with false. The hook
  // count of one afterwards covers all four pushes.
  EXPECT_TRUE(push(&MingPaiData::updateMingHunAttr, level("nobody", 2, 4)));
  EXPECT_TRUE(push(&MingPaiData::updateMingHunAttr, level(kPlayer, 5, 4))) << "an empty cell";
  EXPECT_FALSE(push(&MingPaiData::updateMingHunAttr, level(kPlayer, 14, 4)));
  EXPECT_FALSE(push(&MingPaiData::updateMingHunAttr, level(kPlayer, 2, 9)));
  EXPECT_EQ(soul->level(), 3);
  EXPECT_EQ(hooked.size(), 1u);
}

TEST_F(MingPaiDataTest, MovesIntoAFilledCellKeepOrReleaseTheDisplacedSoul) {
  // Both passes start from the same places, a soul in hand cell 4 and another in bag slot 7, and
  // move slot 7 onto cell 4. They differ only in the fate of the soul that was in the cell: 222
  // puts it into slot 7, 223 releases it.
  for (const bool swap : {false, true}) {
    SCOPED_TRACE(swap ? "push 223" : "push 222");
    ASSERT_TRUE(push(&MingPaiData::newMingPai,
                     Body().fullRefresh(kPlayer, {test::kCard}, test::kCard, {{4, test::kSoul2}})));
    const items::ItemPtr displaced = hand()->GetMingHun(4);
    const items::ItemPtr moved = test::soul(test::kSoul2);
    ASSERT_TRUE(ItemData::addItem(kBag, moved, 7, true));

    // Reader and body form must be switched together, since the 223 body is longer by the target
    // id.
    EXPECT_TRUE(push(swap ? &MingPaiData::updateMingHunSwap : &MingPaiData::updateMingHunPos,
                     move("", kBag, 7, kPlayer, kHand, 4, swap)));
    EXPECT_EQ(hand()->GetMingHun(4), moved);
    EXPECT_EQ(moved->vectorType(), kHand);
    EXPECT_EQ(moved->ownerGuid(), kPlayer);
    if (swap) {
      EXPECT_EQ(ItemData::getItem(kBag, 7), nullptr);
      EXPECT_FALSE(registered(displaced)) << "released, not kept registered";
    } else {
      EXPECT_EQ(ItemData::getItem(kBag, 7), displaced);
      EXPECT_EQ(displaced->vectorType(), kBag);
      EXPECT_EQ(displaced->vectorPos(), 7);
    }
    // The bag outlives the pass. Without this the soul displaced by push 222 would still hold slot
    // 7 when the second pass adds its own there.
    ItemData::ClearVector(kBag);
  }
}

TEST_F(MingPaiDataTest, MovesBetweenHandsAndTheBag) {
  ASSERT_TRUE(
      push(&MingPaiData::newMingPai, Body().fullRefresh(kPlayer, {test::kCard}, test::kCard,
                                                        {{0, test::kSoul1}, {1, test::kSoul1}})));
  ASSERT_TRUE(push(&MingPaiData::newMingPai,
                   Body().fullRefresh("pet-1", {test::kCard}, test::kCard, {{0, test::kSoul1}})));
  // The moves below build on each other, so their order matters. The player starts with first in
  // cell 0 and second in cell 1, the pet with pets in cell 0. Move one gives the player second and
  // first, move two gives pets and first, and move three leaves pets in cell 0 with cell 1 empty.
  const items::ItemPtr first = hand()->GetMingHun(0);
  const items::ItemPtr second = hand()->GetMingHun(1);
  const items::ItemPtr pets = hand("pet-1")->GetMingHun(0);

  // Within one hand the displaced soul takes the source cell.
  EXPECT_TRUE(
      push(&MingPaiData::updateMingHunPos, move(kPlayer, kHand, 0, kPlayer, kHand, 1, false)));
  EXPECT_EQ(hand()->GetMingHun(1), first);
  EXPECT_EQ(hand()->GetMingHun(0), second);
  // Between two hands at one cell number the displaced soul goes back where the moved one was.
  EXPECT_TRUE(
      push(&MingPaiData::updateMingHunPos, move(kPlayer, kHand, 0, "pet-1", kHand, 0, false)));
  EXPECT_EQ(hand("pet-1")->GetMingHun(0), second);
  EXPECT_EQ(second->ownerGuid(), "pet-1");
  EXPECT_EQ(hand()->GetMingHun(0), pets);
  EXPECT_EQ(pets->ownerGuid(), kPlayer);
  // Into the bag: the cell empties.
  EXPECT_TRUE(push(&MingPaiData::updateMingHunPos, move(kPlayer, kHand, 1, "", kBag, 3, false)));
  EXPECT_EQ(ItemData::getItem(kBag, 3), first);
  EXPECT_EQ(hand()->GetMingHun(1), nullptr);

  // Nothing moves for a cell outside the hand, an unknown hand, an empty source or another
  // container.
  struct Case {
    const char* what;
    Body body;
    bool taken;
  };
  // Only the cell outside the hand makes the reader return false; the other bodies are read and
  // then ignored. Cell 2 serves as destination because no earlier step filled it, so a soul found
  // there would prove a wrong move.
  const Case cases[] = {
      {"cell 14", move(kPlayer, kHand, 0, kPlayer, kHand, 14, false), false},
      {"unknown owner", move(kPlayer, kHand, 0, "nobody", kHand, 2, false), true},
      {"empty source", move(kPlayer, kHand, 5, kPlayer, kHand, 2, false), true},
      {"container 0", move(kPlayer, kHand, 0, "", 0, 2, false), true},
      {"bag slot outside", move(kPlayer, kHand, 0, "", kBag, 100, false), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(push(&MingPaiData::updateMingHunPos, c.body), c.taken) << c.what;
    EXPECT_EQ(hand()->GetMingHun(0), pets) << c.what;
    EXPECT_EQ(hand()->GetMingHun(2), nullptr) << c.what;
  }
}

TEST_F(MingPaiDataTest, PetRecordsBuildOrDropThePetsHand) {
  // The fate-card tail of a pet record: card id, level, and the souls for a card.
  const auto record = [](int card, int level, const std::vector<std::pair<int, int>>& souls) {
    Body body;
    body.guid("pet-9").guid("").i32(0).i32(0).i32(0).i8(5).i32(0).i32(0).i32(0).i32(3);
    for (int i = 0; i < 20; ++i) body.i32(0);
    body.i32(0);
    for (int i = 0; i < 5; ++i) body.i32(0);
    body.i8(0).i32(card).i8(level);
    // With card -1 the soul list is left out altogether, not sent with a count of zero. A reader
    // that looked for one would run into the byte that follows.
    if (card != -1) body.souls(souls, 2);
    return body.i8(0x5A);  // what follows the record
  };
  character::PetData pet;
  platform::ByteArray carded = record(test::kCard, 10, {{6, test::kSoul3}}).buffer();
  pet.formatData(carded);
  // Exactly the one trailing byte must be left: none would mean the reader took too much, more
  // would mean it stopped early and the next record would be read from the wrong place.
  EXPECT_EQ(carded.bytesAvailable(), 1u);
  const MingPaiPtr built = hand("pet-9");
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->mingpaiLevel(), 10);
  EXPECT_EQ(core::CustomObject::field(built->config().row, "name"), "四象牌十");
  ASSERT_NE(built->GetMingHun(6), nullptr);
  EXPECT_EQ(built->GetMingHun(6)->ownerGuid(), "pet-9");
  const items::ItemPtr soul = built->GetMingHun(6);

  // The same pet is read again without a card. That drops its hand and releases the souls in it,
  // for which the soul pointer was kept above.
  platform::ByteArray none = record(-1, 3, {}).buffer();
  pet.formatData(none);
  EXPECT_EQ(none.bytesAvailable(), 1u) << "the record ends after the level byte";
  EXPECT_EQ(none.readByte(), 0x5A);
  EXPECT_EQ(hand("pet-9"), nullptr);
  EXPECT_FALSE(registered(soul));
}

TEST_F(MingPaiDataTest, CardChoicesFollowTheCardList) {
  // A created hand has no owner yet; SetOwner enters it in the hand list under that id. Calling it
  // twice for one owner must neither add a second entry nor drop the souls.
  const MingPaiPtr own = MingPaiData::CreateMingPai(test::kCard);
  own->SetOwner("pet-2");
  own->addMingHun(0, test::soul(test::kSoul1), true);
  own->SetOwner("pet-2");
  EXPECT_NE(own->GetMingHun(0), nullptr) << "owning again keeps the hand's souls";
  EXPECT_EQ(MingPaiData::_list().size(), 1u);
  // The hand does show kCard, yet there is no choice while the card list is empty: the choices
  // come from the list, in the list's order.
  EXPECT_TRUE(own->getCurrRoleAllMingPai().empty());
  MingPaiData::mingPaiList() = {test::kNextCard, test::kCard};
  const auto choices = own->getCurrRoleAllMingPai();
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].id, test::kNextCard) << "a pet not in the own list keeps the list's card";
  EXPECT_EQ(choices[0].name, "麒麟牌");
  EXPECT_EQ(choices[1].mingHun.size(), 14u);
  EXPECT_EQ(choices[1].mingHun[13].ID, test::kSoul5);
}

TEST_F(MingPaiDataTest, LevelUpCostCountsBagAndStorageOnly) {
  const items::ItemPtr soul = test::soul(test::kSoul1);
  // One pill goes into each of the three containers. Bag and storage make the 2 that the cost
  // needs; counting the soul bag as well would give 3.
  for (const int container :
       {ItemData::EM_ITEM_CONTAINER_BAG, ItemData::EM_ITEM_CONTAINER_STORAGE, kBag}) {
    ASSERT_TRUE(ItemData::addItem(container, items::ItemBase::CreateItem(test::kPill), 0, true));
  }
  auto cost = MingPaiController::getMingHunUpLevelCost(*soul);
  EXPECT_EQ(cost.hunli, 100);
  ASSERT_EQ(cost.item.size(), 1u);
  EXPECT_EQ(cost.item[0].id, test::kPill);
  EXPECT_EQ(cost.item[0].numNeed, 2);
  EXPECT_EQ(cost.item[0].numHas, 2) << "not the soul bag's";
  EXPECT_EQ(cost.item[0].icon, "stone");
  EXPECT_TRUE(cost.canUpLevel);
  // Leaves one counted pill against a need of 2, so the level-up is refused although the soul bag
  // still holds another.
  ItemData::delItem(ItemData::EM_ITEM_CONTAINER_STORAGE, 0, true);
  EXPECT_FALSE(MingPaiController::getMingHunUpLevelCost(*soul).canUpLevel);

  // The step from level 2 takes no item, and an empty item list must not block it. At level 4 the
  // list says nothing either, but canUpLevel is false and the cost 0, so callers have to look at
  // the flag.
  dynamic_cast<items::ItemMingHun&>(*soul).level(2);
  cost = MingPaiController::getMingHunUpLevelCost(*soul);
  EXPECT_TRUE(cost.item.empty());
  EXPECT_TRUE(cost.canUpLevel);
  EXPECT_EQ(cost.hunli, 200);

  dynamic_cast<items::ItemMingHun&>(*soul).level(4);
  cost = MingPaiController::getMingHunUpLevelCost(*soul);
  EXPECT_FALSE(cost.canUpLevel);
  EXPECT_EQ(cost.hunli, 0);
}

}  // namespace
}  // namespace fatecard
