/*
 * Plays server messages into the item store and checks the containers that result. A test builds a
 * body, serve() sends it through the fake server under its message number, the data root routes
 * it, and the static ItemData containers are then read back. Gains shown to the player collect in
 * one shared list, which tests clear when they need to tell one message from the next. One test
 * goes the other way and checks the bytes of a sale request, and the last needs no connection at
 * all.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "challenge/SaoDangData.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "items/ItemData.h"
#include "items/ItemEquip.h"
#include "items/ItemFixture.h"
#include "platform/core/Loop.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/RoutedData.h"
#include "support/ServerExchange.h"
#include "town/Mod_Npc.h"

namespace items {
namespace {

using character::Mod_Player;
using test::Body;
// A listing under this GUID fills the player's own containers; one under another player's GUID
// fills the inspection list instead.
constexpr const char* kOwn = ItemData::GUID_INVALID;
constexpr int kBag = ItemData::EM_ITEM_CONTAINER_BAG;
constexpr int kWare = ItemData::EM_ITEM_CONTAINER_STORAGE;
constexpr int kStone = 12040001;

// The item messages over a loopback socket, routed by the data root to the item store.
class ItemDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::loadItemConfig();
    data.registerTables();
    // Only the messages in this list move the counter that serve() waits on. A test that serves a
    // number whose record is not here would run into the wait limit and fail.
    for (const core::ActionRecord* record :
         {&Mod_Player::NewItem, &Mod_Player::UseItem, &Mod_Player::DiscardItem,
          &Mod_Player::MoveItem, &Mod_Player::ItemPostionChange, &Mod_Player::RequestSortItem,
          &town::Mod_Npc::Repurchase}) {
      data.patch(*record, [this] { ++routed; });
    }
    // Own items take this id as their owner, so it has to be set before the first listing arrives.
    data.player()->playerId = "me";
    ASSERT_TRUE(support::connectClient(loop, data, server));
  }

  // Sends one reply and waits until the item store has handled it.
  void serve(int number, const Body& body) {
    // The count is taken before sending, so that earlier messages cannot satisfy the wait.
    const int before = routed;
    server.send(support::replyFrame(number, body.bytes()));
    // A failed ASSERT leaves only this helper, not the test that called it; the checks after it
    // would still run, against the old state.
    ASSERT_TRUE(loop.runUntil([&] { return routed > before; }, support::FakeGameServer::kWait));
  }

  // Own items into a container: 201 without size, count, {slot, table id, record}.
  static Body newItems(int container, const std::vector<std::pair<int, std::string>>& stones,
                       int sizeFlag = 0, int size = 0) {
    Body body;
    body.guid(kOwn).i8(container).i32(sizeFlag);
    // The size field exists on the wire only when the flag is not 0; writing it otherwise would
    // shift the count and all entries after it.
    if (sizeFlag != 0) body.i32(size);
    body.i8(static_cast<int>(stones.size()));
    // Each entry is slot 1 + table id 4 + record 22 = 27 bytes, with a stack count of 3 that
    // several tests rely on.
    for (const auto& [slot, guid] : stones) body.i8(slot).i32(kStone).counted(guid, 3);
    return body;
  }

  static std::string guidAt(int container, int slot) {
    // An empty slot gives an empty text, so comparing with "" checks that nothing is there.
    const ItemPtr item = ItemData::getItem(container, slot);
    return item ? item->guid() : "";
  }

  // Stands before data because members are constructed in the order of declaration and data is
  // built from the loop.
  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  support::RoutedData data{loop};
  int routed = 0;
};

TEST_F(ItemDataTest, ListingWithSizeFlagOneResizesAndAnnouncesNothing) {
  serve(201, newItems(kBag, {{5, "old"}}));
  ASSERT_EQ(ItemData::ItemGetList().size(), 1u);
  EXPECT_EQ(ItemData::ItemGetList().front().num, 3);
  EXPECT_EQ(ItemData::getItem(kBag, 5)->ownerGuid(), "me");
  // The gain of the first listing would otherwise still be in the list at the last check.
  ItemData::ItemGetList().clear();

  // Slot 105 lies within the new size of 110. The item at slot 5 stays although this listing does
  // not name it: a 201 adds to a container, while a sorted listing replaces it.
  serve(201, newItems(kBag, {{105, "new"}}, 1, 110));
  EXPECT_EQ(ItemData::sizeOf(kBag), 110);
  EXPECT_EQ(guidAt(kBag, 5), "old");
  EXPECT_EQ(guidAt(kBag, 105), "new");
  EXPECT_TRUE(ItemData::ItemGetList().empty());
}

TEST_F(ItemDataTest, NoGainsDuringASweepOrForSoulItems) {
  data.saoDang()->isSaoDanging = true;
  serve(201, newItems(kBag, {{0, "a"}}));
  data.saoDang()->isSaoDanging = false;
  // Written by hand because newItems() makes only stones. Both items reach the bag; only their
  // announcement is held back.
  Body soul;
  soul.guid(kOwn).i8(kBag).i32(0).i8(1).i8(1).i32(17010001).counted("s", 1);
  serve(201, soul);
  EXPECT_EQ(ItemData::GetItemNumByContiner(kBag), 2);
  EXPECT_TRUE(ItemData::ItemGetList().empty());
}

TEST_F(ItemDataTest, SizesOutsideZeroTo128AreRefusedAndAShrinkDestroys) {
  serve(201, newItems(kWare, {{10, "kept"}, {16, "cut"}}));
  // One step outside each end of the allowed range; the storage must keep its 18 slots.
  for (const int size : {-1, 129}) {
    serve(201, newItems(kWare, {}, 2, size));
    EXPECT_EQ(ItemData::sizeOf(kWare), 18) << size;
  }
  // With 12 slots left, slot 10 survives and slot 16 is cut off.
  serve(201, newItems(kWare, {}, 2, 12));
  EXPECT_EQ(ItemData::sizeOf(kWare), 12);
  EXPECT_EQ(guidAt(kWare, 10), "kept");
  EXPECT_EQ(ItemBase::GetItemByGUID("cut"), nullptr) << "no orphan left in the registry";
}

TEST_F(ItemDataTest, UnplaceableItemsAreDestroyed) {
  // One slot is past the end of the bag and one is negative. Neither item can be placed, so both
  // must leave the registry too, or a lookup by GUID would still find them.
  serve(201, newItems(kBag, {{120, "far"}, {-3, "neg"}}));
  EXPECT_EQ(ItemBase::GetItemByGUID("far"), nullptr);
  EXPECT_EQ(ItemBase::GetItemByGUID("neg"), nullptr);
}

TEST_F(ItemDataTest, BodiesThatEndEarlyOrNameNoClassChangeNothing) {
  std::vector<std::uint8_t> cut = newItems(kBag, {{0, "a"}, {1, "b"}}).bytes();
  // This cuts the count byte of the second item. The first entry is complete, yet it must not be
  // stored either: a body is applied whole or not at all.
  cut.pop_back();
  // These two frames are waited for by the count of routed frames, not by the patched actions that
  // serve() depends on.
  const std::uint64_t before = data.framesRouted();
  server.send(support::replyFrame(201, cut));
  ASSERT_TRUE(
      loop.runUntil([&] { return data.framesRouted() > before; }, support::FakeGameServer::kWait));
  Body unknown = newItems(kBag, {{2, "c"}});
  unknown.i8(3).i32(99000001).counted("d", 1);
  std::vector<std::uint8_t> bytes = unknown.bytes();
  // The entry count sits after GUID 20 + container 1 + size flag 4, at offset 25. newItems() wrote
  // 1 there, and the second entry was appended by hand.
  bytes[20 + 1 + 4] = 2;  // two entries
  const std::uint64_t again = data.framesRouted();
  server.send(support::replyFrame(201, bytes));
  ASSERT_TRUE(
      loop.runUntil([&] { return data.framesRouted() > again; }, support::FakeGameServer::kWait));
  EXPECT_EQ(ItemData::GetItemNumByContiner(kBag), 0);
}

TEST_F(ItemDataTest, InspectedEquipmentFillsItsListOnly) {
  Body two;
  two.guid("other").i8(ItemData::EM_ITEM_CONTAINER_EQUIP).i32(0).i8(3);
  two.i8(1).i32(10020001).equip("o1", 0, {});
  two.i8(4).i32(10020001).equip("o4", 2, {});
  two.i8(12).i32(10020001).equip("o12", 0, {});
  serve(201, two);
  // A reference to the shared list, so the loop at the end sees what the second message left in
  // it.
  auto& list = ItemData::OtherPlayerEquipList();
  ASSERT_TRUE(list[1] && list[4]);
  EXPECT_EQ(list[4]->ownerGuid(), "other");
  EXPECT_EQ(ItemBase::GetItemByGUID("o1"), nullptr) << "inspected items are not registered";
  EXPECT_EQ(ItemData::GetItemNumByContiner(ItemData::EM_ITEM_CONTAINER_EQUIP), 0);

  Body none;
  none.guid("other").i8(ItemData::EM_ITEM_CONTAINER_EQUIP).i32(0).i8(0);
  // An empty listing clears the equipment of the earlier inspection.
  serve(201, none);
  for (const ItemPtr& item : list) EXPECT_EQ(item, nullptr);
}

TEST_F(ItemDataTest, CountUpdatesAnnounceGrowthWithTipZero) {
  struct Case {
    int from;
    int to;
    int tip;
    int notice;  // 0: none
  };
  for (const Case c : {Case{3, 5, 0, 2}, Case{5, 3, 0, 0}, Case{3, 5, 1, 0}}) {
    // Each round puts a new stack into slot 0; with size flag 1 the listing itself announces
    // nothing.
    serve(201, newItems(kBag, {{0, "stack"}}, 1, 100));
    ItemData::getItem(kBag, 0)->num(c.from);
    ItemData::ItemGetList().clear();
    // The fields are container, GUID, change bits, table id, slot and tip, then the values the
    // bits call for; bit value 4 brings the count. Going from 3 to 5 with tip 0 announces the
    // difference of 2, not the new total.
    serve(200, Body().i8(kBag).guid("stack").i16(4).i32(kStone).i8(0).i8(c.tip).i8(c.to));
    EXPECT_EQ(ItemData::getItem(kBag, 0)->num(), c.to);
    const auto& gains = ItemData::ItemGetList();
    EXPECT_EQ(gains.empty() ? 0 : gains.front().num, c.notice) << c.from << "→" << c.to;
  }
}

TEST_F(ItemDataTest, UpdateBitsReadOnlyTheirFields) {
  serve(201, newItems(kBag, {{0, "stack"}}, 1, 100));
  // Bit 3 carries nothing: with bit 2 the one byte that follows is the count.
  serve(200, Body().i8(kBag).guid("stack").i16(8 | 4).i32(kStone).i8(0).i8(1).i8(9));
  EXPECT_EQ(ItemData::getItem(kBag, 0)->num(), 9);
  // With bits 2 and 4 set, the bind byte comes before the count: after tip 1 follow bind 1 and
  // count 7.
  serve(200, Body().i8(kBag).guid("stack").i16(2 | 4).i32(kStone).i8(0).i8(1).i8(1).i8(7));
  EXPECT_EQ(ItemData::getItem(kBag, 0)->bind(), 1);
  EXPECT_EQ(ItemData::getItem(kBag, 0)->num(), 7);
  serve(200, Body().i8(kBag).guid("stack").i16(4).i32(kStone).i8(-1).i8(1).i8(2));
  EXPECT_EQ(ItemData::getItem(kBag, 0)->num(), 7) << "slot -1 changes nothing";
}

TEST_F(ItemDataTest, DiscardAtAWrongSlotRemovesByGuidButNeverALinkCopy) {
  serve(201, newItems(kBag, {{0, "keep"}, {3, "gone"}}, 1, 100));
  const ItemPtr link = ItemBase::CreateItem(kStone);
  platform::ByteArray record = Body().counted("linked", 1).buffer();
  link->formatData(record);
  // Slot 2 of the message body says two entries. Slot 0 really holds "keep", so the GUID decides
  // and "gone" is taken from slot 3. "linked" is registered but in no container, so the search
  // must stay within the bag.
  serve(202, Body().i8(kBag).i8(2).i8(0).guid("gone").i8(9).guid("linked"));
  EXPECT_EQ(guidAt(kBag, 0), "keep");
  EXPECT_EQ(guidAt(kBag, 3), "");
  EXPECT_EQ(ItemBase::GetItemByGUID("gone"), nullptr);
  EXPECT_EQ(ItemBase::GetItemByGUID("linked"), link);
}

TEST_F(ItemDataTest, PositionChangeOntoAnOccupantDestroysIt) {
  serve(201, newItems(kBag, {{0, "mover"}, {1, "sitter"}}, 1, 100));
  serve(208, Body().i8(kBag).i8(0).guid("mover").i8(kBag).i8(1));
  EXPECT_EQ(guidAt(kBag, 1), "mover");
  EXPECT_EQ(guidAt(kBag, 0), "");
  EXPECT_EQ(ItemBase::GetItemByGUID("sitter"), nullptr);
  // Source and target are the same slot here; clearing the occupant without checking for that
  // would destroy the moving item itself.
  serve(208, Body().i8(kBag).i8(1).guid("mover").i8(kBag).i8(1));
  EXPECT_EQ(guidAt(kBag, 1), "mover") << "onto its own slot it stays";
}

TEST_F(ItemDataTest, SwapMovesBothAndLeavesNoCopy) {
  serve(201, newItems(kBag, {{0, "a"}, {1, "b"}}, 1, 100));
  serve(203, Body().i8(kBag).i8(0).guid("a").i8(kBag).i8(1).guid("b"));
  EXPECT_EQ(guidAt(kBag, 0), "b");
  EXPECT_EQ(guidAt(kBag, 1), "a");
  // An empty second GUID stands for an empty target slot, so the swap becomes a plain move.
  serve(203, Body().i8(kBag).i8(1).guid("a").i8(kWare).i8(4).guid(""));
  EXPECT_EQ(guidAt(kBag, 1), "");
  EXPECT_EQ(guidAt(kWare, 4), "a");
}

TEST_F(ItemDataTest, SortedListingReplacesTheContainer) {
  serve(201, newItems(kBag, {{0, "a"}, {7, "b"}}, 1, 100));
  // This body has no owner GUID and no size field. Only "b" is listed, so "a" must be destroyed,
  // not just dropped from its slot.
  serve(214, Body().i8(kBag).i8(1).i8(0).i32(kStone).counted("b", 6));
  EXPECT_EQ(ItemData::GetItemNumByContiner(kBag), 1);
  EXPECT_EQ(ItemData::getItem(kBag, 0)->num(), 6);
  EXPECT_EQ(ItemBase::GetItemByGUID("a"), nullptr);
  // Counts by table id add up the stacks, so the single item gives 6 here and 1 by container.
  EXPECT_EQ(ItemData::GetItemNumByTableID(kBag, kStone), 6);
  EXPECT_EQ(ItemData::getPacketItemByTableid(kStone), 0);
  EXPECT_EQ(ItemData::getFirstNullGrid(kBag), 1);
}

TEST_F(ItemDataTest, BuyBackListTakesPricesInOrder) {
  Body two;
  // Each price stands before its item, and the order gives the slot. The sent 40 replaces the 50
  // of the stone's row.
  two.i8(2).i32(40).i32(kStone).counted("r0", 2).i32(75).i32(10020001).equip("r1", 1, {7});
  serve(143, two);
  const int shopRec = ItemData::CONTAINER_SHOP_REC;
  EXPECT_EQ(ItemData::getItem(shopRec, 0)->ShopSaleValue(), 40);
  EXPECT_EQ(ItemData::getItem(shopRec, 1)->ShopSaleValue(), 75);
  EXPECT_EQ(ItemData::getItem(shopRec, 1)->ownerGuid(), kOwn);
  serve(143, Body().i8(0));
  EXPECT_EQ(ItemData::GetItemNumByContiner(shopRec), 0);
}

TEST_F(ItemDataTest, SaleSendsTheGivenShopsIds) {
  serve(201, newItems(kBag, {{4, "sold"}}, 1, 100));
  ASSERT_TRUE(data.Item()->sellItem(ItemData::getItem(kBag, 4), 7, 305));
  // A 7-byte frame header, then three 4-byte numbers, the GUID of 20 and a 4-byte count: 43 bytes
  // in all.
  ASSERT_TRUE(server.waitForBytes(loop, 7 + 4 * 3 + 20 + 4));
  const Body expected = Body().i32(7).i32(305).i32(4).guid("sold").i32(3);
  const auto received = server.received();
  EXPECT_EQ(std::vector<std::uint8_t>(received.begin() + 7, received.end()), expected.bytes());
}

TEST(ItemDataPrices, SlotOpeningCosts) {
  struct Case {
    int container;
    int size;
    int lastIndex;
    int price;
  };
  // The first paid slot costs 2 and each further one 2 more. Storage pays from index 39: opening
  // 39 to 41 costs 2 + 4 + 6 = 12, index 53 is the 15th paid slot and costs 30, and going from 18
  // to 39 pays only for the last. Slots already open cost nothing, nor do those of the equipment
  // container.
  const Case cases[] = {
      {ItemData::EM_ITEM_CONTAINER_BAG, 100, 102, 12},
      {ItemData::EM_ITEM_CONTAINER_STORAGE, 39, 39, 2},
      {ItemData::EM_ITEM_CONTAINER_STORAGE, 39, 41, 12},
      {ItemData::EM_ITEM_CONTAINER_STORAGE, 53, 53, 30},
      {ItemData::EM_ITEM_CONTAINER_STORAGE, 18, 20, 0},
      {ItemData::EM_ITEM_CONTAINER_STORAGE, 18, 39, 2},
      {ItemData::EM_ITEM_CONTAINER_MINGHUN, 15, 14, 0},
      {ItemData::EM_ITEM_CONTAINER_EQUIP, 10, 12, 0},
  };
  for (const Case& c : cases) {
    ItemData::updataVectorSize(c.container, c.size);
    EXPECT_EQ(ItemData::getOpenBoxCost(c.container, c.lastIndex), c.price)
        << c.container << ": " << c.size << "→" << c.lastIndex;
  }
}

}  // namespace
}  // namespace items
