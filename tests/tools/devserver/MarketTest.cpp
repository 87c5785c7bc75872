/*
 * Buys market groups over a game connection and checks the pushes, the purse and the stored
 * counts, then tests the store's day handling directly. The fixture's player writes ingots and VIP
 * level into the database between creating the role and entering the scene. Each accepted trade is
 * followed by a market push, and tests that check the price read the detail delta after it.
 * Expected beads are given relative to the amount the role started with, so a changed starting
 * purse does not break them.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "character/Mod_Home.h"
#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FamilyStore.h"
#include "devserver/ShopStore.h"
#include "support/TempDir.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

using character::Mod_Home;
using Attr = character::PlayerDetailAttrEnum;

// A trade of that many groups, as the market window sends it.
core::ValueList trade(int groups, int kind = 2) {
  // The tests vary just the first and last values, the kind and the number of groups; the ones
  // between are fixed fillers. Kind 2 is traded, while kind 0 serves as the refused one.
  return {kind, -1, -1, -1, -1.0, 0, 0, 0, 0, groups};
}

// The day's resources traded (in thousands) and groups bought of the next market push.
struct Market {
  // The -1 defaults stand for a push that did not come. They cannot equal an expected value, not
  // even the {0, 0} sent when the day turns.
  std::int32_t thousands = -1;
  std::int32_t groups = -1;
  bool operator==(const Market&) const = default;
};

// A VIP 1 role (2 groups a day) with 10 ingots in the scene.
class MarketSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }

  std::string player(GameClient& client, const std::string& user, const std::string& name,
                     std::int64_t ingots) {
    const std::string guid = newRole(client, user, 1, name);
    devserver::Accounts accounts(server.database());
    // The stats are read, changed and written back whole, so the fields not named here keep what
    // the new role was given. This happens before enterScene, so the session starts with the
    // ingots and VIP level in place.
    devserver::RoleStats stats = accounts.stats(guid);
    stats.ingots = ingots;
    stats.vipLevel = 1;
    accounts.setStats(guid, stats);
    enterScene(client, guid);
    return guid;
  }
  static Market pushedMarket(GameClient& client) {
    Reply reply = readReply(client, Mod_Home::MARKET_UPDATE.protocol_res);
    if (reply.number == -1) return {};
    // Both low bits of the leading byte must be set, one for each integer that follows. The check
    // for leftover bytes then proves that the push carries nothing else.
    EXPECT_EQ(reply.body.readUnsignedByte(), 0b11);
    // The braces matter: list initialisation evaluates its reads from left to right, so thousands
    // takes the first integer and groups the second. Function arguments in parentheses would give
    // no such order.
    Market market{reply.body.readInt(), reply.body.readInt()};
    EXPECT_EQ(reply.body.bytesAvailable(), 0u);
    return market;
  }
  std::int64_t beadsOf(const std::string& guid) {
    return devserver::Accounts(server.database()).families().purse(guid).beads;
  }
  // The ingots and earth beads of the next detail delta.
  static std::pair<std::int64_t, std::int64_t> pushedPurse(GameClient& client) {
    Reply reply = readReply(client, character::Mod_Player::Get_Player_Detail.protocol_res);
    // The delta begins with the role's GUID, which has to be consumed before the attributes can be
    // decoded.
    core::DataUtils::read(core::DataUtils::GuidUtil, reply.body);
    // An attribute missing from the delta stays at -1, so a trade that failed to report ingots or
    // beads fails the comparison instead of passing unnoticed.
    std::pair<std::int64_t, std::int64_t> purse{-1, -1};
    for (const auto& attr : character::PlayerDetailDelta::readAttrs(reply.body)) {
      if (attr.index == Attr::HUMAN_DETAIL_ATTR_GOLD) purse.first = attr.value.asInt();
      if (attr.index == Attr::HUMAN_DETAIL_ATTR_RESOURCE_TULINGZHU) {
        purse.second = attr.value.asInt();
      }
    }
    return purse;
  }

  ServerHarness server;
};

TEST_F(MarketSessionTest, GroupsCostTwiceTheirPlaceOfTheDayAndBringTwentyThousandBeadsEach) {
  GameClient client(server.gamePort());
  const std::int64_t beads = beadsOf(player(client, "market-buyer", "商人甲", 10));
  client.send(Mod_Home::MARKET_ACTION, trade(1));
  EXPECT_EQ(pushedMarket(client), (Market{20, 1}));
  // The n-th group of the day costs 2 * n ingots: the first takes 10 to 8, the second takes 8 to
  // 4. Each adds 20000 beads, which the market push counts as 20 thousands.
  EXPECT_EQ(pushedPurse(client), std::make_pair(std::int64_t{8}, beads + 20000));
  // The second group of the day costs 4.
  client.send(Mod_Home::MARKET_ACTION, trade(1));
  EXPECT_EQ(pushedMarket(client), (Market{40, 2}));
  EXPECT_EQ(pushedPurse(client), std::make_pair(std::int64_t{4}, beads + 40000));
}

TEST_F(MarketSessionTest, TradesPastTheLimitShortOfIngotsOrOfAnotherKindAreRefused) {
  GameClient client(server.gamePort());
  const std::string guid = player(client, "market-refused", "商人乙", 5);
  const std::int64_t beads = beadsOf(guid);
  // Three groups pass the VIP 1 limit of two; none and a negative count are no trade.
  for (const int groups : {3, 0, -1}) {
    client.send(Mod_Home::MARKET_ACTION, trade(groups));
    Reply result = readReply(client, Mod_Home::HOME_ACTION_RESULT.protocol_res);
    EXPECT_EQ(result.body.readInt(), core::OperatorResult::MARKET_TRADE_LIMIT_TRADE) << groups;
  }
  // Two groups cost 6 of the 5 ingots; a trade of another kind: both only logged, so the
  // one group after them is the first to be answered.
  client.send(Mod_Home::MARKET_ACTION, trade(2));
  client.send(Mod_Home::MARKET_ACTION, trade(1, 0));
  client.send(Mod_Home::MARKET_ACTION, trade(1));
  EXPECT_EQ(pushedMarket(client), (Market{20, 1}));
  // One group at the first price takes 5 ingots to 3. Had one of the refused trades counted, this
  // group would have cost 4 or more and the push would show more than one group.
  EXPECT_EQ(pushedPurse(client), std::make_pair(std::int64_t{3}, beads + 20000));
  const devserver::RoleStats stats = devserver::Accounts(server.database()).stats(guid);
  EXPECT_EQ(stats.ingots, 3);
}

TEST_F(MarketSessionTest, ALoginOnADayWithPurchasesHearsThem) {
  {
    GameClient client(server.gamePort());
    player(client, "market-again", "商人丙", 10);
    // The block ends the first connection before the second login, so the counts seen there must
    // come from what the server kept and not from the old session.
    client.send(Mod_Home::MARKET_ACTION, trade(2));
    EXPECT_EQ(pushedMarket(client), (Market{40, 2}));
  }
  GameClient again(server.gamePort());
  const LoginReply login = logIn(again, "market-again");
  ASSERT_EQ(login.guids.size(), 1u);
  // The scene is requested directly and no trade follows, so the market push read next is brought
  // by the entry itself.
  again.send(character::Mod_Player::GET_SCENE_INFO, {login.guids[0]});
  EXPECT_EQ(pushedMarket(again), (Market{40, 2}));
}

TEST_F(MarketSessionTest, ATurnedDayTellsTheOnlineNoGroupsAndAllowsItsLimitAgain) {
  GameClient client(server.gamePort());
  player(client, "market-day", "商人丁", 20);
  client.send(Mod_Home::MARKET_ACTION, trade(2));
  EXPECT_EQ(pushedMarket(client), (Market{40, 2}));
  // Consumes the first trade's delta, which shows 14 ingots, so that the last check reads the
  // delta of the second trade.
  pushedPurse(client);
  const auto control = [&](const std::string& target) {
    return httpStatus(
        httpExchange(server.httpPort(), "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n"));
  };
  // A query or an extra path segment is refused and must not turn the day. If it did, an
  // additional {0, 0} push would be read below where {40, 2} is expected.
  EXPECT_EQ(control("/control/newday?day=3"), 400);
  EXPECT_EQ(control("/control/newday/3"), 404);
  ASSERT_EQ(control("/control/newday"), 200);
  EXPECT_EQ(pushedMarket(client), (Market{0, 0}));
  // The VIP 1 limit of two groups holds again, at the first group's price.
  client.send(Mod_Home::MARKET_ACTION, trade(2));
  EXPECT_EQ(pushedMarket(client), (Market{40, 2}));
  // Two groups cost 2 + 4 = 6 on each day, leaving 8 of 20. Without the reset the second pair
  // would be places three and four and pass the limit.
  EXPECT_EQ(pushedPurse(client).first, 20 - 6 - 6);
}

TEST(MarketStoreTest, TheGroupsOfADayStartAgainOnTheNext) {
  support::TempDir dir;
  devserver::Accounts accounts(dir.path() / "accounts.sqlite");
  devserver::ShopStore& shops = accounts.shops();
  EXPECT_EQ(shops.marketGroups("r", 100), 0);
  shops.setMarketGroups("r", 100, 2);
  EXPECT_EQ(shops.marketGroups("r", 100), 2);
  EXPECT_EQ(shops.marketGroups("r", 101), 0);
  EXPECT_EQ(shops.marketGroups("other", 100), 0);
  // The store keeps one day per role: writing day 101 replaces day 100, which reads as 0
  // afterwards. Asking for a day other than the stored one gives 0 and not an error.
  shops.setMarketGroups("r", 101, 1);
  EXPECT_EQ(shops.marketGroups("r", 101), 1);
  EXPECT_EQ(shops.marketGroups("r", 100), 0);
}

}  // namespace
}  // namespace devserver_test
