/*
 * These tests feed hand-built byte buffers to the three readers of `SwapcardData` and check the
 * room state through its static accessors. A room list deals 12 prizes and 12 cards, a card update
 * opens one card, and a result replaces the list of won items. The free-flip and free-update
 * counts land in `MingPaiData`, so the tests look at both classes. Input that is cut short or out
 * of range must be refused and leave the state as it was. The last test covers how prizes are
 * described, pictured and marked as needed by a hand.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HandFixture.h"
#include "core/utils/LangManager.h"
#include "fatecard/SpecialIconsType.h"
#include "fatecard/hand/MingPaiData.h"
#include "fatecard/room/SwapcardData.h"
#include "items/ItemData.h"

namespace fatecard {
namespace {

using test::Body;

class SwapcardDataTest : public ::testing::Test {
 protected:
  SwapcardDataTest() {
    test::loadHandConfig();
    SpecialIconsType::init();
    // The single phrase loaded is 银币, the word expected in the description of a kind 0 prize.
    core::LangManager::init(
        platform::Xml::parse("<Language><Langs><Lang id=\"1\"><text>银币</text></Lang>"
                             "</Langs></Language>"));
  }

  // Runs the given reader on `model` and folds both kinds of refusal, a false result and running
  // out of data, into false. `cut` shortens the buffer to imitate a broken message.
  bool push(bool (SwapcardData::*reader)(platform::ByteArray&), const Body& body,
            std::size_t cut = 0) {
    platform::ByteArray buffer = body.buffer(cut);
    try {
      return (model.*reader)(buffer);
    } catch (const platform::EndOfDataError&) {
      return false;
    }
  }
  // A deal: prize k of kind 0 and value 100 + k, card k face down but card 0 showing prize 4.
  static Body& deal(Body& body) {
    // Each step writes three ints: the prize's kind, its value, and the index of the prize that
    // card k shows, -1 for face down. Prize 1 is the exception to the money prizes: kind 6 with a
    // soul's id as its value, which the test of needed prizes relies on.
    for (int k = 0; k < 12; ++k)
      body.i32(k == 1 ? 6 : 0).i32(k == 1 ? test::kSoul3 : 100 + k).i32(k == 0 ? 4 : -1);
    return body;
  }
  static Body room(int id, int freeFlips = 0, int updatesUsed = 1) {
    Body body;
    // The byte after the room id is the refresh flag. With 0 the full deal follows; above 0 the
    // message holds just one counter.
    body.i8(id).i8(0);
    return deal(body).i32(freeFlips).i32(updatesUsed);
  }

  SwapcardData model;
};

TEST_F(SwapcardDataTest, ARoomListFillsSlotZeroAndNamesTheRoomOnShow) {
  EXPECT_FALSE(SwapcardData::GetCurRoomCardData()[0]) << "no prizes before the first list";
  ASSERT_TRUE(push(&SwapcardData::roomItemList, room(3, 2, 1)));
  EXPECT_EQ(SwapcardData::current_room_item(), 3);
  EXPECT_EQ(SwapcardData::current_room(), 0);
  EXPECT_EQ(SwapcardData::room_flag(), 1);
  EXPECT_EQ(SwapcardData::room_used_freeFlipCardNum(), 2);
  // One of three free updates is used up, which leaves 2.
  EXPECT_EQ(MingPaiData::freeUpdateItem_num(), 2);
  const auto cards = SwapcardData::GetCurRoomCardData();
  ASSERT_TRUE(cards[0]);
  // Card 0 points at prize 4, whose value is 100 + 4. Card 1 is still at -1 and therefore has no
  // prize to show.
  EXPECT_EQ(cards[0]->VALUE, 104);
  EXPECT_EQ(cards[0]->ResultIndex, 4);
  EXPECT_FALSE(cards[1]);
  EXPECT_FALSE(SwapcardData::IsOpenAll());

  // A refresh flag above 0: only the room's free-flip counter.
  ASSERT_TRUE(push(&SwapcardData::roomItemList, Body().i8(0).i8(1).i32(5)));
  EXPECT_EQ(SwapcardData::room_used_freeFlipCardNum(), 5);
  EXPECT_EQ(SwapcardData::current_room_item(), 3);
  EXPECT_EQ(SwapcardData::GetCurRoomCardData()[0]->VALUE, 104);

  // Every room, its flag 0: the flag drops, prizes and cards stay, the free room is on show.
  ASSERT_TRUE(push(&SwapcardData::roomItemList, Body().i8(-1).i8(0).i8(0).i32(3)));
  EXPECT_EQ(SwapcardData::room_flag(), 0);
  EXPECT_EQ(SwapcardData::current_room_item(), 0);
  EXPECT_EQ(MingPaiData::freeUpdateItem_num(), 3);
  EXPECT_EQ(SwapcardData::GetCurRoomCardData()[0]->VALUE, 104);

  // A list cut short changes nothing.
  EXPECT_FALSE(push(&SwapcardData::roomItemList, room(2), 1));
  EXPECT_EQ(SwapcardData::current_room_item(), 0);
}

TEST_F(SwapcardDataTest, ResultsReplaceTheWonListAndCountTheFreeFlips) {
  // The layout is a count, then an id and a second int for each item, then the number of free
  // flips used.
  const auto result = [](const std::vector<int>& ids, int used) {
    Body body;
    body.i32(static_cast<int>(ids.size()));
    for (const int id : ids) body.i32(id).i32(0);
    return body.i32(used);
  };
  ASSERT_TRUE(
      push(&SwapcardData::swapCardResult, result({test::kSoul1, 99000001, test::kPill}, 1)));
  // This copy keeps the first list's items reachable after the next result replaces them, so their
  // ids can still be looked up below.
  const auto won = SwapcardData::GetCurRoomMingHun();
  ASSERT_EQ(won.size(), 2u) << "an id of no item leaves its place empty";
  EXPECT_EQ(won[1]->vectorType(), items::ItemData::CONTAINER_CARDROOOM);
  // The unknown id was at position 1, and the item behind it keeps its own position 2 although it
  // is second in the list.
  EXPECT_EQ(won[1]->vectorPos(), 2);
  // Free flips are 3 less the used ones: 1 used leaves 2, and the later results with 3 used leave
  // 0.
  EXPECT_EQ(MingPaiData::freeFlipCard_num(), 2);
  EXPECT_EQ(SwapcardData::GetCurRoomFlipCardNum(), -1);

  std::vector<int> many(25, test::kPill);
  ASSERT_TRUE(push(&SwapcardData::swapCardResult, result(many, 3)));
  EXPECT_EQ(SwapcardData::GetCurRoomMingHun().size(), 20u) << "entries past 20 are not kept";
  EXPECT_EQ(items::ItemBase::GetItem(won[0]->id()), nullptr) << "the earlier list is released";
  ASSERT_TRUE(push(&SwapcardData::swapCardResult, result({}, 3)));
  EXPECT_TRUE(SwapcardData::GetCurRoomMingHun().empty());
  EXPECT_EQ(SwapcardData::GetCurRoomFlipCardNum(), 0) << "no card open before a deal";
  // The count promises 1000 items but a single int follows. Being refused, the message leaves the
  // free flips at 0.
  EXPECT_FALSE(push(&SwapcardData::swapCardResult, Body().i32(1000).i32(1)));
  EXPECT_EQ(MingPaiData::freeFlipCard_num(), 0);

  // A card update opens a card; the free flips stay as the result left them.
  ASSERT_TRUE(push(&SwapcardData::roomItemList, room(1)));
  EXPECT_EQ(SwapcardData::GetCurRoomFlipCardNum(), 1);
  // Room 1, card 5, prize 7: together with card 0, open since the deal, that makes two open cards.
  EXPECT_TRUE(push(&SwapcardData::updataRoomItem, Body().i8(1).i8(5).i8(7)));
  EXPECT_EQ(SwapcardData::GetCurRoomFlipCardNum(), 2);
  EXPECT_EQ(MingPaiData::freeFlipCard_num(), 0);
  // Each pair has one value just outside its range: card 12 or -1, prize index 12 or -2. The index
  // goes down to -2 because -1 already stands for a face-down card.
  for (const auto& [card, index] :
       {std::pair{12, 3}, std::pair{-1, 3}, std::pair{2, 12}, std::pair{2, -2}}) {
    EXPECT_FALSE(push(&SwapcardData::updataRoomItem, Body().i8(1).i8(card).i8(index)))
        << card << " " << index;
  }
  // The last two refused updates were aimed at card 2, which must still be face down.
  EXPECT_EQ(SwapcardData::room_card_itemIndex()[2], -1);
}

TEST_F(SwapcardDataTest, PrizesAreDescribedAndMarkedForTheHand) {
  ASSERT_TRUE(push(&SwapcardData::roomItemList, room(1)));
  const MingPaiPtr hand = MingPaiData::CreateMingPai(test::kCard);
  // The hand's cells are passed by address; with null, as below, no prize is marked as needed.
  const auto prizes = SwapcardData::GetCurRoomResultItem(&hand->_boxArry());
  ASSERT_EQ(prizes.size(), 12u);
  EXPECT_TRUE(prizes[1].isNeed) << "a soul a cell takes";
  EXPECT_FALSE(prizes[0].isNeed);
  EXPECT_FALSE(SwapcardData::GetCurRoomResultItem(nullptr)[1].isNeed);

  using Prize = SwapcardData::Prize;
  struct Case {
    SwapcardData::PrizeSlot prize;
    std::string des;
    std::string icon;
  };
  // For kinds 0, 1 and 3 the value is an amount and is printed as such. For 6 and 7 it is an item
  // id, so the item's name appears instead. An empty slot and the unknown kind 9 both give 未知 and
  // no icon.
  const Case cases[] = {
      {std::nullopt, "未知", ""},
      {Prize{0, 500}, "<font color=\"#ffffff\">银币: 500", "money"},
      {Prize{1, 20}, "<font color=\"#ffffff\">元宝: 20", "gold"},
      {Prize{3, 7}, "<font color=\"#ffffff\">牌魂: 7", "hunli"},
      {Prize{6, test::kSoul3}, "<font color=\"#3f7fd0\">命牌: 朱雀", "minghun_3"},
      {Prize{7, test::kPill}, "<font color=\"#00aeef\">装备: 魂石", "stone"},
      {Prize{9, 1}, "未知", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SwapcardData::getResultDes(c.prize), c.des);
    EXPECT_EQ(SwapcardData::getResultIcon(c.prize), c.icon);
  }
}

}  // namespace
}  // namespace fatecard
