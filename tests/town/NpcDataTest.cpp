/*
 * Serves the NPC module's replies from a fake server and checks what NpcData makes of them: event
 * lists, shop goods, goods to buy back, gift code results and family operations. Each test builds
 * a body by hand, serve() returns once the frame is routed, and the results are read from NpcData
 * or from the item containers. Those containers and the controller are shared across the process,
 * and SetUp ties the controller to the data of the current test. Several tests follow a good list
 * with one cut short, which must leave the earlier state alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "family/Mod_Family.h"
#include "items/ItemBase.h"
#include "items/ItemData.h"
#include "items/ItemFixture.h"
#include "platform/core/Loop.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/RoutedData.h"
#include "support/ServerExchange.h"
#include "town/Mod_Npc.h"
#include "town/NpcController.h"
#include "town/NpcData.h"

namespace town {
namespace {

using items::test::Body;
// Both table ids must be in the item configuration that SetUp loads, because a good with an
// unknown id gives no item.
constexpr int kStone = 12040001;
constexpr int kCloth = 10020001;

struct Ev {
  int id;
  int kind;
  int status;
  std::string name;
};

// Reply 132 for NPC 9 with its events, a name as its 32 bytes.
Body eventList(const std::vector<Ev>& events, int count = -1) {
  Body body;
  // A count below 0 stands for the real number of events; any other value is written as given, so
  // a test can announce more events than it sends.
  body.i32(9).i32(77).i8(count < 0 ? static_cast<int>(events.size()) : count);
  for (const Ev& event : events) {
    std::string name = event.name;
    // Names are fixed at this size in bytes, so short ones are padded with zeros and longer ones
    // would be cut, possibly inside a character.
    name.resize(NpcData::EVENT_NAME_SIZE, '\0');
    body.i32(event.id).i8(event.kind).i8(event.status);
    for (const char c : name) body.i8(c);
  }
  return body;
}

// The stock figures after the price are the same for every good: shop() writes 3, which the item
// reports as its num(), and then 1.
struct Good {
  int tableId;
  int price;
  std::vector<std::pair<int, int>> conditions;  // label, data; the rest are -1
};

// Reply 134 of NPC 5, shop 8, money kind 2.
Body shop(const std::vector<Good>& goods, int count) {
  Body body;
  body.i32(5).i32(8).i8(2).i32(count);
  for (const Good& good : goods) {
    body.i32(good.tableId).i32(good.price).i32(3).i32(1);
    // Every good carries all its condition pairs, used or not; leaving one out would shift the
    // reading of each good after it.
    for (std::size_t i = 0; i < NpcData::CONDITION_COUNT; ++i) {
      if (i < good.conditions.size()) {
        body.i32(good.conditions[i].first).i32(good.conditions[i].second);
      } else {
        body.i32(-1).i32(0);
      }
    }
  }
  return body;
}

std::vector<std::string> names(const std::vector<NpcData::EventPtr>& events) {
  std::vector<std::string> out;
  for (const auto& event : events) out.push_back(event->EventName);
  return out;
}

// The NPC module's replies over a loopback socket, routed through every table's bindings.
class NpcDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tables are registered before the connection is made, so that every binding is in place when
    // the first frame arrives.
    items::test::loadItemConfig();
    data.registerTables();
    ctrl.init(&data);
    ASSERT_TRUE(support::connectClient(loop, data, server));
  }
  // Sends one reply and waits until it is routed, its reader taking or refusing it.
  void serve(const core::ActionRecord& record, const Body& body) {
    const std::uint64_t routed = data.framesRouted();
    server.send(support::replyFrame(record.protocol_res, body.bytes()));
    ASSERT_TRUE(loop.runUntil([&] { return data.framesRouted() > routed; },
                              support::FakeGameServer::kWait));
  }
  std::shared_ptr<NpcData> npc() { return data.npc(); }

  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  support::RoutedData data{loop};
  core::Controller& ctrl = core::Controller::getInstance();
};

// Ranking by level is stable. The frame brings shop, 甲, 乙, 丙, 丁, storage; completed 丙 gets level
// 1, acceptable 丁 follows, accepted 甲 has level 3, and the rest share the last level in the order
// they came: shop, 乙, storage.
TEST_F(NpcDataTest, QuestsToHandInAndToAcceptComeFirstAndServicesKeepTheirOrder) {
  EXPECT_EQ(npc()->_npcId, -1);
  EXPECT_EQ(npc()->_shopId, -1);
  // This name fills the whole field and has no closing zero, so the reader must stop at the
  // field's size.
  const std::string full(NpcData::EVENT_NAME_SIZE, 'x');
  serve(Mod_Npc::ShowEventList, eventList({{1, NpcData::EVENT_SHOP, 0, "杂货铺"},
                                           {11, NpcData::EVENT_QUEST, 1, "甲"},
                                           {12, NpcData::EVENT_QUEST, 4, "乙"},
                                           {13, NpcData::EVENT_QUEST, 2, "丙"},
                                           {14, NpcData::EVENT_QUEST, 0, "<b>丁</b>&"},
                                           {0, NpcData::EVENT_STORAGE, 0, full}}));
  EXPECT_EQ(npc()->_npcId, 9);
  const auto& ranked = npc()->getNpcEventList();
  EXPECT_EQ(names(ranked),
            (std::vector<std::string>{
                NpcData::questName("丙", 2), NpcData::questName("&lt;b&gt;丁&lt;/b&gt;&amp;", 0),
                NpcData::questName("甲", 1), "杂货铺", NpcData::questName("乙", 4), full}));
  EXPECT_EQ(ranked[0]->level, 1);
  EXPECT_EQ(ranked[2]->level, 3);
  EXPECT_EQ(ranked[4]->level, 4);  // handed in ranks with the services
  EXPECT_EQ(ranked[4]->Id, 12);
  EXPECT_EQ(&npc()->getNpcEventList(), &ranked);
  EXPECT_TRUE(npc()->hasQuestToDO());
  // getNpcEvent() counts in the order of the frame, not of the ranking, so 0 is the shop although
  // 丙 is ranked first. An index outside the slots gives null.
  EXPECT_EQ(npc()->getNpcEvent(0)->EventType, NpcData::EVENT_SHOP);
  EXPECT_FALSE(npc()->getNpcEvent(NpcData::EVENT_MAX_NUM));
  EXPECT_FALSE(npc()->getNpcEvent(-1));
}

TEST_F(NpcDataTest, QuestNamesCarryTheirStatusLabelInItsColour) {
  const struct {
    int status;
    const char* label;
    const char* color;
  } cases[] = {{0, "（可接）", "#ffff00"},     {1, "（已接）", "#ffffff"},
               {2, "（已完成）", "#ff00"},     {3, "（失败）", "#ff0000"},
               {4, "（完成已交）", "#ffffff"}, {5, "（未知）", "#ffffff"},
               {-1, "（未知）", "#ffffff"}};
  // Statuses outside 0 to 4, here 5 and -1, fall back to the unknown label in white.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    const std::string name = NpcData::questName("任务", c.status);
    EXPECT_EQ(name.rfind("任务", 0), 0u);
    EXPECT_NE(name.find(std::string("<font color=\"") + c.color + "\">" + c.label + "</font>"),
              std::string::npos)
        << name;
  }
}

TEST_F(NpcDataTest, EventListsAreClampedToTheSlotsAndABrokenOneChangesNothing) {
  std::vector<Ev> many;
  // One event more than there are slots: 13 are kept, so the last name is "12".
  for (int i = 0; i < NpcData::EVENT_MAX_NUM + 1; ++i) many.push_back({i, 1, 0, std::to_string(i)});
  serve(Mod_Npc::ShowEventList, eventList(many));
  ASSERT_EQ(npc()->getNpcEventList().size(), 13u);
  EXPECT_EQ(npc()->getNpcEventList().back()->EventName, "12");

  // Two events announced as three: dropped whole.
  Body cut = eventList({{1, NpcData::EVENT_QUEST, 0, "a"}, {2, 1, 0, "b"}}, 3);
  // Adds only the id of the third event, so the frame breaks off inside an event and not between
  // two.
  cut.i32(3);
  serve(Mod_Npc::ShowEventList, cut);
  EXPECT_EQ(npc()->getNpcEventList().size(), 13u);
  // The dropped list began with an acceptable quest, so true here would mean that part of it had
  // been kept.
  EXPECT_FALSE(npc()->hasQuestToDO());

  // A negative count is an empty list.
  serve(Mod_Npc::ShowEventList, eventList({}, -1 & 0xFF));
  // The mask keeps eventList() from taking -1 as its default: 255 is written as the byte 0xFF,
  // which reads back as -1.
  EXPECT_TRUE(npc()->getNpcEventList().empty());
  EXPECT_FALSE(npc()->hasQuestToDO());
}

// Of 31 goods the last finds no slot and the second has no item class, which leaves 29 items.
// ShopItemMount still holds the announced 31. A good that gives no item leaves its slot empty and
// does not move the others up, so slot 29 holds the good at index 29.
TEST_F(NpcDataTest, ShopGoodsFillThirtySlotsOfTheShopContainer) {
  std::vector<Good> goods(31, Good{kStone, 50, {}});
  goods[0] = {kCloth, 120, {{-1, 4}, {0, 7}, {3, 20}}};
  goods[1] = {99000001, 10, {}};  // a table id of no item class
  goods[30] = {kCloth, 1, {}};
  serve(Mod_Npc::OpenShop, shop(goods, 31));
  EXPECT_EQ(npc()->ShopItemMount, 31);
  EXPECT_EQ(npc()->_npcId, 5);
  EXPECT_EQ(npc()->_shopId, 8);
  const int container = items::ItemData::CONTAINER_SHOP;
  EXPECT_EQ(items::ItemData::GetItemNumByContiner(container), 29);
  const auto cloth = NpcData::getItem(0);
  ASSERT_TRUE(cloth);
  EXPECT_EQ(cloth->tableId(), kCloth);
  EXPECT_EQ(cloth->ShopSaleType(), 2);
  EXPECT_EQ(cloth->ShopSaleValue(), 120);
  EXPECT_EQ(cloth->num(), 3);
  // The skipped entry leaves no gap: (0, 7) becomes the first condition and (3, 20) the second.
  ASSERT_EQ(cloth->shopBuyConditionArr.size(), 2u);  // label -1 is no condition; 0 is one
  EXPECT_EQ(cloth->shopBuyConditionArr[0].label, 0);
  EXPECT_EQ(cloth->shopBuyConditionArr[1].data, 20);
  EXPECT_FALSE(NpcData::getItem(1));
  EXPECT_EQ(NpcData::getItem(29)->tableId(), kStone);
  EXPECT_FALSE(NpcData::getItem(30));

  // A list cut short leaves the shop as it was; a negative count empties it.
  Body cut = shop({{kStone, 1, {}}}, 2);
  serve(Mod_Npc::OpenShop, cut);
  EXPECT_EQ(npc()->ShopItemMount, 31);
  EXPECT_EQ(NpcData::getItem(0), cloth);
  serve(Mod_Npc::OpenShop, shop({}, -4));
  EXPECT_EQ(npc()->ShopItemMount, 0);
  EXPECT_EQ(items::ItemData::GetItemNumByContiner(container), 0);
  // Emptying the shop also takes its items out of the lookup by id; the object itself lives on
  // here because the test still holds it.
  EXPECT_FALSE(items::ItemBase::GetItem(cloth->id()));
}

// One frame reaches the listeners of three records. The goods must be built once for that frame,
// or a later record would replace the items an earlier listener has just been given.
TEST_F(NpcDataTest, EveryRecordOfTheSharedShopReplySeesTheSameGoods) {
  std::vector<items::ItemPtr> seen;
  for (const core::ActionRecord* record : {&character::Mod_Player::OpenActiveShop,
                                           &Mod_Npc::OpenShop, &family::Mod_Family::OpenShop}) {
    data.patch(*record, [&seen] { seen.push_back(NpcData::getItem(0)); });
  }
  serve(Mod_Npc::OpenShop, shop({{kStone, 5, {}}}, 1));
  ASSERT_EQ(seen.size(), 3u);
  ASSERT_TRUE(seen[0]);
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[0], seen[2]);
  EXPECT_EQ(items::ItemBase::GetItem(seen[0]->id()), seen[0]);  // still registered
  serve(Mod_Npc::OpenShop, shop({{kStone, 5, {}}}, 1));
  // seen still holds the old item, so the new one cannot have been given the same address by
  // chance.
  EXPECT_NE(NpcData::getItem(0), seen[0]);  // the next frame builds the shop again
}

TEST_F(NpcDataTest, BuyBackListsKeepThirtyEntriesAndABrokenOneChangesNothing) {
  Body list;
  list.i8(31);
  for (int i = 0; i < 31; ++i) list.i32(10 + i).i32(kStone).counted("r" + std::to_string(i), 2);
  serve(Mod_Npc::Repurchase, list);
  const int container = items::ItemData::CONTAINER_SHOP_REC;
  EXPECT_EQ(items::ItemData::GetItemNumByContiner(container), 30);
  // The first number of an entry is its price: entry 29 was sent with 10 + 29 = 39. Entry 30 is
  // beyond the limit and is dropped.
  EXPECT_EQ(NpcData::getRecycleItem(29)->ShopSaleValue(), 39);
  Body cut;
  cut.i8(2).i32(1).i32(kStone).counted("x", 1);
  serve(Mod_Npc::Repurchase, cut);
  EXPECT_EQ(items::ItemData::GetItemNumByContiner(container), 30);
}

TEST_F(NpcDataTest, GiftCodeResultsAreKept) {
  serve(Mod_Npc::Keys, Body().i32(NpcData::EM_CARD_NOTEXIST));
  EXPECT_EQ(npc()->keyCodeResult, NpcData::EM_CARD_NOTEXIST);
  // The result is stored as sent, and each reply replaces the one before.
  serve(Mod_Npc::Keys, Body().i32(7));
  EXPECT_EQ(npc()->keyCodeResult, 7);
}

TEST_F(NpcDataTest, AFamilyOperationHearsOnlyTheNextWarSceneEntry) {
  const auto npcCtrl = ctrl.npcCtrl();
  EXPECT_EQ(npcCtrl->ownData, npc());
  int entered = 0;
  NpcData::Event war;
  war.Id = 4;
  war.EventType = NpcData::EVENT_FAMILY_WAR_SCENE;
  ASSERT_TRUE(npcCtrl->familyOperate(9, war, [&entered] { ++entered; }));
  // Seven bytes of frame header and nine of body: two 4-byte ids and one byte for the event kind.
  ASSERT_TRUE(server.waitForBytes(loop, 7 + 9));
  const auto sent = server.received();
  EXPECT_EQ(sent[0], 133);  // request 133: NPC, event id, event kind
  EXPECT_EQ(support::FakeGameServer::Bytes(sent.begin() + 7, sent.end()),
            Body().i32(9).i32(4).i8(9).bytes());
  serve(Mod_Npc::FamilyOperate, Body().i32(1005));
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(data.player()->townId, 1005);
  serve(Mod_Npc::FamilyOperate, Body().i32(1006));
  // The callback was used up by the first reply, while the town id is taken from every reply,
  // asked for or not.
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(data.player()->townId, 1006);
  EXPECT_EQ(data.listenerCount(Mod_Npc::MODULE, Mod_Npc::FamilyOperate.action), 0u);
}

}  // namespace
}  // namespace town
