/*
 * Checks VIP minimums and shop trading at three levels: option parsing, the account store on its
 * own, and client sessions over the game port. The session tests let a ServerHarness run the
 * server while further Accounts objects on the same database file plant silver or a VIP level and
 * read the bag back. A trade is therefore judged twice, by the pushes the client receives and by
 * what was stored. Refused requests send nothing, so a test follows them with a request that must
 * be answered and checks that this answer comes first.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/ItemStore.h"
#include "devserver/Options.h"
#include "support/TempDir.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"
#include "town/Mod_Npc.h"

namespace devserver_test {
namespace {

using devserver::Options;

TEST(CommerceOptionsTest, TheLeastVipLevelAndExperienceAreReadWithinTheirBounds) {
  const Options o = Options::parse({"--least-vip", "1", "--least-vip-exp", "50"});
  EXPECT_EQ(o.leastVip, 1);
  EXPECT_EQ(o.leastVipExp, 50);
  // Parsing --help returns an Options instead of throwing, so it serves to read the defaults. Both
  // are 0, the values that lift nothing in the accounts test below.
  const Options defaults = Options::parse({"--help"});
  EXPECT_EQ(defaults.leastVip, 0);
  EXPECT_EQ(defaults.leastVipExp, 0);
  const std::vector<std::vector<std::string>> bad{{"--least-vip", "-1"},
                                                  {"--least-vip", "6"},
                                                  {"--least-vip-exp", "-1"},
                                                  {"--least-vip-exp", "100000001"}};
  for (const auto& args : bad) {
    // The last element is the offending value, so a failure names the bound that let it through.
    EXPECT_THROW(Options::parse(args), std::invalid_argument) << args.back();
  }
}

// The least VIP level and experience lift a role below them, stored or not, and leave one
// above; the experience is not stored.
TEST(CommerceAccountsTest, ARoleIsReadAtTheLeastVipLevelAndExperienceAtLeast) {
  // Declared before the store, and so destroyed after it: the database file lies in this
  // directory.
  support::TempDir dir;
  devserver::Accounts accounts(dir.path() / "accounts.sqlite");
  const std::string plain = accounts.create("vip-plain", "Plain", 1).role->guid;
  const std::string patron = accounts.create("vip-patron", "Patron", 1).role->guid;
  accounts.setStats(patron, {.level = 20, .vipLevel = 3, .vipExp = 900});
  // Patron's 900 does not take part in a comparison: his experience reads 50, the minimum itself,
  // and not the larger of 900 and 50. His level 3 is stored and stands above the minimum of 1.
  accounts.setLeastVip(1, 50);
  EXPECT_EQ(accounts.stats(plain).vipLevel, 1);
  EXPECT_EQ(accounts.stats(plain).vipExp, 50);
  EXPECT_EQ(accounts.stats(patron).vipLevel, 3);
  EXPECT_EQ(accounts.stats(patron).vipExp, 50);
  EXPECT_EQ(accounts.stats(patron).level, 20);
  // Taking the minimum away brings the plain role back to 0, which shows that the lift is applied
  // on reading and was not written into the role's row.
  accounts.setLeastVip(0, 0);
  EXPECT_EQ(accounts.stats(plain).vipLevel, 0);
}

// The merchant (NPC 2) keeps shop 1, whose second good is 12040001 at 50 silver.
class ShopSessionTest : public ::testing::Test {
 protected:
  static constexpr int kMerchant = 2;
  static constexpr int kShop = 1;
  static constexpr int kStone = 12040001;

  void SetUp() override { server.start(); }

  // Registers the role over the wire, plants its silver in the database and then enters the scene.
  // The stats are read first and written back whole, because setStats takes a complete record and
  // a fresh one would reset the other fields.
  std::string player(GameClient& client, std::int64_t silver) {
    const std::string guid = newRole(client, "shopper", 1, "买家");
    devserver::Accounts accounts(server.database());
    devserver::RoleStats stats = accounts.stats(guid);
    stats.silver = silver;
    accounts.setStats(guid, stats);
    enterScene(client, guid);
    return guid;
  }
  // The silver of the next detail delta.
  static std::int64_t pushedSilver(GameClient& client) {
    Reply reply = readReply(client, character::Mod_Player::Get_Player_Detail.protocol_res);
    // The delta opens with the role's GUID, which has to be consumed before the attributes can be
    // read.
    core::DataUtils::read(core::DataUtils::GuidUtil, reply.body);
    for (const auto& attr : character::PlayerDetailDelta::readAttrs(reply.body)) {
      if (attr.index == character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_MONEY) {
        return attr.value.asInt();
      }
    }
    // A delta without silver gives -1, which no balance expected here equals, so the caller's
    // check fails.
    return -1;
  }
  // The table ids and prices of the next buy-back list.
  static std::vector<std::pair<int, int>> pushedBuyback(GameClient& client) {
    Reply reply = readReply(client, town::Mod_Npc::Repurchase.protocol_res);
    std::vector<std::pair<int, int>> list;
    const int count = reply.body.readByte();
    // An entry is price, table id, a byte, a GUID and another byte. The discarded reads keep the
    // position right for the next entry, and the pair is returned as table id and price, the
    // reverse of the wire order.
    for (int i = 0; i < count; ++i) {
      const int price = reply.body.readInt();
      const int tableId = reply.body.readInt();
      reply.body.readByte();
      core::DataUtils::read(core::DataUtils::GuidUtil, reply.body);
      reply.body.readByte();
      list.emplace_back(tableId, price);
    }
    return list;
  }
  std::vector<devserver::StoredItem> bag(const std::string& guid) {
    return devserver::Accounts(server.database()).items().list(guid, devserver::ItemStore::BAG);
  }

  ServerHarness server;
};

TEST_F(ShopSessionTest, AGoodIsBoughtSoldAndBoughtBackForSilver) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, 100);
  const std::size_t before = bag(guid).size();
  // The fourth value is the place in the shop counted from 0, so 1 is the second good. 100 silver
  // less its price of 50 leaves 50.
  client.send(town::Mod_Npc::BuyItem, {kMerchant, kShop, kStone, 1, -1});
  EXPECT_EQ(pushedSilver(client), 50);
  const auto bought = bag(guid);
  ASSERT_EQ(bought.size(), before + 1);
  // Selling needs the slot and GUID the server gave the new item, so it is looked up by table id.
  const auto stone = std::find_if(bought.begin(), bought.end(),
                                  [](const auto& item) { return item.tableId == kStone; });
  ASSERT_NE(stone, bought.end());

  // A sale pays half the price, 50 + 25 = 75, and the stone goes onto the buy-back list at those
  // 25.
  client.send(town::Mod_Npc::SellItem, {kMerchant, kShop, stone->slot, stone->guid, 1});
  EXPECT_EQ(pushedSilver(client), 75);
  EXPECT_EQ(pushedBuyback(client), (std::vector<std::pair<int, int>>{{kStone, 25}}));
  EXPECT_EQ(bag(guid).size(), before);

  // Shop -1 addresses the buy-back list, where the stone is entry 0. It costs what the sale paid,
  // 75 - 25 = 50, and leaves the list empty.
  client.send(town::Mod_Npc::BuyItem, {kMerchant, -1, kStone, 0, -1});
  EXPECT_EQ(pushedSilver(client), 50);
  EXPECT_TRUE(pushedBuyback(client).empty());
  EXPECT_EQ(bag(guid).size(), before + 1);
}

TEST_F(ShopSessionTest, AGoodThePlayerCannotPayOrThatIsNotThereIsRefused) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, 49);
  const std::size_t before = bag(guid).size();
  // Three different refusals: 49 silver against a price of 50, a table id that is not the good at
  // place 0, and a buy-back list with nothing in it.
  client.send(town::Mod_Npc::BuyItem, {kMerchant, kShop, kStone, 1, -1});
  client.send(town::Mod_Npc::BuyItem, {kMerchant, kShop, kStone, 0, -1});
  client.send(town::Mod_Npc::BuyItem, {kMerchant, -1, kStone, 0, -1});
  // A cheap good after them is the first answer.
  client.send(town::Mod_Npc::BuyItem, {kMerchant, kShop, 12010001, 0, -1});
  // The cheap good costs 20, so 49 becomes 29. Had an earlier purchase gone through, the first
  // delta would show another amount.
  EXPECT_EQ(pushedSilver(client), 29);
  EXPECT_EQ(bag(guid).size(), before + 1);
}

// The bag's shop (NPC -1, shop 101) answers from VIP 2; a refusal answers nothing, so the
// merchant's list asked after it is the first list.
TEST_F(ShopSessionTest, TheBagsShopOpensFromVipTwo) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, 100);
  // Changes the level in the database while the client stays connected, so the second request for
  // the bag's shop is judged by the new level without another login.
  const auto vip = [&](int level) {
    devserver::Accounts accounts(server.database());
    devserver::RoleStats stats = accounts.stats(guid);
    stats.vipLevel = level;
    accounts.setStats(guid, stats);
  };
  const auto firstListNpc = [&] {
    Reply reply = readReply(client, town::Mod_Npc::OpenShop.protocol_res);
    const int npc = reply.body.readInt();
    const int shop = reply.body.readInt();
    reply.body.readByte();
    return std::vector<int>{npc, shop, reply.body.readInt()};
  };
  vip(1);
  client.send(town::Mod_Npc::OpenShop, {-1, 101, 1});
  client.send(town::Mod_Npc::OpenShop, {kMerchant, kShop, 1});
  EXPECT_EQ(firstListNpc(), (std::vector<int>{kMerchant, kShop, 3}));
  vip(2);
  client.send(town::Mod_Npc::OpenShop, {-1, 101, 1});
  EXPECT_EQ(firstListNpc(), (std::vector<int>{-1, 101, 2}));
}

TEST(ShopStoreTest, TheBuyBackListKeepsTheNewestThirtyAndGivesEachOnce) {
  support::TempDir dir;
  devserver::Accounts accounts(dir.path() / "accounts.sqlite");
  devserver::ShopStore& shops = accounts.shops();
  // Table ids run from 1000 to 1031. Thirty-two entries against thirty places push out 1000 and
  // 1001, so the oldest one kept is 1002.
  for (int i = 0; i < 32; ++i) shops.addBuyback("r", {1000 + i, 1, i});
  const auto list = shops.buyback("r");
  ASSERT_EQ(list.size(), 30u);
  EXPECT_EQ(list.front().tableId, 1002);
  EXPECT_TRUE(shops.buyback("other").empty());
  // Places count from the oldest, so 1 is the entry 1003. Taking it leaves 29 entries at places 0
  // to 28, which puts both 29 and -1 out of range.
  EXPECT_EQ(shops.takeBuyback("r", 1)->tableId, 1003);
  EXPECT_EQ(shops.buyback("r").size(), 29u);
  EXPECT_FALSE(shops.takeBuyback("r", 29));
  EXPECT_FALSE(shops.takeBuyback("r", -1));
}

}  // namespace
}  // namespace devserver_test
